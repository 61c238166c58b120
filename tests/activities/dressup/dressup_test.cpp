/*
 * Plays level 4, in which a baby is chosen and then dressed from a wardrobe of six categories, and
 * checks what each tap puts on, plays or ignores. Most tests choose a baby, open a category by its
 * icon, tap a thumbnail and read the clothes back from the picture. The waits in the helpers
 * matter: the wardrobe ignores taps while its icons fly in, while a panel slides in and while an
 * item is on its way. Several tests tap inside those very gaps, so their times are tied to one
 * another.
 */
#include "screens/screen.h"
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts from 1 because the value is also the number in the icon's file name and sets its place in
// the row.
enum Category { toys = 1, pacifiers, goggles, shirts, shorts, socks };

struct Baby {
    std::string name;
    std::string idling;
    std::string shirt;
    // The number of both the shirt and the shorts that the baby wears at the start.
    int first_outfit;

    // Seen only for the baby whose turn it is, so the tests use it to tell whose wardrobe is open.
    std::string body() const { return "dressup_" + name + ".png"; }
};

const Baby girl{"girl", "girl_normal", "girl_t-shirt", 1};
const Baby boy{"boy", "boy_normal2", "boy_shirt", 5};

class Dressup : public testing::Test {
protected:
    Dressup() { game.open_level(4); }

    // Icons stand 80 apart: toys at x 320, socks, the sixth, at 720.
    static Point icon(int category) { return Point(320 + 80 * (category - 1), 50); }
    // Thumbnails go down in steps of 90: item 1 at y 515, item 5 at 155.
    static Point thumbnail(int item) { return Point(958, 515 - 90 * (item - 1)); }

    /// Ends with the wardrobe ready for taps.
    void choose(const Baby& baby) {
        game.tap(game.where(baby.idling));
        // Not much less will do: at 4.8 seconds an icon's tap is still ignored, as the test of the
        // flying icons shows.
        game.wait(5);
    }

    void open(int category) {
        game.tap(icon(category));
        game.wait(1);
    }

    void earn_next_button() {
        // The next button asks for four category picks and does not mind that they are all the
        // same one. The shirts panel is left open, which lets a caller tap a shirt straight away.
        for (int pick = 0; pick < 4; ++pick) open(shirts);
    }

    void tap_next() { game.tap(game.where("next.png")); }

    /// What the baby has on, from the bottom of the picture to the top.
    Names worn() {
        Names names;
        for (const Seen& node : game.look()) {
            // The pacifier panel offers the very pictures that are worn, so the name alone is not
            // enough. Thumbnails stand at x 958, and the limit of 800 keeps them out.
            if (node.name.find("_use_") != std::string::npos && node.centre().x < 800) names.push_back(node.name);
        }
        return names;
    }

    Game game;
};

TEST_F(Dressup, EachHandPointsAtTheBabyThatItChooses) {
    for (const int hand : {0, 1}) {
        game.shot("dressup-01-choice");
        ASSERT_EQ(game.scene(), "DressupSelection");
        const Baby& baby = hand == 0 ? girl : boy;
        // The fingertip is not the middle of the hand's picture but 18 to the left of it and 55
        // off in y.
        const auto fingertip = [&] { return game.all("Handpuppy.png").at(hand).from_centre(Point{-18, 55}); };
        const auto misses = [&] { return !game.find(baby.idling)->box.contains(fingertip()); };
        // Here running out of time is the good result: for 12 seconds the fingertip never left the
        // baby's box.
        EXPECT_FALSE(game.wait_until(misses, 12)) << "the hand bobs and the baby sways, but they must not part";
        game.tap(fingertip());
        game.wait(1);
        ASSERT_EQ(game.scene(), "DressupView");
        EXPECT_TRUE(game.sees(baby.body()));

        // Choosing leaves the selection scene, so the level is left and opened again for the other
        // hand.
        game.back_key();
        game.tap(game.where("EXIT_yes_button.png"));
        game.open_level(4);
    }
}

TEST_F(Dressup, TheWardrobeTakesNoPicksUntilItsIconsHaveFlownIn) {
    game.forget_events();
    game.tap(game.where(girl.idling));
    game.wait(0.4);
    game.shot("dressup-02-sliding-in");
    game.wait(2.4);
    game.shot("dressup-03-icons-flying");
    game.wait(2);
    for (int category = toys; category <= socks; ++category) {
        EXPECT_THAT(game.where(numbered("DressupIcon_%d.png", category)), IsAt(icon(category)));
    }
    // 4.8 seconds after the choice this tap comes too early. An icon that answers plays
    // button_touch.mp3, so one hearing leaves room for the tap on the girl and none for this one.
    game.tap(icon(toys));
    EXPECT_EQ(game.heard("button_touch.mp3"), 1);
    EXPECT_EQ(game.heard("panel_come.mp3"), 4);

    game.wait(0.2);
    game.shot("dressup-04-ready");
    open(toys);
    EXPECT_TRUE(game.sees("toy_thmb_1.png"));
}

TEST_F(Dressup, AnItemGoesOnWhenItsSparkleLandsAndOtherTapsWaitForIt) {
    choose(boy);
    game.forget_events();
    game.tap(icon(shirts));
    game.wait(0.9);
    // At 0.9 seconds the panel is not yet ready, so the thumbnail must stay silent and only the
    // icon's two sounds are heard.
    game.tap(game.where("boy_shirt_thmb_1.png"));
    game.wait(0.1);
    EXPECT_THAT(game.sounds(), ElementsAre("button_touch.mp3", "panel_come.mp3"));

    game.forget_events();
    game.tap(thumbnail(3));
    game.wait(0.5);
    game.shot("dressup-05-sparkle");
    // Shirt 3 is already on its way, so this tap on shirt 2 must be dropped, not queued. At 0.9
    // seconds the boy still wears his first shirt, number 5, and at 1.0 he has number 3.
    game.tap(thumbnail(2));
    game.wait(0.4);
    EXPECT_THAT(worn(), Contains("boy_shirt_use_5.png"));
    game.wait(0.1);
    game.tap(icon(socks));
    EXPECT_THAT(worn(), Contains("boy_shirt_use_3.png"));
    EXPECT_THAT(game.where("sc_move.plist"), IsAt(game.where("boy_shirt_use_3.png")));
    // One sound for the pick, then those of the landing: neither the tap on shirt 2 nor the one on
    // the socks icon has added its own.
    EXPECT_THAT(game.sounds(), ElementsAre("button.mp3", "Change_Sound.mp3", "laughs-50.mp3"));
    game.wait(0.2);
    EXPECT_EQ(game.heard_praise(), 1);
    game.shot("dressup-06-burst");
}

TEST_F(Dressup, EveryThumbnailPutsItsOwnItemOnEitherBaby) {
    choose(boy);
    for (const Baby& baby : {boy, girl}) {
        // In the order in which they are drawn.
        const std::vector<std::pair<Category, std::string>> families{
            {shirts, baby.shirt}, {shorts, baby.name + "_shorts"},
            {goggles, "goggles"}, {pacifiers, "pacifier"},
            {socks, "socks"},     {toys, "toy"}};
        ASSERT_TRUE(game.sees(baby.body()));
        // A baby starts in its own shirt and shorts and with toy 2, without goggles, pacifier or
        // socks.
        EXPECT_THAT(worn(),
                    ElementsAre(numbered(baby.shirt + "_use_%d.png", baby.first_outfit),
                                numbered(baby.name + "_shorts_use_%d.png", baby.first_outfit), "toy_use_2.png"));

        for (int item = 1; item <= 5; ++item) {
            Names outfit;
            for (const auto& [category, family] : families) {
                open(category);
                outfit.push_back(numbered(family + "_use_%d.png", item));
                // Pacifiers have no separate thumbnail picture. The one worn at this moment has
                // the previous number, so the search can find only the one on the panel.
                const auto offered =
                    game.find(category == pacifiers ? outfit.back() : numbered(family + "_thmb_%d.png", item));
                ASSERT_TRUE(offered) << outfit.back();
                EXPECT_THAT(offered->centre(), IsAt(thumbnail(item)));
                // Thumbnails are 90 apart, so taller boxes would overlap.
                EXPECT_LT(offered->box.height(), 90) << "one tap would pick two items";
                game.tap(offered->centre());
                game.wait(3.5);
                // Takes one picture of each family for each baby: category 1 with item 1 and so on
                // to 5. Socks are category 6, which no item matches, so they share item 5.
                if (category == item || (category == socks && item == 5)) {
                    game.shot("dressup-07-" + baby.name + "-" + std::to_string(item) + "-" + family);
                }
            }
            // Filled in drawing order, the list also proves that each new item took the place of
            // the old one in its family.
            EXPECT_EQ(worn(), outfit);
            game.shot("dressup-08-" + baby.name + "-outfit-" + std::to_string(item));
        }
        tap_next();
        game.wait(5);
    }
    EXPECT_EQ(LEVELNO, 5);
    EXPECT_THAT(game.puppet.missing(), IsEmpty());
    EXPECT_THAT(game.late_loads(), IsEmpty());
}

TEST_F(Dressup, EachBabyNeedsFourCategoryPicksBeforeTheNextButtonShows) {
    choose(girl);
    for (const Baby& baby : {girl, boy}) {
        ASSERT_TRUE(game.sees(baby.body()));
        game.forget_events();
        for (int pick = 1; pick <= 6; ++pick) {
            // The same category every time: it is the picks that count, not their variety.
            open(toys);
            EXPECT_EQ(game.sees("next.png"), pick >= 4);
            // The sound comes once, with the button, and not again at picks 5 and 6.
            EXPECT_EQ(game.heard("Change_Sound.mp3"), pick >= 4 ? 1 : 0);
            if (pick == 5) game.shot("dressup-09-next");
        }
        const Point next = game.where("next.png");
        game.tap(next);
        // A second tap on the same spot must not pass over the baby who comes next.
        game.tap(next);
        if (game.scene() == "DressupView") game.wait(5);
    }
    EXPECT_EQ(game.scene(), "loading_screen_complete");
    EXPECT_EQ(Dressupnext, 0);
}

TEST_F(Dressup, AShirtStillOnItsWayWhenNextIsTappedIsThatBabysOwn) {
    choose(girl);
    earn_next_button();
    game.tap(thumbnail(2));
    game.wait(0.8);
    // An item needs about a second to land. Next is tapped at 0.8, so the shirt arrives when the
    // change of baby has already begun.
    tap_next();
    game.wait(0.3);
    EXPECT_TRUE(game.sees("girl_t-shirt_use_2.png"));
    EXPECT_FALSE(game.sees("boy_shirt_use_2.png"));
}

TEST_F(Dressup, ThePopUpHoldsAnItemInMidAir) {
    choose(girl);
    open(goggles);
    game.tap(thumbnail(4));
    game.wait(0.5);
    game.back_key();
    game.wait(3);
    EXPECT_FALSE(game.sees("goggles_use_4.png"));
    game.answer_no();
    // Half a second before the pop-up and half after it make up the flight; the three seconds in
    // between must add nothing.
    game.wait(0.5);
    EXPECT_TRUE(game.sees("goggles_use_4.png"));
}

TEST_F(Dressup, ABabyDressedBeforeLeavingCountsOnTheNextVisit) {
    choose(girl);
    earn_next_button();
    tap_next();
    game.wait(1);
    game.tap(game.where("level_btn.png"));
    game.tap(game.where("EXIT_yes_button.png"));

    game.open_level(4);
    choose(girl);
    earn_next_button();
    tap_next();
    // On a first visit this tap would bring in the other baby. It ends the level here because the
    // girl's turn before leaving was kept.
    EXPECT_EQ(game.scene(), "loading_screen_complete");
}

} // namespace
} // namespace cuddleton::test
