/*
 * Runs actions and timers for an exact number of frames, sixty to the second, and checks when
 * call-backs came and what became of the nodes. Call-backs made by note() leave word@frame
 * entries, which pin down both order and moment. FramePacer is tested without an engine, on clock
 * readings passed in by hand.
 */
#include "engine/motion/frame_pacer.h"
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

using Motion = Stage;

// The four reach frame 60 by different sums: 30+30, 60, ten times 6, and 15+45. The tenths must
// add up without rounding error, and "relayed" comes last because it was started at frame 15.
TEST_F(Motion, WhatFallsDueTogetherRunsInTheOrderItWasStarted) {
    Node* first = add("red.png");
    Node* second = add("red.png");
    second->run(delay(0.5), delay(0.5), note("halves"));
    first->after(1.0, note("whole"));
    second->run(repeat(10, delay(0.1)), note("tenths"));
    first->after(0.25, [&] { first->after(0.75, note("relayed")); });
    run_frames(61);
    EXPECT_THAT(log, ElementsAre("halves@60", "whole@60", "tenths@60", "relayed@60"));
}

TEST_F(Motion, ACallBackBesideAMoveRunsAsTheMoveStarts) {
    add("red.png")->after(0.5, together(move_by(1.0, {10, 0}), note("start")), note("end"));
    run_frames(100);
    EXPECT_THAT(log, ElementsAre("start@30", "end@90"));
}

TEST_F(Motion, AnEndlessRepeatNeverDrifts) {
    // 0.07 s is 4.2 frames, so 1000 ticks take 4200. Rounding each wait up to 5 frames would give
    // 840.
    add("red.png")->run(forever(delay(0.07), note("tick")));
    run_frames(4200);
    EXPECT_EQ(log.size(), 1000u);
    EXPECT_EQ(log.back(), "tick@4200");
}

TEST_F(Motion, EveryEasingLandsExactly) {
    for (const Ease ease : {Ease::linear, Ease::back_in, Ease::back_out, Ease::back_in_out, Ease::elastic_in_out}) {
        Node* node = add("red.png", {-500.1, 3.3});
        node->set_scale(0.37f);
        node->run(together(move_to(0.33, {518.7, 284.400299}, ease), scale_to(0.33, 1, ease)));
        // 0.33 s is 19.8 frames, so the twentieth ends the move. The comparisons are exact: the
        // last step must give the target itself, overshooting curves included.
        run_frames(20);
        EXPECT_EQ(node->position(), Point(518.7, 284.400299));
        EXPECT_EQ(node->scale(), 1);
    }
    EXPECT_LT(eased(Ease::back_in_out, 0.2f), 0);
    EXPECT_GT(eased(Ease::back_out, 0.7f), 1);
}

TEST_F(Motion, MovesAndJumpsAddUp) {
    Node* node = add("red.png");
    node->run(jump_by(1.0, {0, 0}, 200));
    node->run(move_to(1.0, {100, 0}));
    node->run(move_by(0.5, {0, 40}));
    run_frames(30);
    // Halfway, the jump is at its peak of 200, the one-second move is at x 50 and the half-second
    // move has added its 40.
    EXPECT_LT(distance(node->position(), {50, 240}), 0.01f);
    run_frames(30);
    EXPECT_LT(distance(node->position(), {100, 40}), 0.01f);
}

TEST_F(Motion, FadesRoundDown) {
    Node* node = add("red.png");
    node->set_opacity(254);
    node->run(fade_to(0.5, 255));
    run_frames(29);
    EXPECT_EQ(node->opacity(), 254);
    run_frames(1);
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(Motion, ATurnTo720DegreesSpinsEveryTime) {
    Node* node = add("red.png");
    node->run(forever(rotate_to(1.0, 720)));
    for (int round = 0; round < 3; ++round) {
        run_frames(15);
        // A quarter of 720 is 180 in later rounds too, so each round starts from 0 again. Starting
        // from 720 it would have nothing left to turn.
        EXPECT_FLOAT_EQ(node->rotation(), 180);
        run_frames(45);
    }
}

TEST_F(Motion, BlinksFlipsAndFrameAnimationsChangeTheLookAndEndTidily) {
    Sprite* sprite = add("red.png");
    sprite->run(together(blink(1.0, 1), skew_by(1.0, 0, 360), animate({"blue.png", "red.png"}, 0.25)));
    run_frames(10);
    EXPECT_FALSE(sprite->visible());
    // Ten frames skew by 60 degrees, whose cosine halves the width of the 10-point blue picture to
    // 5.
    EXPECT_THAT(sprite->bounding_box(), IsBox(-2.5, -5, 2.5, 5));
    run_frames(30);
    EXPECT_TRUE(sprite->visible());
    run_frames(20);
    EXPECT_TRUE(sprite->visible());
    EXPECT_THAT(sprite->bounding_box(), IsBox(-20, -10, 20, 10));
}

TEST_F(Motion, ACallBackMayStopStartAndRemove) {
    Node* stopper = add("red.png");
    Node* doomed = add("red.png");
    const auto stop_and_start = [&] {
        // Stops the very action that is calling, and the sibling due in the same frame. What is
        // started afterwards must survive: 6 frames on, it logs at 12.
        stopper->stop_actions();
        for (int i = 0; i < 100; ++i) add("blue.png")->run(move_by(1, {1, 1}));
        stopper->after(0.1, note("restarted"));
    };
    stopper->run(forever(delay(0.1), stop_and_start, note("after the stop")));
    stopper->after(0.1, note("sibling"));
    doomed->run(together(move_by(1, {9, 9}), sequence(
                                                 delay(0.1), [&] { scene().remove(doomed); }, hide())));
    run_frames(60);
    EXPECT_THAT(log, ElementsAre("restarted@12"));
}

struct Clock : Layer {
    void chime() { ++chimes; }
    void tick() {
        if (++ticks == 3) unschedule(&Clock::tick);
    }
    int chimes = 0;
    int ticks = 0;
};

TEST_F(Motion, TimersRestartRepeatAndOutliveStoppedActions) {
    Clock* clock = scene().add(std::make_unique<Clock>());
    clock->schedule_once(&Clock::chime, 0.5);
    clock->schedule(&Clock::tick, 0.1);
    run_frames(12);
    EXPECT_EQ(clock->ticks, 2);
    // Scheduling the same method again replaces its timer: the chime moves from frame 30 to 12 +
    // 60 = 72. The stop_actions() that follows leaves timers alone.
    clock->schedule_once(&Clock::chime, 1.0);
    clock->stop_actions();
    run_frames(59);
    EXPECT_EQ(clock->chimes, 0);
    run_frames(1);
    EXPECT_EQ(clock->chimes, 1);
    run_frames(100);
    EXPECT_EQ(clock->chimes, 1);
    EXPECT_EQ(clock->ticks, 3);
}

TEST(Pacing, KeepsUpWithASlowMachineButNeverBursts) {
    FramePacer pacer;
    EXPECT_EQ(pacer.frames_due(100.0), 1);
    EXPECT_EQ(pacer.frames_due(100.005), 0);
    EXPECT_NEAR(pacer.seconds_to_sleep(100.005), 0.0117, 0.0001);
    // 35 ms hold two whole frames of 16.7 ms. After a gap of a minute a single frame is due, and
    // the 0 a millisecond later shows that the backlog was dropped.
    EXPECT_EQ(pacer.frames_due(100.035), 2);
    EXPECT_EQ(pacer.frames_due(160.0), 1);
    EXPECT_EQ(pacer.frames_due(160.001), 0);
}

} // namespace
} // namespace engine::test
