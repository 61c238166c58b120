/*
 * Plays level 2 through simulated touches and checks what is seen and heard against a table of
 * expected drops. The rows stand in the order in which the game's hints ask for them, so following
 * one hint finishes one row and brings up the next. Two tests walk the whole table, one doing each
 * step properly and one letting go too early first; the others go to a chosen step and disturb it.
 * A fresh game is opened for each test, and time passes only as the test plays or waits, which
 * lets moments be checked to within two frames.
 */
#include "tests/support/players.h"

#include <algorithm>

namespace cuddleton::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One drop. Times are seconds from the moment when the thing meets its target.
struct Drop {
    const char* name;
    const char* thing;
    const char* loop; ///< null for a silent tool
    // Zero goes with a null loop: the first look after the drop already finds silence, at about 0
    // seconds.
    double loop_stops;
    const char* sparkle;
    // When more of these particles are seen than there were just before the drop.
    double sparkles;
    double next_hint;
    const char* worried; ///< the baby's animation while the thing is held; null if nobody minds
};

constexpr const char* thermometer = "care_thermometer-_thmb.png";
constexpr const char* stethoscope = "care_stethscop_thmb.png";
constexpr const char* injection = "care_injection_thmb.png";
constexpr const char* syrup = "care_syrup_thmb.png";
constexpr const char* stars = "newParticles_1.plist";
constexpr const char* bubbles = "newParticles_2_.plist";
constexpr const char* hearts = "newParticles_3.plist";
constexpr const char* popper = "newParticles_4.plist";
constexpr const char* twinkles = "hiddenobjectfindgame.plist";

// The order matters: play_up_to follows one hint for each row before the named one, and the full
// run numbers its pictures by row.
constexpr Drop drops[]{
    {"thermometer-girl", thermometer, "targetDetected.mp3", 3, stars, 3, 4, "girl_sad"},
    {"thermometer-boy", thermometer, "targetDetected.mp3", 3, stars, 3, 5.5, "boy_sad2"},
    {"stethoscope-girl", stethoscope, "steotscope_heart_beat.mp3", 3.5, stars, 4.5, 5, "girl_sad"},
    {"stethoscope-boy", stethoscope, "steotscope_heart_beat.mp3", 3.5, stars, 3, 5.5, "boy_sad2"},
    {"injection-girl", injection, "injection_levels11.mp3", 3, twinkles, 3, 3.5, nullptr},
    {"injection-boy", injection, "injection_levels11.mp3", 3, twinkles, 3, 5.5, nullptr},
    {"pour-girl", syrup, "pour_milk.mp3", 3, stars, 3, 3, nullptr},
    {"spoon-girl", "care_spoon.png", "baby_suck_milk.mp3", 3, bubbles, 3, 5.5, "girl_sad"},
    {"pour-boy", syrup, "pour_milk.mp3", 3, stars, 3, 3, nullptr},
    {"spoon-boy", "care_spoon.png", "baby_suck_milk.mp3", 3, bubbles, 3, 5.5, "boy_sad2"},
    {"soak-girl", "care_cotton_1.png", nullptr, 0, popper, 0.5, 0.5, nullptr},
    {"dab-girl", "care_cotton_2.png", "cotton.mp3", 3, twinkles, 3.5, 4, "girl_sad"},
    {"soak-boy", "care_cotton_1.png", nullptr, 0, popper, 0.5, 0.5, nullptr},
    {"dab-boy", "care_cotton_2.png", "cotton.mp3", 3, twinkles, 3.5, 5.5, "boy_sad2"},
    {"xray-girl", "care_xray_thmb.png", "x_ray.mp3", 3, stars, 3.5, 4, "girl_sad"},
    {"xray-boy", "care_xray_thmb.png", "x_ray.mp3", 3, stars, 3.5, 5.5, "boy_sad2"},
    {"bandage-girl", "care_bandage_thmb.png", nullptr, 0, hearts, 1, 1, "girl_sad"},
    {"bandage-boy", "care_bandage_thmb.png", nullptr, 0, hearts, 1, 2, "boy_sad2"},
    {"capsule-girl", "care_capsule_thmb.png", "eating.mp3", 1, stars, 1, 1, "girl_sad"},
    {"capsule-boy", "care_capsule_thmb.png", "eating.mp3", 1, stars, 1, 2, "boy_sad2"},
    {"water-girl", "care_water_thmb.png", "baby_suck_milk.mp3", 3, hearts, 3, 4, "girl_sad"},
    {"water-boy", "care_water_thmb.png", "baby_suck_milk.mp3", 3, hearts, 3, 4, "boy_sad2"},
};

constexpr Point bare_floor{300, 40};
// Two frames at 60 a second last 0.033 seconds; the rest is room for rounding.
constexpr double two_frames = 0.035;

class Care : public testing::Test {
protected:
    Care() { game.open_level(2); }

    /// Takes hold where the hint starts, and returns where the hand says to carry the thing.
    Point pick_as_hinted() {
        const Gesture hint = game.watch_hint().value();
        game.down(hint.start);
        game.move(hint.start);
        // A tap hint has only a start and tells no target. The thing is already held by now, so a
        // second hint is awaited, and its start is the place to go.
        return hint.is_tap ? game.watch_hint().value().start : hint.end;
    }

    void follow_hint() {
        game.move(pick_as_hinted());
        game.up();
    }

    void play_up_to(const std::string& name) {
        // Compares the text, since one side is a std::string. The name must be in the table, as
        // nothing else ends the loop. For "stethoscope-girl" two hints are followed, and that row
        // is left to the caller.
        for (const Drop* drop = drops; drop->name != name; ++drop) follow_hint();
    }

    std::vector<Point> places_of(const char* thing) {
        std::vector<Point> places;
        for (const Seen& seen : game.all(thing)) places.push_back(seen.centre());
        return places;
    }

    // Compares in pairs, so it counts on game.all listing the things in the same order as when the
    // homes were noted. A wrong count ends only this helper, not the test that called it.
    void expect_back_at(const char* thing, const std::vector<Point>& homes) {
        const std::vector<Seen> seen = game.all(thing);
        ASSERT_EQ(seen.size(), homes.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_THAT(seen[i].centre(), IsAt(homes[i]));
            EXPECT_EQ(seen[i].opacity, 255);
        }
    }

    bool babies_calm() { return game.sees("girl_normal") && game.sees("boy_normal2"); }

    Game game;
};

TEST_F(Care, DoingWhatEachHintShowsCuresBothBabiesOnTime) {
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        // The row's index is its distance from the start of the array, which works because the
        // loop takes each row by reference. Adding 10 gives 10 to 31 for the 22 rows, so the names
        // sort in playing order with the finale's 32 after them.
        const std::string shot = "care-" + std::to_string(10 + (&drop - drops)) + "-" + drop.name;
        game.wait_until([&] { return game.fingertip().has_value(); });
        game.shot(shot + "-a-hint");

        const Point target = pick_as_hinted();
        // Picking a thing up may upset only the baby named in the row; where none is named, both
        // have to stay calm.
        EXPECT_TRUE(drop.worried ? game.sees(drop.worried) : babies_calm());
        EXPECT_THAT(game.loops(), IsEmpty());
        game.shot(shot + "-b-held");

        // The clock starts before the move, not at the release, because meeting the target is what
        // sets the tool going: its loop is checked while the finger is still down.
        const double dropped = game.time();
        // Particles of an earlier step may still be in the air, so only a rise above this count is
        // taken as the new sparkle.
        const std::size_t old_sparkles = game.all(drop.sparkle).size();
        game.move(target);
        EXPECT_EQ(game.loops(), drop.loop ? Names{drop.loop} : Names{});
        game.up();

        std::optional<double> silent, sparkled, hinted;
        // Goes on until the next hint, or the next button after the last row. The limit of ten
        // seconds turns a hint that never comes into a failure instead of an endless loop.
        while (!hinted && game.time() < dropped + 10) {
            const double now = game.time() - dropped;
            if (!silent && game.loops().empty()) silent = now;
            if (!sparkled && game.all(drop.sparkle).size() > old_sparkles) sparkled = now;
            if (game.fingertip() || game.sees("next.png")) hinted = now;
            // A frame lasts about 0.0167 seconds, so a window of 0.008 to each side catches one
            // frame at most. With sparkles at 3 the picture is taken 1.2 seconds after the drop.
            if (std::abs(now - drop.sparkles * 0.4) < 0.008) game.shot(shot + "-c-in-use");
            game.wait(1.0 / 60);
        }
        // What never happened counts as -1, which is too far from any expected time to pass.
        EXPECT_NEAR(silent.value_or(-1), drop.loop_stops, two_frames);
        EXPECT_NEAR(sparkled.value_or(-1), drop.sparkles, two_frames);
        // The rows after this one need its hint, so a failure here ends the test at once.
        ASSERT_NEAR(hinted.value_or(-1), drop.next_hint, two_frames);
        EXPECT_TRUE(babies_calm());
    }

    game.wait(1.6);
    game.shot("care-32-finale");
    EXPECT_EQ(game.heard("cheer_Plimsey_Sparkvy.mp3"), 1);
    EXPECT_GE(game.heard_praise(), 16);
    EXPECT_FALSE(game.fingertip());
    EXPECT_THAT(places_of("care_bandage_use.png"), ElementsAre(IsAt(Point(323.6, 398.4)), IsAt(Point(883.4, 621.6))));
    // Other sprites with their centre in this corner would be tools that were not cleared away;
    // the table itself is the one exception.
    for (const Seen& seen : game.look()) {
        const bool on_table = seen.kind == "sprite" && seen.centre().x > 600 && seen.centre().y < 300;
        EXPECT_TRUE(!on_table || seen.name == "care_table.png") << seen.name << " was left on the table";
    }
}

TEST_F(Care, EveryToolLetGoTooEarlyGlidesHomeAndCannotBeCaughtOnTheWay) {
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        const Gesture hint = game.watch_hint().value();
        const std::vector<Point> homes = places_of(drop.thing);

        const Point target = pick_as_hinted();
        game.move(bare_floor);
        game.forget_events();
        game.up();
        EXPECT_TRUE(babies_calm());
        // The target marks and the hand must be gone as soon as the finger lifts, not just when
        // the thing is home.
        EXPECT_FALSE(game.sees("care_indicator.png") || game.sees("vorn_circle.png") || game.fingertip());

        game.wait(0.1);
        // A tenth of a second into the glide, a finger goes down where the thing was let go and
        // moves to the real target. Had it caught the thing, a loop or a second return sound would
        // give it away below.
        game.drag(bare_floor, target, 3);
        game.wait(0.35);
        EXPECT_THAT(game.sounds(), ElementsAre("tool_back_to_place.mp3"));
        EXPECT_THAT(game.loops(), IsEmpty());
        expect_back_at(drop.thing, homes);

        const Gesture again = game.watch_hint(0).value();
        // The new hint may start and end a little off the first one, but by less than 11 units.
        EXPECT_LT(distance(again.start, hint.start), 11);
        EXPECT_LT(distance(again.end, hint.end), 11);
        // Now the step is done properly, since the next row's thing is wanted only after it.
        follow_hint();
    }
    EXPECT_TRUE(game.wait_for("next.png", 5));
}

TEST_F(Care, AToolDoesNothingForTheBabyWhoseTurnItIsNot) {
    game.wait(1.1);
    game.down(game.where(thermometer));
    game.slide({823, 480});
    // Over the wrong baby the thermometer just stays under the finger.
    EXPECT_THAT(game.where("care_thermometer_use.png"), IsAt(Point(823, 480)));
    EXPECT_THAT(game.loops(), IsEmpty());

    game.slide({435, 480});
    // At the girl's mouth it leaves the finger and takes its place of use, 89.6 lower in y than
    // the touch at 480.
    EXPECT_THAT(game.where("care_thermometer_use.png"), IsAt(Point(437, 390.4)));
}

TEST_F(Care, ThePopUpHoldsAStepWhereItIs) {
    play_up_to("stethoscope-girl");
    follow_hint();
    game.wait(1);
    game.back_key();
    const Point resting = game.where("care_stethscop_use.png");
    game.wait(10);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_THAT(game.where("care_stethscop_use.png"), IsAt(resting));

    game.answer_no();
    // The heartbeat lasts 3.5 seconds, and 1 had passed before the pop-up. After 2.3 more it
    // stands at 3.3 and still sounds; another 0.3 takes it past the end. The ten seconds under the
    // pop-up must not count.
    game.wait(2.3);
    EXPECT_THAT(game.loops(), ElementsAre("steotscope_heart_beat.mp3"));
    game.wait(0.3);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_TRUE(finish_level(game, 2));
}

TEST_F(Care, AToolOnItsWayBackFromTheGirlIgnoresFingers) {
    follow_hint();
    // The girl's loop ends at 3 seconds and the next hint is due at 4, so at 3.6 the thermometer
    // is still travelling. A caught tool would be let go off target and play the return sound.
    game.wait(3.6);
    game.forget_events();
    game.drag(bare_floor, {100, 100}, 3);
    game.wait(0.4);
    EXPECT_EQ(game.heard("tool_back_to_place.mp3"), 0);
    expect_back_at(thermometer, {{835.6, 157.2}});
}

TEST_F(Care, TheBoysSyrupCaughtWhileSlidingInStaysUnderTheFinger) {
    play_up_to("pour-boy");
    game.wait(4);
    // The touch at x 1020 can meet the syrup only once its left edge has come past that point;
    // 1010 leaves a margin of 10.
    ASSERT_TRUE(game.wait_until([&] { return game.sees(syrup) && game.find(syrup)->box.left < 1010; }));
    game.down({1020, 210});
    game.move({950, 400});
    // A slide that was still running would pull the syrup away from the finger within this second.
    game.wait(1);
    EXPECT_THAT(game.where(syrup), IsAt(Point(950, 400)));
    EXPECT_FALSE(game.fingertip());
}

} // namespace
} // namespace cuddleton::test
