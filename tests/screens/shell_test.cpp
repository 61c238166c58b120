/*
 * Checks what surrounds the activities: title, level choice, loading screen, exit pop-up, banner
 * and background, with the advertising calls that go with them. Apart from one plain calculation,
 * a test builds its own Game, drives it with taps and waits, and compares the recorded sounds and
 * Java calls in their exact order. Those records pile up from the start of the game, so a test
 * calls forget_events just before the step whose calls it wants to see alone. Times are game time
 * at sixty frames a second.
 */
#include "app/game_app.h"
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string hide_icon = "showIconAd(0, 768, 0, 0)";
constexpr int feeding = 1, dress_up = 4, indoor = 5;

// Reads the puppet's own nodes, not look(), which maps boxes back to design points and so would
// hide the squeeze that the banner tests measure.
float top_of_the_room(Game& game) {
    return game.puppet.nodes().front().box.top;
}

TEST(DesignSpace, RatiosFollowTheWindowsShape) {
    // The expected ratios fit a long side of 1024 and a short one of 768: 2048 / 1024 = 2 and 768
    // / 768 = 1, swapped for the tall window. A square comes out as 512 / 1024 on both axes.
    EXPECT_EQ(design_ratios({2048, 768}), Point(2, 1));
    EXPECT_EQ(design_ratios({768, 2048}), Point(1, 2));
    EXPECT_EQ(design_ratios({512, 512}), Point(0.5, 0.5));
}

TEST(Title, OpensWithMusicAndLivingBabiesAndAnyKeyEndsTheGame) {
    Game game({.frame = {1920, 1080}});
    EXPECT_EQ(ResolutionSize, (Size{1920, 1080}));
    game.wait(3);
    EXPECT_THAT(game.sounds(), ElementsAre("Cuddleton_crop.mp3", "panel_come.mp3"));
    EXPECT_THAT(game.where("main_screen_play_btn.png"), IsAt(Point{524.6, 182.4}));
    EXPECT_THAT(game.puppet.missing(), IsEmpty());
    const Point girl = game.where("girl_normal"), boy = game.where("boy_normal2");
    // Both babies must have moved after 24 frames, which shows that they are animated and not just
    // placed.
    game.wait(0.4);
    EXPECT_NE(game.where("girl_normal"), girl);
    EXPECT_NE(game.where("boy_normal2"), boy);
    game.shot("shell-1-title");

    game.forget_events();
    game.tap(game.where("more_game.png"));
    EXPECT_THAT(game.java_calls(), ElementsAre("moreApps"));
    game.back_key();
    EXPECT_EQ(game.scene(), "");
}

TEST(Menus, ShowTheIconAdvertisementAtTheirOwnSpots) {
    Game game({.frame = {2048, 1536}, .icon_ad = true});
    // The second number follows the window's height, here 1536, so hide_icon with its 768 would
    // not match.
    const std::string hidden = "showIconAd(0, 1536, 0, 0)";
    EXPECT_THAT(game.java_calls(),
                ElementsAre("rectangleBannerHide", hidden, "hideBanner", "showIconAd(1762, 1040, 200, 200)"));
    EXPECT_THAT(game.where("Ad_frame_New.png"), IsAt(Point{931, 114}));
    game.forget_events();
    game.open_level_choice();
    EXPECT_THAT(game.java_calls(),
                ElementsAre("rectangleBannerHide", hidden, "hideBanner", "showIconAd(52, 1218, 200, 200)"));
}

TEST(LevelChoice, AnIconAnswersOnceItHasLandedAndOnlyOnce) {
    Game game;
    game.wait(1);
    game.tap(game.where("main_screen_play_btn.png"));
    // Shorter than the 1.7 s that open_level_choice allows for landing, so the first tap meets an
    // icon that does not answer yet.
    game.wait(1.5);
    game.forget_events();
    const Point icon = game.where("level_1.png");
    game.tap(icon);
    EXPECT_THAT(game.sounds(), IsEmpty());
    game.wait(0.1);
    game.shot("shell-2-level-choice");

    game.tap(icon);
    game.tap(icon);
    // Game::wait rounds to whole frames, so this is exactly 25 frames and the next wait exactly
    // one. The second tap must have added neither a sound nor a call.
    game.wait(25.0 / 60);
    EXPECT_THAT(game.sounds(), ElementsAre("Button_Drop_Sound.mp3"));
    EXPECT_THAT(game.java_calls(), ElementsAre("interstitialAd", "bannerAdTop", hide_icon));
    game.wait(1.0 / 60);
    EXPECT_EQ(game.scene(), "BabyEatingView");
}

TEST(LevelChoice, HomeAndBackLeadToTheTitle) {
    Game game;
    game.open_level_choice();
    game.tap(game.where("home_btn.png"));
    EXPECT_EQ(game.scene(), "main_screen");
    game.open_level_choice();
    game.back_key();
    EXPECT_EQ(game.scene(), "main_screen");
}

TEST(Loading, CountsToAHundredAndOpensTheFollowingLevelWhateverIsPressed) {
    Game game({.icon_ad = true});
    game.open_level(dress_up);
    // Forgets the events of each frame until the loading screen runs, so that only what happened
    // from its first frame on is left to compare.
    game.puppet.options.frame_runner = [&game] {
        director().run_frame();
        if (game.scene() != "loading_screen_complete") game.forget_events();
    };
    ASSERT_TRUE(finish_level(game, dress_up));
    game.puppet.options.frame_runner = {};
    EXPECT_THAT(game.java_calls(),
                ElementsAre("hideBanner", "interstitialAd", "showRectangleBanner(4)", "showIconAd(35, 599, 100, 100)"));
    // The first event left marks the opening of the loading screen. It has to be read before
    // forget_events below empties the list.
    const double opened = game.puppet.events.front().time;
    const auto seconds_until = [&](const std::string& text) {
        game.wait_for(text);
        return game.time() - opened;
    };

    game.back_key();
    EXPECT_TRUE(game.sees("0%"));
    // The running count is padded to three places, unlike the first "0%". The tolerance of 0.02 s
    // is a little more than one frame, 1 / 60 = 0.0167 s.
    EXPECT_NEAR(seconds_until("  1%"), 0.8, 0.02);
    game.tap(game.where("more_game.png"));
    EXPECT_EQ(game.java_calls().back(), "moreApps");
    EXPECT_NEAR(seconds_until(" 42%"), 4.9, 0.02);
    game.shot("shell-3-loading");
    EXPECT_NEAR(seconds_until("100%"), 10.7, 0.02);
    game.wait(0.1);
    EXPECT_FALSE(game.sees("100%"));

    game.forget_events();
    game.wait(0.5);
    // These calls are already there while scene() still names the loading screen; the scene itself
    // changes within the next half second.
    EXPECT_THAT(game.java_calls(),
                ElementsAre("bannerAdTop", "rectangleBannerHide", hide_icon, "rectangleBannerHide", hide_icon));
    EXPECT_EQ(game.scene(), "loading_screen_complete");
    game.wait(0.5);
    EXPECT_EQ(game.scene(), "indoor_play");
}

TEST(Banner, SqueezesTheActivityOnceAsSoonAsItHasASensibleHeight) {
    Game game({.frame = {1920, 1080}});
    game.open_level(feeding);
    // Nothing, a negative height, the full window height and more than that must all leave the
    // room at its 768 points.
    for (const int senseless : {0, -50, 1080, 5000}) {
        game.puppet.options.banner = senseless;
        game.wait(1);
        EXPECT_EQ(top_of_the_room(game), 768) << senseless;
    }
    for (const int height : {90, 200}) {
        game.puppet.options.banner = height;
        game.wait(1);
        // A banner of 90 in a window of 1080 leaves 990, and 768 * 990 / 1080 = 704. The later 200
        // must not change that, since the squeeze happens once.
        EXPECT_NEAR(top_of_the_room(game), 704, 0.01);
        EXPECT_EQ(game.puppet.nodes().front().box.bottom, 0);
    }
}

TEST(Banner, DecidesWhetherAnActivityShowsTheIconAdvertisement) {
    // The icon needs a loaded advertisement, a fitting activity and a banner height within bounds:
    // 21 is enough and 20 is not, while 768, the whole window, is too much.
    const struct {
        int level, banner;
        bool loaded;
        std::string call;
    } cases[]{
        {feeding, 96, true, "showIconAd(900, 348, 100, 100)"},
        {feeding, 21, true, "showIconAd(900, 307, 100, 100)"},
        {feeding, 20, true, hide_icon},
        {feeding, 768, true, hide_icon},
        {feeding, 96, false, hide_icon},
        {indoor, 96, true, hide_icon},
    };
    for (const auto& each : cases) {
        Game game({.banner = each.banner, .icon_ad = each.loaded});
        game.open_level(each.level);
        EXPECT_EQ(game.java_calls().back(), each.call);
        EXPECT_EQ(game.sees("Ad_frame_New.png"), each.call != hide_icon);

        game.back_key();
        game.forget_events();
        game.answer_no();
        // Closing the pop-up must repeat the same icon call that opening the level made.
        EXPECT_THAT(game.java_calls(), ElementsAre(each.call, "bannerAdTop", "rectangleBannerHide"));
    }
}

TEST(ExitPopUp, HoldsTheActivityStillUntilNo) {
    Game game;
    game.open_level(feeding);
    // Taken before the pop-up opens, because where() finds the topmost match and the pop-up has a
    // more_game.png of its own.
    const Point more_games_below = game.where("more_game.png");
    game.forget_events();
    game.back_key();
    // A second press must not open a second pop-up or repeat its calls, and the tap after it must
    // not reach the button underneath.
    game.back_key();
    game.tap(more_games_below);
    game.wait(5);
    EXPECT_THAT(game.java_calls(), ElementsAre("hideBanner", "showRectangleBanner(4)", hide_icon));
    EXPECT_THAT(game.sounds(), IsEmpty());
    game.shot("shell-4-pop-up");

    game.down(game.where("more_game.png"));
    EXPECT_TRUE(game.sees("exit_more_games.png"));
    game.up();
    EXPECT_THAT(game.java_calls(), Contains("moreApps").Times(1));

    game.answer_no();
    EXPECT_FALSE(game.popup_open());
    EXPECT_TRUE(game.wait_for("pointing_hand.png", 2));
    game.tap(game.where("level_btn.png"));
    // Counts with all(), since find() would return one match even if two pop-ups lay on each
    // other.
    EXPECT_EQ(game.all("EXIT_no_button.png").size(), 1u);
}

TEST(ExitPopUp, YesLeavesForALivelyLevelChoiceOnTouchDown) {
    Game game;
    game.open_level(feeding);
    game.back_key();
    game.forget_events();
    // The finger is never lifted here, so the scene must change on the press alone.
    game.down(game.where("EXIT_yes_button.png"));
    EXPECT_EQ(game.scene(), "level_screen");
    EXPECT_THAT(game.java_calls(), ElementsAre("interstitialAd", "rectangleBannerHide", "rectangleBannerHide",
                                               hide_icon, "hideBanner", hide_icon));
    game.open_level(feeding);
    game.back_key();
    EXPECT_TRUE(game.popup_open());
}

TEST(Background, StopsTheFramesButNotTheMusic) {
    Game game;
    Application::current()->entered_background();
    game.wait(5);
    EXPECT_TRUE(audio().music_playing());
    // Five seconds would be ample for the button to arrive, so its absence shows that the title's
    // entrance stood still.
    EXPECT_FALSE(game.sees("main_screen_play_btn.png"));
    Application::current()->entering_foreground();
    EXPECT_TRUE(game.wait_for("main_screen_play_btn.png", 1));
}

} // namespace
} // namespace cuddleton::test
