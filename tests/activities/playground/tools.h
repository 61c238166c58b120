// The playground's tools as a player sees them.
#pragma once

#include "tests/support/game.h"

namespace cuddleton::test::playground {

// The constants below fill these fields by position, so their order matters: swapping the two
// pictures would still compile. A thing that looks the same on the tray and in the hand names one
// picture twice.
struct Tool {
    const char* on_tray;
    const char* in_hand;
    // Take this away from a target to find where the finger must go. With the hammer's {-150, 10},
    // a target at {500, 300} puts the finger at {650, 290}. Left empty, the tool works right at
    // the finger.
    Point working_end; ///< from the finger
};

constexpr Tool seesaw_plank{"outdoor_shisaw_mid_down.png", "outdoor_shisaw_mid_down.png", {}};
constexpr Tool nail{"outdoor_nail_thmb.png", "outdoor_nail_ani_1.png", {}};
constexpr Tool hammer{"outdoor_hammer_thmb.png", "outdoor_hammer_use.png", {-150, 10}};
constexpr Tool tube{"outdoor_solution_tube_thmb.png", "outdoor_solution_tube_use.png", {-90, -20}};
constexpr Tool slider_part{"outdoor_big_slider_broken_part.png", "outdoor_big_slider_broken_part.png", {}};
constexpr Tool welder{"outdoor_welding_thmb.png", "outdoor_welding_use.png", {-145, 122}};
constexpr Tool paint{"outdoor_color_spray_thmb.png", "outdoor_color_spray_use.png", {-26, 40}};
constexpr Tool shiner{"outdoor_shining_tool_thmb.png", "outdoor_swing_shiner__ani_1.png", {-40, 80}};
constexpr Tool spanner{"outdoor_screw_tool_thumb.png", "outdoor_screw_tool_use.png", {108, -14}};
constexpr Tool bench_plank{"outdoor_stick_fix.png", "outdoor_stick_fix.png", {}};
constexpr Tool screw{"outdoor_bench_skrew_1.png", "outdoor_bench_skrew_1.png", {}};
// Shares its pictures with the hammer, so the two can't be told apart by name on the screen; they
// differ only in where they strike.
constexpr Tool upright_hammer{hammer.on_tray, hammer.in_hand, {-66, 140}};
constexpr Tool spray1{"outdoor_spray_1_thmb.png", "outdoor_spray_1_use.png", {-85, 46}};
constexpr Tool brush{"outdoor_brush_thmb.png", "outdoor_brush_use.png", {-30, -24}};
constexpr Tool spray2{"outdoor_spray_2_thmb.png", "outdoor_spray_2_use.png", {-82, 10}};
constexpr Tool sponge{"outdoor_sponge.png", "outdoor_sponge.png", {}};
constexpr Tool pipe{"outdoor_water_pipe_thmb.png", "outdoor_water_pipe_use.png", {54, -54}};
constexpr Tool blower{"outdoor_blower_thmb.png", "outdoor_blower_use.png", {-76, -44}};

/// One move of the patient player. A tool is always in sight after one move before the next can use it.
void play_one_move(Game& game);

} // namespace cuddleton::test::playground
