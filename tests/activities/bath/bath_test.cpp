/*
 * Plays level 3 with a simulated finger and checks what is seen and heard. all_steps() is the
 * script, and the fixture follows the hand's hints through it: carry_out() does one step, and
 * play_up_to() does those before a named one. `played` is the index of the step to come, so a test
 * that does a step itself must raise it before it calls play_up_to() again.
 */
#include "tests/activities/bath/player.h"

#include <algorithm>

namespace cuddleton::test::bath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One thing that the hand asks for.
struct Step {
    // Also what play_up_to() searches for, and part of the screenshots' names.
    std::string name;
    std::string sound;  ///< tells that it has worked
    double pause;       ///< seconds from that sound to the next hint
    const char* loop{}; ///< for a rubbing step: the tool's working sound
};

// The order is that in which the hand asks. The groups hold 5 + 6 + 3 + 10 + 16 = 40 steps, which
// is why the finale's screenshot has number 41.
std::vector<Step> all_steps() {
    const std::string chime = "Change_Sound.mp3", twinkle = "coloring_selected.mp3", put_back = "return_tool.mp3";
    const std::string giggle = "laughs-50.mp3", chuckle = "laughs-08.mp3";
    std::vector<Step> steps{{"bowl", chime, 1},
                            {"cover", "put_on_tray_metal.mp3", 2},
                            {"mixer-on", "mixer_new.mp3", 3},
                            {"mixer-off", "panel_come.mp3", 1},
                            {"jar", "baby_suck_milk.mp3", 5}};
    // The loop variable is a std::string because "boy-" + gear would not compile with two plain
    // character pointers.
    for (const std::string gear : {"shorts", "ring", "goggles"}) {
        steps.insert(steps.end(), {{"boy-" + gear, chime, 2}, {"girl-" + gear, chime, 2}});
    }
    steps.insert(steps.end(),
                 {{"girl-jumps", giggle, 1}, {"boy-jumps", "splash_on_water.mp3", 3}, {"mop", twinkle, 2, "mop.mp3"}});
    for (const std::string toy : {"ball", "disk"}) {
        steps.insert(steps.end(), {{toy, twinkle, 1},
                                   {toy + "-to-girl", giggle, 3},
                                   {toy + "-to-boy", chuckle, 3},
                                   {toy + "-to-girl-again", giggle, 3},
                                   {toy + "-to-boy-again", chuckle, 4}});
    }
    for (const std::string baby : {"girl", "boy"}) {
        steps.insert(steps.end(), {{baby + "-climbs-out", giggle, 1},
                                   {baby + "-gear-off", "tool_back_to_place.mp3", 2},
                                   {baby + "-soap", put_back, 2.5, "rubbing_soap.mp3"},
                                   {baby + "-rinse", put_back, 2.5, "shower.mp3"},
                                   {baby + "-shampoo", "drop.mp3", 4.5},
                                   {baby + "-rinse-hair", put_back, 2.5, "shower.mp3"},
                                   {baby + "-towel", put_back, 2.5, "towel.mp3"},
                                   {baby + "-dry-shorts", giggle, 2.5}});
    }
    return steps;
}

class Bath : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every one starts with an untouched level
    // and `played` at 0.
    Bath() { game.open_level(3); }

    // value() throws if no hint came, which fails the test at once.
    Gesture next_hint() { return game.watch_hint().value(); }

    /// Leaves the finger down where the hand's fingertip stops. It jumps there, so as to meet nothing on the way.
    void follow(const Gesture& hint) {
        game.down(hint.start);
        if (!hint.is_tap) game.move(hint.end);
    }

    void carry_out(const Gesture& hint) {
        follow(hint);
        // The finger stays down until the work is done; lifting it earlier would let the tool go.
        rub_until_done(game);
        game.up();
    }

    /// Plays until the hand has shown the step with that name.
    Gesture play_up_to(const std::string& name) {
        // A name that is unknown or already passed runs off the end of the script, where at()
        // throws instead of looping on.
        for (; steps.at(played).name != name; ++played) carry_out(next_hint());
        const Gesture hint = next_hint();
        // Sounds of the earlier steps are dropped, so a test's counts begin with the step it asked
        // for.
        game.forget_events();
        return hint;
    }

    /// Each picture on the screen but the hand, with its place and opacity.
    Names still_life() {
        // Places are rounded to whole units so that tiny differences do not matter, and each thing
        // becomes text so that a failed comparison is readable. Skeletons are left out, since only
        // sprites pass the test below.
        Names things;
        for (const Seen& each : game.look()) {
            if (each.kind != "sprite" || each.name == "pointing_hand.png") continue;
            things.push_back(testing::PrintToString(
                std::tuple(each.name, std::lround(each.centre().x), std::lround(each.centre().y), each.opacity)));
        }
        return things;
    }

    Game game;
    const std::vector<Step> steps = all_steps();
    std::size_t played = 0;
};

TEST_F(Bath, EveryHintTellsTheTruthAndTheNextComesOnTime) {
    game.wait(2.5);
    game.shot("bath-00-wishes");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Raised first, so that the screenshots count from 01: "bath-01-bowl". Here `played`
        // serves only as that number.
        ++played;
        const std::string shot = (played < 10 ? "bath-0" : "bath-") + std::to_string(played) + "-" + step.name;
        const Gesture hint = next_hint();
        game.shot(shot);
        game.forget_events();

        follow(hint);
        if (step.loop) {
            // The working sound must already be running when the tool reaches the hint's end,
            // before any rubbing.
            EXPECT_THAT(game.loops(), ElementsAre(step.loop));
            game.rub(hint.end, 20);
            game.shot(shot + "-rubbing");
            rub_until_done(game);
        }
        game.up();
        game.wait(0.1);
        game.shot(shot + "-then");

        // After the last step no hint follows, so the next button ends the wait instead.
        ASSERT_TRUE(game.wait_until([this] { return game.fingertip() || game.sees("next.png"); }, 11));
        const auto success = std::ranges::find(game.puppet.events, step.sound, &Event::name);
        ASSERT_NE(success, game.puppet.events.end());
        // The pause runs from the first time the sound was heard since the hint to this moment,
        // when the next hint has appeared. For "jar" that must be 5 s, give or take 0.04.
        EXPECT_NEAR(game.time() - success->time, step.pause, 0.04);
        // The mixer keeps running until "mixer-off" stops it; after any other step there must be
        // silence.
        EXPECT_THAT(game.loops(), step.name == "mixer-on" ? Names{"mixer_new.mp3"} : Names{});
    }

    game.wait(1.5);
    game.shot("bath-41-finale");
    EXPECT_EQ(game.heard("cheer_Plimsey_Sparkvy.mp3"), 1);
    EXPECT_THAT(still_life(), testing::SizeIs(5)) << "only the room, its water and the three buttons are left";
}

TEST_F(Bath, WhateverIsLetGoGlidesHomeAndCannotBeCaughtOnTheWay) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const Gesture hint = next_hint();
        // A tap carries nothing that could be let go, so those steps are simply done.
        if (!hint.is_tap) {
            const Names before = still_life();
            game.forget_events();
            const Point nowhere{150, 700};
            // The first drag drops the thing where it is of no use. The next two reach for it at
            // the drop and at its home while it should still be gliding; had either caught it, the
            // sound of its return would be heard more than once.
            game.drag(hint.start, nowhere, 1);
            game.drag(nowhere, hint.end, 4);
            game.drag(hint.start, nowhere, 1);

            const Gesture again = next_hint();
            // The step must look exactly as it did before the failed attempt.
            ASSERT_EQ(still_life(), before);
            EXPECT_EQ(game.heard("tool_back_to_place.mp3"), 1);
            EXPECT_LT(distance(again.end, hint.end), 10);
            EXPECT_THAT(game.loops(), IsEmpty());
        }
        // The first hint is used again on purpose: what came home must be ready to be picked up at
        // the same place.
        carry_out(hint);
    }
    EXPECT_TRUE(game.wait_for("next.png"));
}

TEST_F(Bath, TouchesOutOfTurnDoNothing) {
    game.wait(4.8);
    game.forget_events();
    // No step has been done yet, so none of these may answer a tap.
    for (const char* early : {"bath_bowl_thmb.png", "bath_mixer_Cover.png", "bath_mixer_btn.png"}) {
        game.tap(game.where(early));
    }
    EXPECT_THAT(game.sounds(), IsEmpty());

    for (const char* once : {"mixer-on", "girl-jumps", "boy-jumps"}) {
        const Gesture tap = play_up_to(once);
        // Only the first of the three taps may count, as the single button sound shows.
        for (int taps = 0; taps < 3; ++taps) game.tap(tap.start);
        EXPECT_EQ(game.heard("button_touch.mp3"), 1) << once;
        ++played;
    }

    const Gesture throw_to_girl = play_up_to("ball-to-girl");
    // The ball is let go short of the hint's end, so it is picked up and returns. The throw has
    // not worked, so `played` stays as it is and the next play_up_to() repeats it.
    game.drag(throw_to_girl.start, {700, 366});
    EXPECT_THAT(game.sounds(), ElementsAre("button_touch.mp3", "tool_back_to_place.mp3"));

    play_up_to("girl-gear-off");
    // It is the girl's turn, so the boy must not react.
    game.tap(game.where("boy_happy_ani_2"));
    EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(Bath, TheMopKeepsItsProgressAndDriesTheFloorIn215Moves) {
    const Gesture hint = play_up_to("mop");
    // The offset brings the mop's head over the puddle, not the finger.
    const Point over_puddle = game.where("bath_waterOnFloor.png") + above_the_mop_head;
    game.down(hint.start);
    // One move short of the 215 that are needed.
    game.rub(over_puddle, 214);
    game.up();
    EXPECT_THAT(game.loops(), IsEmpty());

    game.down(next_hint().start);
    // Each move takes one from the opacity, and 255 - 214 = 41. Letting go must not have reset it,
    // so the single move below finishes the job.
    EXPECT_EQ(game.find("bath_waterOnFloor.png").value().opacity, 41);
    game.move(over_puddle);
    EXPECT_FALSE(game.sees("bath_waterOnFloor.png"));
}

TEST_F(Bath, ABabyClimbsOutInFrontOfTheWater) {
    game.tap(play_up_to("girl-climbs-out").start);
    game.wait(0.9);
    const std::vector<Seen> seen = game.look();
    // look() is taken to list things from back to front, so a later place means in front.
    EXPECT_GT(std::ranges::find(seen, "girl_happy_ani_2", &Seen::name),
              std::ranges::find(seen, "bath_pool_water.png", &Seen::name));
}

TEST_F(Bath, SoapAndTowelNeedOnlyBeRubbedWhereTheHintLeavesThem) {
    for (const char* name : {"girl-soap", "girl-towel", "boy-soap", "boy-towel"}) {
        const Gesture hint = play_up_to(name);
        game.down(hint.start);
        // Rubbing at the tray, where the tool was picked up, must not count as work.
        game.rub(hint.start, 2);
        EXPECT_THAT(game.loops(), IsEmpty()) << name << " works from the tray";
        // The finger stays around one spot, so this fails if the tool has to be led over the whole
        // body.
        game.rub(hint.end, 150);
        game.up();
        ASSERT_EQ(game.heard("return_tool.mp3"), 1) << name;
        ++played;
    }
}

TEST_F(Bath, RinsingTheHairLeavesSevenDropsOfWhichTheTowelNeedsFive) {
    game.down(play_up_to("boy-rinse-hair").start);
    game.move({900, 760});
    // With the shower held this high, its picture must still reach below the window's lower edge
    // at 0.
    EXPECT_LT(game.find("bath_shower_use.png").value().box.bottom, 0) << "the hose must not end in the air";
    game.rub(game.where("bath_shampoo_on_hair.png") + Point{0, 60}, 41);
    game.up();
    EXPECT_EQ(game.all("bath_drop.png").size(), 7u);

    const Point only_the_head{715, 450}, only_the_fifth_drop{555, 100};
    game.down(next_hint().start);
    game.rub(only_the_head, 41);
    // Rubbing the head alone leaves the drops as they were.
    EXPECT_EQ(game.all("bath_drop.png").size(), 7u);
    game.rub(only_the_fifth_drop, 41);
    // Rubbing at the fifth drop clears the other two as well, though the towel never went to them.
    EXPECT_THAT(game.all("bath_drop.png"), IsEmpty());
}

TEST_F(Bath, ThePopUpHoldsAStepWhereItIs) {
    game.tap(play_up_to("mixer-on").start);
    ++played;
    game.wait(1);
    game.back_key();
    // Much longer than the 3 s pause after "mixer-on", so a clock that ran on behind the pop-up
    // would show itself below.
    game.wait(10);
    EXPECT_THAT(game.loops(), IsEmpty());
    game.answer_no();
    EXPECT_THAT(game.loops(), ElementsAre("mixer_new.mp3"));
    game.wait(1.8);
    // Only 1 + 1.8 = 2.8 s of the 3 have passed for the game, so the next hint is not due yet.
    EXPECT_FALSE(game.fingertip());

    // The soap is let go while the pop-up is open.
    follow(play_up_to("girl-soap"));
    game.back_key();
    game.up();
    game.answer_no();
    // The soap's sound must not come back, because the finger that held it has gone.
    EXPECT_THAT(game.loops(), IsEmpty());
    // The hand must ask for the soap again, and the step must still lead on to the shower.
    carry_out(next_hint());
    EXPECT_TRUE(game.wait_for("bath_shower_thmb.png", 3));
}

} // namespace
} // namespace cuddleton::test::bath
