/*
 * Drives level 5 by simulated touches and checks what is then seen, heard and looping. The fixture
 * opens the level before a test body runs, and `open` has the patient player finish the games
 * ahead of the wanted one, because an icon answers only in its turn. The helpers throw away
 * recorded events before handing over, so a test counts sounds from a known moment. Game time
 * passes between steps, and many waits are chosen to fall just before or just after something
 * starts to answer.
 */
#include "screens/screen.h"
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are the numbers in the icon picture names and also the order of play. They start at
// 1, so `cleaning` has no icon before it to wait for.
enum Icon { cleaning = 1, colouring, shapes, balloons, piano, bounce_stick };

constexpr Point bin{221.75, 147.6};
// The homes are exact resting places that glides are checked against with `IsAt`, as well as
// points to put a finger on.
constexpr Point bottle_home{833.8, 214.8};
constexpr Point pink_brush_home{92.84, 627.6};
constexpr Point mid_picture{536, 380};

class Indoor : public testing::Test {
protected:
    // The options go into the game before the level opens, so a derived fixture can change the
    // window but not the level.
    explicit Indoor(PuppetOptions options = {}) : game(std::move(options)) { game.open_level(5); }

    // Throws if the icon is not on the screen, which ends the test at once.
    Seen icon(Icon number) { return game.find(numbered("indoor_icon_%d.png", number)).value(); }

    /// Lets the patient player get as far as opening that game, and waits until it takes touches.
    void open(Icon number) {
        // The first icon is still deaf at 1.8 seconds, as a test below checks, so this wait has to
        // be longer.
        game.wait(2.2);
        // Only the icon just before the wanted one is watched, since the games finish in order:
        // `open(shapes)` plays until icon 2 is finished. For `cleaning` the loop is skipped, as
        // there is no icon 0.
        while (number > cleaning && icon(static_cast<Icon>(number - 1)).opacity != Opacity::finished) {
            play_for(game, 5, 0.4);
            game.lift_all_fingers();
        }
        game.wait(2.2);
        game.tap(icon(number).centre());
        game.wait(1.5);
        game.forget_events();
    }

    // Opens the first picture. The events are forgotten a second time so that the tap on the
    // picture is not counted.
    void open_canvas() {
        open(colouring);
        game.tap(game.where("indoor_color_1.png"));
        game.wait(1.3);
        game.forget_events();
    }

    /// Does just what the fingertip shows, and leaves the finger down.
    void follow_hint() {
        // Throws when no hint comes. Events are forgotten after the wait but before the touch, so
        // what is recorded starts with the sound of taking the thing.
        const Gesture hint = game.watch_hint().value();
        game.forget_events();
        game.down(hint.start);
        if (!hint.is_tap) game.slide(hint.end);
    }

    // For a tap hint this is a press and release on one spot, for a drag hint a whole drag.
    void follow_hint_and_lift() {
        follow_hint();
        game.up();
    }

    /// Waits for the next balloon to reach that height, and gives its centre.
    Point balloon_at_height(float y) {
        // A balloon counts once its box spans the height y, so the centre returned may lie
        // somewhat above or below y. If several match in one look, the last one wins.
        std::optional<Point> balloon;
        game.wait_until([&] {
            for (const Seen& node : game.look()) {
                if (node.name.starts_with("indoor_baloon_") && node.box.contains({node.centre().x, y})) {
                    balloon = node.centre();
                }
            }
            return balloon.has_value();
        });
        return balloon.value();
    }

    void tap_a_balloon() { game.tap(balloon_at_height(screen_centre.y)); }

    /// The seconds from now until the sound is heard.
    double seconds_to(const std::string& sound) {
        // Older events are dropped first, or a sound heard earlier would end the wait at once with
        // a time of zero.
        const double start = game.time();
        game.forget_events();
        game.wait_until([&] { return game.heard(sound) > 0; });
        return game.time() - start;
    }

    /// The colour on the screen at a window point of a 1024 by 768 frame.
    std::array<int, 3> colour_at(Point point) {
        // The bitmap's rows run against y, so y is turned over: (754, 508) is read from row 767 -
        // 508 = 259, column 754. The point must lie inside the 1024 by 768 frame, as nothing here
        // checks the index.
        const Bitmap& screen = game.puppet.draw();
        const Colour pixel = screen.pixels[(767 - std::lround(point.y)) * 1024 + std::lround(point.x)];
        return {pixel.red, pixel.green, pixel.blue};
    }

    Game game;
};

class IndoorUnderABanner : public Indoor {
protected:
    IndoorUnderABanner() : Indoor({.banner = 96}) {}
};

// Plays the level from start to finish, taking the first step of each game from the hint alone.
// The blocks depend on each other: a game that is not finished leaves the next icon locked.
TEST_F(Indoor, EveryHintLeadsOnThroughTheSixGames) {
    game.wait(2.2);
    game.shot("indoor-01-room");
    follow_hint_and_lift();
    EXPECT_EQ(icon(cleaning).opacity, Opacity::held);
    game.wait(1);
    game.shot("indoor-02-cleaning");
    follow_hint_and_lift();
    EXPECT_THAT(game.sounds(), ElementsAre("button_touch.mp3", "item_dust.mp3"));
    game.wait(0.2);
    game.shot("indoor-03-into-the-bin");
    // Number 8 is left out because the hint's own drag has already binned it. That one and these
    // nine make the ten words of praise expected below.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        game.wait(0.9);
        game.drag(game.where(numbered("indoor_garbeg_%d.png", number)), bin);
    }
    game.wait(0.8);
    EXPECT_EQ(game.heard_praise(), 10);
    EXPECT_TRUE(game.sees("girl_clap") && game.sees("boy_clap2"));
    game.shot("indoor-04-tidy");

    follow_hint_and_lift();
    game.wait(1);
    EXPECT_FALSE(game.sees("indoor_dustbin_front.png"));
    // The close button must not be there before a picture has been painted. After both pictures it
    // is what leads back to the room.
    EXPECT_FALSE(game.sees("indoor_close_btn.png"));
    for (const int picture : {1, 2}) {
        game.shot(numbered("indoor-05-choice-%d", picture));
        game.tap(game.where(numbered("indoor_color_%d.png", picture)));
        game.wait(1);
        game.shot(numbered("indoor-06-canvas-%d", picture));
        // The finger stays down with the brush in it, so the slides below carry on the same stroke
        // until `up`.
        follow_hint();
        EXPECT_THAT(game.loops(), ElementsAre("paint_sound.mp3"));
        // Zigzags down the picture: row 0 ends at (170, 660), row 1 at (520, 648) and row 23 at
        // (520, 384).
        for (int row = 0; row < 24; ++row) game.slide({row % 2 == 0 ? 170 : 520, 660 - 12 * row}, 3);
        game.shot(numbered("indoor-07-painting-%d", picture));
        game.up();
        game.tap(game.where("indoor_done_btn.png"));
        game.wait(0.8);
    }
    game.tap(game.where("indoor_close_btn.png"));

    follow_hint_and_lift();
    game.wait(1.4);
    game.shot("indoor-08-shapes");
    follow_hint_and_lift();
    EXPECT_TRUE(game.wait_for("indication_particle.plist", 1));
    EXPECT_EQ(game.heard("magical_stars.mp3"), 1);
    for (int number = 1; number <= 4; ++number) {
        game.wait(1.1);
        game.drag(game.where(numbered("indoor_shape_thumb%d.png", number)),
                  game.where(numbered("indoor_shape_shadow%d.png", number)));
    }
    game.wait(0.85);
    game.shot("indoor-09-shapes-fitted");
    game.wait(0.3);
    // Events were last forgotten inside `follow_hint`, so this count runs from the hinted shape
    // on, through the four dragged here.
    EXPECT_EQ(game.heard("pop_up_close.mp3"), 5);

    follow_hint_and_lift();
    game.wait(2.3);
    // The counter is checked before each pop, so a tap that missed stops the test at that balloon.
    // The two waits add up to 0.4 seconds because balloons pop one at a time.
    for (int left = 20; left > 0; --left) {
        ASSERT_TRUE(game.sees(numbered("number_%d.png", left)));
        tap_a_balloon();
        game.wait(0.2);
        if (left == 19) game.shot("indoor-10-balloons");
        game.wait(0.2);
    }

    follow_hint_and_lift();
    game.wait(1.3);
    game.shot("indoor-11-piano");
    for (int tune = 1; tune <= 3; ++tune) {
        follow_hint_and_lift();
        // `follow_hint` forgets events each time, so exactly one tune, and the right one, must
        // have sounded since this tap.
        EXPECT_THAT(game.sounds(), ElementsAre(numbered("piano_%d.mp3", tune)));
    }

    for (const char* shot : {"indoor-12-girl-bounces", "indoor-13-boy-bounces"}) {
        follow_hint_and_lift();
        game.wait(1.3);
        game.shot(shot);
        game.wait(1.7);
        // Three bounces are expected for each child, not as a running total, because the hint
        // forgets the earlier ones.
        EXPECT_EQ(game.heard("Boing-sound-effect.mp3"), 3);
    }
    EXPECT_FALSE(game.sees("next.png"));
    // The time is counted from the end of the second child's waits, 1.3 + 1.7 = 3 seconds after
    // the tap. The next button must be absent before the cheer and present 0.9 seconds after it.
    EXPECT_NEAR(seconds_to("cheer.mp3"), 1.2, 0.05);
    game.wait(0.9);
    game.shot("indoor-14-finale");
    EXPECT_TRUE(game.sees("next.png"));
    EXPECT_FALSE(game.fingertip());
    EXPECT_EQ(icon(bounce_stick).opacity, Opacity::finished);
}

TEST_F(Indoor, OnlyTheNextGamesIconAnswersAndOnlyInItsTime) {
    // At 1.8 seconds even the right icon must be silent. The wait below brings the time to about
    // 2.2, which is what `open` allows, so the other icons are then silent because they are locked
    // and not because it is early.
    game.wait(1.8);
    game.forget_events();
    game.tap(icon(cleaning).centre());
    game.wait(0.4);
    for (const Icon locked : {colouring, shapes, balloons, piano, bounce_stick}) game.tap(icon(locked).centre());
    EXPECT_THAT(game.sounds(), IsEmpty());

    while (icon(cleaning).opacity != Opacity::finished) {
        play_for(game, 5, 0.4);
        game.lift_all_fingers();
    }
    // The same two sides for a later icon: no answer 1.5 seconds after the game before it is
    // finished, an answer 0.6 seconds later.
    game.wait(1.5);
    game.tap(icon(colouring).centre());
    EXPECT_EQ(icon(colouring).opacity, Opacity::ready);
    game.wait(0.6);
    game.forget_events();
    // The finished icon and the one after next are tried while `colouring` can already answer,
    // which the last tap proves.
    game.tap(icon(cleaning).centre());
    game.tap(icon(shapes).centre());
    EXPECT_THAT(game.sounds(), IsEmpty());
    game.tap(icon(colouring).centre());
    EXPECT_EQ(icon(colouring).opacity, Opacity::held);
}

TEST_F(Indoor, RubbishLetGoEarlyGlidesHomeAndTheHintReturnsUntilThePieceIsBinned) {
    open(cleaning);
    game.drag(bottle_home, {600, 500});
    EXPECT_THAT(game.sounds(), ElementsAre("button_touch.mp3", "return_tool.mp3"));
    game.wait(0.5);
    EXPECT_THAT(game.where("indoor_garbeg_8.png"), IsAt(bottle_home));
    EXPECT_TRUE(game.fingertip());

    // The tap asks for the hint once more, but the piece is gone before it is due.
    game.tap(bottle_home);
    game.drag(bottle_home, bin);
    // Three seconds without a hint show that the tap's request was dropped. The tap on another
    // piece below must not bring it back either.
    EXPECT_FALSE(game.watch_hint(3));
    game.tap(game.where("indoor_garbeg_1.png"));
    EXPECT_FALSE(game.watch_hint(3));
}

TEST_F(Indoor, RubbishWhoseGlideIsCutShortEndsAtHome) {
    open(cleaning);
    game.drag(bottle_home, {1020, 760});
    // The bottle is still gliding when another piece is touched. It must finish its way home
    // although the finger is now busy elsewhere.
    game.wait(0.1);
    game.tap(game.where("indoor_garbeg_4.png"));
    game.wait(0.6);
    EXPECT_THAT(game.where("indoor_garbeg_8.png"), IsAt(bottle_home));

    game.drag(bottle_home, {600, 700});
    game.wait(0.2);
    // Here the gliding bottle itself is caught and let go again. Its home must stay the first one,
    // not the spot where it was caught.
    game.drag(game.where("indoor_garbeg_8.png"), {700, 600});
    game.wait(0.6);
    // One for each release: the first drag, the tap on piece 4, the second drag and the catch in
    // mid-glide.
    EXPECT_EQ(game.heard("return_tool.mp3"), 4);
    EXPECT_THAT(game.where("indoor_garbeg_8.png"), IsAt(bottle_home));
}

TEST_F(Indoor, ABrushCaughtInMidGlideStaysUnderTheFingerAndKeepsItsHome) {
    open_canvas();
    game.drag(pink_brush_home, mid_picture);
    game.wait(0.2);
    game.down(game.where("indoor_brush_thmb_1.png"));
    game.move({700, 300});
    // Longer than the rest of the glide would take, so a glide that was not stopped would have
    // pulled the brush from the finger.
    game.wait(0.5);
    EXPECT_THAT(game.where("indoor_brush_thmb_1.png"), IsAt(Point{700, 300}));
    game.up();
    game.wait(0.5);
    EXPECT_THAT(game.where("indoor_brush_thmb_1.png"), IsAt(pink_brush_home));
}

TEST_F(Indoor, PaintShowsOnlyInsideTheDrawingUntilDoneWipesIt) {
    constexpr Point wing{754, 508}, sky{850, 370}, table{900, 370};
    open_canvas();
    // Sampled before any paint, so the later comparisons do not depend on the exact colours of the
    // picture.
    const auto blank = colour_at(wing), sky_colour = colour_at(sky), table_colour = colour_at(table);
    game.down(game.where("indoor_brush_thmb_3.png"));
    game.slide({92, 100});
    EXPECT_THAT(game.loops(), IsEmpty());
    // One unbroken stroke runs from inside the drawing to two points outside it, so paint has to
    // stop at the edge and not merely at the start of a stroke.
    for (const Point point : {wing, sky, table}) game.slide(point, 2);
    game.up();
    // Gives the brush time to glide home, so that it does not cover the points being read.
    game.wait(0.5);
    EXPECT_THAT(colour_at(wing), ElementsAre(0, 151, 214));
    EXPECT_EQ(colour_at(sky), sky_colour);
    EXPECT_EQ(colour_at(table), table_colour);

    game.tap(game.where("indoor_done_btn.png"));
    game.wait(0.8);
    game.tap(game.where("indoor_color_1.png"));
    game.wait(1.3);
    // The same picture is opened again, and the wing must have its unpainted colour back.
    EXPECT_EQ(colour_at(wing), blank);
}

TEST_F(IndoorUnderABanner, PaintLandsUnderTheFinger) {
    open_canvas();
    game.down(pink_brush_home);
    game.slide({60, 500});
    // Both moves keep y at 500, so the height of the mark can be compared with the finger's
    // directly, to within 1.
    game.move({500, 500});
    game.move({600, 500});
    EXPECT_NEAR(game.find("").value().centre().y, 500, 1);
}

TEST_F(Indoor, DoneTappedByASecondFingerLetsGoOfTheBrush) {
    open_canvas();
    game.down(pink_brush_home);
    game.slide(mid_picture);
    // The 1 makes this a second finger while the first still holds the brush. The sound must stop
    // at once, without waiting for the first finger to lift.
    game.tap(game.where("indoor_done_btn.png"), 1);
    EXPECT_THAT(game.loops(), IsEmpty());
    game.slide({700, 300});
    game.up();
    game.wait(0.8);
    EXPECT_FALSE(game.sees("indoor_brush_thmb_1.png"));

    game.tap(game.where("indoor_color_2.png"));
    game.wait(1.3);
    // A brush still counted as held from the closed canvas would show here, as the new one would
    // not follow the finger.
    game.down(pink_brush_home);
    game.slide(mid_picture);
    EXPECT_THAT(game.where("indoor_brush_thmb_1.png"), IsAt(mid_picture));
}

TEST_F(Indoor, ThePopUpSilencesAStrokeAndPaintingGoesOnAfterIt) {
    open_canvas();
    game.down(pink_brush_home);
    game.slide(mid_picture);
    game.back_key();
    // The finger moves under the open pop-up and must stay silent. After the answer the sound
    // comes back without a new touch, since the finger never left the brush.
    game.slide({600, 400});
    EXPECT_THAT(game.loops(), IsEmpty());
    game.answer_no();
    EXPECT_THAT(game.loops(), ElementsAre("paint_sound.mp3"));
    game.up();
    game.wait(0.5);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_THAT(game.where("indoor_brush_thmb_1.png"), IsAt(pink_brush_home));
}

TEST_F(Indoor, AShapeOnTheWrongShadowGlidesHome) {
    open(shapes);
    const Point home = game.where("indoor_shape_thumb1.png");
    game.drag(home, game.where("indoor_shape_shadow2.png"));
    game.wait(0.6);
    EXPECT_THAT(game.sounds(), ElementsAre("button_touch.mp3", "return_tool.mp3"));
    EXPECT_THAT(game.where("indoor_shape_thumb1.png"), IsAt(home));
    EXPECT_TRUE(game.fingertip());
}

TEST_F(Indoor, BalloonsDoNotPileUpAndPopOneAtATime) {
    open(balloons);
    game.wait(5);
    // Counted once the balloons are flowing. Ten minutes later the number must be the same, so
    // balloons that leave have to be removed or used again.
    const std::size_t nodes = game.puppet.nodes().size();
    game.wait(600);
    EXPECT_EQ(game.puppet.nodes().size(), nodes);

    tap_a_balloon();
    for (const Seen& node : game.look()) {
        // The other balloons are tapped with no wait after the first pop, so one sound and a
        // counter at 19 mean that these taps were ignored. A centre at y 40 is tapped at 100
        // instead.
        if (node.name.starts_with("indoor_baloon_")) game.tap({node.centre().x, std::max(node.centre().y, 100.0f)});
    }
    EXPECT_EQ(game.heard("bullon.mp3"), 1);
    EXPECT_TRUE(game.sees("number_19.png"));
}

TEST_F(IndoorUnderABanner, NoBalloonPopsInTheBannersBandWhileThePopUpIsOpen) {
    open(balloons);
    // The point is fixed before the pop-up opens and lies above the 768 of the plain frame. The
    // second tap on it must pop the balloon, which shows that the first was refused because of the
    // pop-up and did not simply miss.
    const Point in_the_band{balloon_at_height(790).x, 790};
    game.back_key();
    game.tap(in_the_band);
    EXPECT_EQ(game.heard("bullon.mp3"), 0);
    game.answer_no();
    game.tap(in_the_band);
    EXPECT_EQ(game.heard("bullon.mp3"), 1);
}

TEST_F(Indoor, ThePianoWaitsForEachTuneHoweverItIsHammered) {
    open(piano);
    // Far more taps than tunes, so a tap during a tune would add a start if it were not ignored.
    // The gaps between the three starts then show how long each of the first two tunes holds back
    // the next.
    for (int taps = 0; taps < 300; ++taps) game.tap({512, 163});
    std::vector<double> starts;
    for (const Event& event : game.puppet.events) {
        if (event.name.starts_with("piano_")) starts.push_back(event.time);
    }
    // Stops the test before `starts[1]` and `starts[2]` are read from a list that may be too
    // short.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 2, 0.05);
    EXPECT_NEAR(starts[2] - starts[1], 6, 0.05);
}

} // namespace
} // namespace cuddleton::test
