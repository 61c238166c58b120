/*
 * Mends and cleans the playground of level 7 by simulated touches, checking hints, sounds,
 * pictures and shows. Tests that start in the middle call `play_until_offered`, which repeats the
 * patient player's single move until the wanted tool is there. A tool is then picked up, brought
 * to a mark by its working end, rubbed and released, and several helpers rely on the finger still
 * being down from the one before. Waits are counted in game time, and the numbers of rubs sit
 * right at the limits where something is finished.
 */
#include "tests/activities/playground/tools.h"

#include <algorithm>

namespace cuddleton::test::playground {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class Playground : public testing::Test {
protected:
    Playground() { game.open_level(7); }

    /// Lets the patient player play until the tool is offered at the object that `object` is a picture of.
    void play_until_offered(const Tool& tool, const std::string& object = "outdoor_bg.png") {
        // The object is needed as well because the same cleaning tools are offered at both the
        // trampoline and the swing.
        const auto offered = [&] { return game.sees(tool.on_tray) && game.sees(object); };
        // The limit makes a game that is stuck fail at the assertion below instead of running on
        // without end.
        for (int turns = 0; turns < 1000 && !offered(); ++turns) play_one_move(game);
        ASSERT_TRUE(offered());
        game.wait(1.5);
        game.forget_events();
    }

    // The sound of taking the tool is forgotten too, so later counts hold only what the tool does.
    // The finger stays down.
    void pick(const Tool& tool) {
        game.down(game.where(tool.on_tray));
        game.forget_events();
    }
    // Marks are given for the tool's working end, so its offset is taken off to get the finger's
    // place. `rub` does the same.
    void bring(const Tool& tool, Point to) { game.move(to - tool.working_end); }
    void rub(const Tool& tool, Point at, int moves) { game.rub(at - tool.working_end, moves); }

    void shot(const std::string& what) {
        // Counted up before use, so the first picture is 01. A zero is put in front below ten to
        // keep the files in order: 9 gives "09", 10 gives "10".
        ++shots;
        game.shot("playground-" + std::string(shots < 10 ? "0" : "") + std::to_string(shots) + "-" + what);
    }

    /// Does what the hand shows, and expects to hear `sound` of it. The finger stays down.
    void follow_hint(const Tool& tool, const std::string& sound, const std::string& what) {
        SCOPED_TRACE(what);
        const auto hint = game.watch_hint();
        // A failed assertion leaves only this helper, and the calling test goes on from there.
        ASSERT_TRUE(hint && !hint->is_tap);
        shot(what + "-offered");
        game.forget_events();
        game.down(hint->start);
        // Proves that the hint starts on something that can really be taken.
        ASSERT_EQ(game.heard("button_touch.mp3"), 1);
        bring(tool, hint->end);
        game.wait(0.7);
        shot(what);
        game.wait(0.2);
        // A sound may be a single one or a loop. If anything loops, it must be this sound and
        // nothing else.
        if (game.loops().empty()) {
            EXPECT_GE(game.heard(sound), 1);
        } else {
            EXPECT_THAT(game.loops(), ElementsAre(sound));
        }
        // Catches a tool that has stopped working although a ring still asks for it.
        const bool silent_loop = game.loops().empty() && game.sees("Ring.png");
        EXPECT_FALSE(silent_loop);
    }

    void follow_tap_hint(const std::string& opens) {
        const auto hint = game.watch_hint();
        ASSERT_TRUE(hint && hint->is_tap);
        shot("main-view");
        game.tap(hint->start);
        EXPECT_TRUE(game.wait_for(opens, 0.5));
    }

    // Needs the tool in hand already. 123 rubs are just enough for a ring, as a test below shows
    // that 122 are not. The rings are listed before the first one goes.
    void rub_out_rings(const Tool& tool) {
        for (const Seen& ring : game.all("Ring.png")) rub(tool, ring.centre(), 123);
        game.up();
    }

    /// For the tools and pieces that go back to the tray, or are taken from it, once for each ring.
    void visit_other_rings(const Tool& tool, int count, double pause) {
        // The release belongs to the start of the loop, so the tool that `follow_hint` left in
        // hand is let go even when `count` is 0.
        for (game.up(); count > 0; --count) {
            game.wait(pause);
            const auto seen = game.all(tool.on_tray);
            // The same picture can also be seen away from the tray, so only one lying low enough
            // is taken.
            const auto on_tray = std::ranges::find_if(seen, [](const Seen& each) { return each.centre().y < 140; });
            ASSERT_NE(on_tray, seen.end());
            game.down(on_tray->centre());
            // The ring is looked up after the tool has been taken, so it is one that is still
            // waiting now.
            bring(tool, game.where("Ring.png"));
            game.up();
        }
    }

    // Steps over the area in a grid of 40. For {200, 290, 780, 410} that is 4 rows of 15 spots,
    // the last column at x 760. The sponge or pipe must already be in hand.
    void go_over_foam(const Tool& tool, Rect area) {
        for (float y = area.bottom; y <= area.top; y += 40) {
            for (float x = area.left; x <= area.right; x += 40) rub(tool, {x, y}, 28);
        }
        game.up();
    }

    void clean_by_the_hints(const std::string& object, int spray1_spots, int spray2_spots, Rect foam) {
        follow_hint(spray1, "drop_new.mp3", object + "-spray1");
        // The hint has wet one spot already, so one fewer is left. For the swing's single first
        // spot that makes 0, and the call only lifts the finger.
        visit_other_rings(spray1, spray1_spots - 1, 2);
        follow_hint(brush, "brush.mp3", object + "-brush");
        rub_out_rings(brush);
        follow_hint(spray2, "drop_new.mp3", object + "-spray2");
        visit_other_rings(spray2, spray2_spots - 1, 2.6);
        follow_hint(sponge, "sponge.mp3", object + "-sponge");
        go_over_foam(sponge, foam);
        follow_hint(pipe, "shower_new_1.mp3", object + "-pipe");
        go_over_foam(pipe, foam);
        follow_hint(blower, "airBlowerWorks.mp3", object + "-blower");
        rub_out_rings(blower);
    }

    /// Expects a show to start so long from now, with applause.
    void watch_show(const std::string& animation, double starts_in, const std::string& hides) {
        // Looks 0.1 seconds before and after the start: with 4 the show must be missing at 3.9 and
        // running at 4.1.
        game.wait(starts_in - 0.1);
        EXPECT_FALSE(game.sees(animation));
        game.wait(0.2);
        EXPECT_TRUE(game.sees(animation));
        EXPECT_FALSE(game.sees(hides));
        EXPECT_THAT(game.loops(), UnorderedElementsAre("cheer.mp3", "Claping.mp3"));
        // With the 0.1 already gone these pauses end 0.1 + 0.4 + 1.1 + 1.9 = 3.5 seconds into the
        // show, which is `watched`. Change them together, or the later start times no longer fit.
        for (const double pause : {0.4, 1.1, 1.9}) {
            game.wait(pause);
            shot(animation);
        }
    }
    static constexpr double watched = 3.5; ///< how far into its show `watch_show` ends

    Game game;
    int shots = 0;
};

TEST_F(Playground, EveryHintTellsTheTruthAndEveryObjectEndsWithItsShow) {
    follow_hint(seesaw_plank, "Change_Sound.mp3", "seesaw-plank");
    game.up();
    follow_hint(nail, "Veltan_P043_screw_putdown.mp3", "seesaw-nail");
    visit_other_rings(nail, 1, 0);
    follow_hint(hammer, "hammer.mp3", "seesaw-hammer");
    game.up();
    game.wait(1.6);
    pick(hammer);
    // This hammer works on nails, not rings, so `visit_other_rings` cannot finish the job here.
    bring(hammer, game.where(nail.in_hand));
    game.up();
    watch_show("shisaw_ani", 4, "outdoor_shisaw_mid_fix.png");

    follow_tap_hint("outdoor_big_slider_broken.png");
    follow_hint(tube, "button_touch.mp3", "slider-tube");
    // Checked before the finger lifts: the glue comes out while the tube is still held.
    EXPECT_TRUE(game.sees("outdoor_cream.png"));
    game.up();
    follow_hint(slider_part, "coloring_selected.mp3", "slider-part");
    game.up();
    follow_hint(welder, "welding.mp3", "slider-welder");
    rub_out_rings(welder);
    follow_hint(paint, "Veltan_spray.mp3", "slider-paint");
    rub_out_rings(paint);
    follow_hint(shiner, "ripping_present1.mp3", "slider-shiner");
    rub_out_rings(shiner);
    watch_show("boy_slider", 2.5, "outdoor_big_slider_broken.png");
    // The girl starts 5 seconds after the boy, and 3.5 of these have been spent watching him, so
    // 1.5 are left.
    watch_show("girl_slider2", 5 - watched, slider_part.on_tray);

    follow_tap_hint("outdoor_big_bench.png");
    follow_hint(spanner, "Screw_Fitting.mp3", "bench-spanner");
    visit_other_rings(spanner, 1, 2.7);
    follow_hint(bench_plank, "tool_fly_back.mp3", "bench-plank");
    game.up();
    follow_hint(screw, "Veltan_P043_screw_putdown.mp3", "bench-screw");
    visit_other_rings(screw, 2, 0.7);
    follow_hint(upright_hammer, "hammer.mp3", "bench-hammer");
    visit_other_rings(upright_hammer, 2, 2.5);
    game.wait(3);
    shot("bench-mended");

    follow_tap_hint("outdoor_big_jumping.png");
    clean_by_the_hints("trampoline", 2, 2, {200, 290, 780, 410});
    watch_show("jumping", 2, "outdoor_big_jumping.png");

    follow_tap_hint("outdoor_big_swing.png");
    clean_by_the_hints("swing", 1, 3, {330, 270, 700, 470});
    watch_show("girl_swing", 2, "outdoor_big_swing.png");
    watch_show("boy_swing2", 6 - watched, "outdoor_big_swing.png");

    // Counted from the end of the cleaning: the boy's show starts at 2 + 6 = 8 and is watched
    // until 11.5. Another 3.4 seconds lead to 14.9, just before the next button is due at 15.
    game.wait(15 - 8 - watched - 0.1);
    EXPECT_FALSE(game.sees("next.png"));
    game.wait(1);
    shot("finale");
    for (const char* picture : {"next.png", "outdoor_small_slider_fix.png", "outdoor_small_fix_bench.png",
                                "outdoor_small_jumping_clean.png", "outdoor_small_swing_clean.png"}) {
        EXPECT_TRUE(game.sees(picture)) << picture;
    }
    EXPECT_THAT(game.loops(), IsEmpty());
}

// The hammer and the glue tube are missing here: they work only once their far end is on the mark.
TEST_F(Playground, AFingerThatOnlyFollowsTheHandGetsTheToolWorking) {
    const auto follow = [this](const Tool& tool, const std::string& object, const std::string& sound) {
        SCOPED_TRACE(object + " " + tool.on_tray);
        play_until_offered(tool, object);
        const Gesture hint = game.watch_hint().value();
        game.down(hint.start);
        game.forget_events();
        // The finger itself goes to the hint's end, without the offset that `bring` takes off. A
        // child copying the hand does just this, and the tool must still reach its mark.
        game.slide(hint.end);
        game.wait(0.9);
        // Passes for a single sound as well as for a loop, but a loop must be the only one
        // running.
        EXPECT_TRUE(game.heard(sound) > 0 || game.loops() == Names{sound});
        game.up();
    };
    follow(welder, "outdoor_big_slider_broken.png", "welding.mp3");
    follow(paint, "outdoor_big_slider_broken.png", "Veltan_spray.mp3");
    follow(shiner, "outdoor_big_slider_broken.png", "ripping_present1.mp3");
    follow(spanner, "outdoor_big_bench.png", "Screw_Fitting.mp3");
    for (const char* object : {"outdoor_big_jumping.png", "outdoor_big_swing.png"}) {
        follow(spray1, object, "drop_new.mp3");
        follow(brush, object, "brush.mp3");
        follow(spray2, object, "drop_new.mp3");
        follow(sponge, object, "sponge.mp3");
        follow(pipe, object, "shower_new_1.mp3");
        follow(blower, object, "airBlowerWorks.mp3");
    }
}

TEST_F(Playground, WhateverIsLetGoTooEarlyGoesHomeAndItsHintReturns) {
    // The tools stand in the order in which the game offers them, since one game is played on
    // through the whole list.
    for (const Tool* tool : {&seesaw_plank, &nail, &hammer, &tube, &slider_part, &welder, &paint, &shiner, &spanner,
                             &bench_plank, &screw, &spray1, &brush, &spray2, &sponge, &pipe, &blower}) {
        SCOPED_TRACE(tool->on_tray);
        // The slider part needs the glue in sight as well, because its picture alone does not show
        // that its turn has come.
        play_until_offered(*tool, tool == &slider_part ? "outdoor_cream.png" : "outdoor_bg.png");
        // Lets everything come to rest, because place and size are compared with this moment after
        // the glide home.
        game.wait(1.7);
        const Seen before = game.find(tool->on_tray).value();
        pick(*tool);
        game.move({600, 20});
        game.up();
        EXPECT_EQ(game.heard("return_tool.mp3"), 1);
        EXPECT_FALSE(game.sees("Ring.png"));
        game.wait(0.6);
        EXPECT_THAT(game.where(tool->on_tray), IsAt(before.centre()));
        // A tool may have another size in the hand, so its width must come back along with its
        // place.
        EXPECT_NEAR(game.find(tool->on_tray).value().box.width(), before.box.width(), 0.1);
        EXPECT_TRUE(game.fingertip());
    }
}

TEST_F(Playground, ObjectsOpenOnlyInTheirTurn) {
    game.tap(game.where("outdoor_small_slider_broken.png"));
    play_until_offered(hammer);
    pick(hammer);
    // One release strikes both nails, yet the hammer must go home only once. It is still on its
    // way after 2.1 seconds, and 0.2 later both nails show their new picture.
    bring(hammer, {283, 286}); // meets both nails at once
    game.up();
    game.wait(2.1);
    EXPECT_TRUE(game.sees(hammer.in_hand)) << "it glides to the tray and no further";
    game.wait(0.2);
    EXPECT_THAT(game.all("outdoor_nail_ani_2.png"), SizeIs(2));
    // The slider still does not answer 2.1 + 0.2 + 8.6 = 10.9 seconds after the release. At 11.1
    // it does, and the bench, tapped just before it, must stay shut because it is not its turn.
    game.wait(8.6);
    game.tap(game.where("outdoor_small_slider_broken.png"));
    game.wait(0.2);
    game.tap(game.where("outdoor_small_demage_bench.png"));
    EXPECT_EQ(game.heard("popup_open.mp3"), 0);
    game.tap(game.where("outdoor_small_slider_broken.png"));
    EXPECT_EQ(game.heard("popup_open.mp3"), 1);
}

TEST_F(Playground, ANailFitsOnlyItsOwnHole) {
    play_until_offered(nail);
    game.down({70, 45});
    game.rub({243, 276}, 60); // on the first hole, while the ring on the second spins right round
    game.wait(0.6);
    EXPECT_EQ(game.heard("Veltan_P043_screw_putdown.mp3"), 0);
    game.move({320, 286});
    game.wait(0.6);
    // The finger is at (320, 286), so these coordinates show that the nail has snapped into its
    // hole and no longer follows.
    EXPECT_THAT(game.where(nail.in_hand), IsAt(Point{312.8, 284.4}));
}

TEST_F(Playground, RubbingSurvivesThePopUpAndARelease) {
    constexpr Point left{261, 361}, right{638, 364};
    play_until_offered(welder);
    pick(welder);
    // One rub short of finishing, so both rings must remain. The single rub after the pop-up then
    // completes the left one, which shows that the pop-up did not reset the count.
    rub(welder, left, 122);
    EXPECT_THAT(game.all("Ring.png"), SizeIs(2));

    game.back_key();
    EXPECT_THAT(game.loops(), IsEmpty());
    game.answer_no();
    EXPECT_THAT(game.loops(), ElementsAre("welding.mp3"));
    rub(welder, left, 1);
    EXPECT_EQ(game.heard("coloring_selected.mp3"), 1);
    EXPECT_THAT(game.loops(), IsEmpty());

    rub(welder, right, 100);
    game.up();
    game.wait(2);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_FALSE(game.fingertip());
    // The right side has had 100 rubs at 2 each: one picture has faded from 255 to 55 while the
    // other has come up to 200.
    EXPECT_EQ(game.find("outdoor_slider_scratch1.png").value().opacity, 55);
    EXPECT_EQ(game.find("outdoor_scratch_2.png").value().opacity, 200);
    pick(welder);
    EXPECT_THAT(game.all("Ring.png"), SizeIs(1));
    // 100 rubs before the release and 23 after it make the 123 needed, so letting go must not lose
    // any.
    rub(welder, right, 23);
    EXPECT_TRUE(game.wait_for(paint.on_tray, 3.5));
}

TEST_F(Playground, FoamIsFullSoonerOnTheSwing) {
    // Each rub adds 5, and the last one jumps to full: the trampoline's foam goes from 48 * 5 =
    // 240 to 255, the swing's from 45 * 5 = 225 to 255.
    for (const auto& [object, rubs] : {std::pair{"outdoor_big_jumping.png", 49}, {"outdoor_big_swing.png", 46}}) {
        play_until_offered(sponge, object);
        pick(sponge);
        rub(sponge, {520, 330}, rubs - 1);
        EXPECT_EQ(game.find("outdoor_bubble.png").value().opacity, 5 * (rubs - 1));
        rub(sponge, {520, 330}, 1);
        EXPECT_EQ(game.find("outdoor_bubble.png").value().opacity, 255);
        game.up();
    }
}

TEST_F(Playground, AFingerOnTheSoapMakesAllTheFoamAndOneOnTheFoamRinsesItOff) {
    for (const char* object : {"outdoor_big_jumping.png", "outdoor_big_swing.png"}) {
        SCOPED_TRACE(object);
        play_until_offered(sponge, object);
        pick(sponge);
        // The finger, not the sponge's working end, is put on the soap, as a child would do. 49
        // rubs are what the trampoline needs and more than the swing's 46.
        for (const Seen& soap : game.all("outdoor_liquid.png")) game.rub(soap.centre(), 49);
        game.up();
        // The pipe comes only when the foam is done, so this fails if a soap spot was out of
        // reach. Stopping here also keeps `pick` from looking for a tool that is not there.
        ASSERT_TRUE(game.wait_for(pipe.on_tray, 3));

        game.wait(1.5);
        pick(pipe);
        for (const Seen& bubble : game.all("outdoor_bubble.png")) game.rub(bubble.centre(), 27);
        game.up();
        EXPECT_TRUE(game.sees("outdoor_water.png"));
    }
}

TEST_F(Playground, ASprayThatWetsTwoSpotsAtOnceStillGoesHome) {
    play_until_offered(spray2, "outdoor_big_swing.png");
    const Point home = game.where(spray2.on_tray);
    pick(spray2);
    // A point between two spots, near enough to wet both with one release.
    bring(spray2, {600, 345});
    game.up();
    game.wait(2.6);
    EXPECT_THAT(game.all("outdoor_liquid.png"), SizeIs(2));
    pick(spray2);
    // Taken again, the spray must be where it first lay, so two spots wet at once have not spoiled
    // its way home.
    EXPECT_THAT(game.where(spray2.in_hand), IsAt(home));
}

TEST_F(Playground, TheSeesawLeavesTheHammerAloneAtTheBench) {
    play_until_offered(hammer, "outdoor_big_bench.png");
    game.down(game.where(hammer.on_tray));
    game.move({600, 150});
    const auto seen = game.look();
    // Pictures later in the list are drawn in front, so the hammer has to come after the plank.
    EXPECT_GT(std::ranges::find(seen, hammer.in_hand, &Seen::name),
              std::ranges::find(seen, bench_plank.in_hand, &Seen::name))
        << "the hammer is held in front of the plank";
    game.up();
    // Nothing but the touch and the return may sound, so the rules for hammering at the seesaw
    // must not act here. The hint must point at the bench too, near y 480.
    EXPECT_THAT(game.sounds(), ElementsAre("button_touch.mp3", "return_tool.mp3"));
    const auto hint = game.watch_hint();
    ASSERT_TRUE(hint);
    EXPECT_NEAR(hint->end.y, 480, 5);
}

} // namespace
} // namespace cuddleton::test::playground
