// The slider: its broken end is glued back on, and two scratches are welded, painted and polished.
#include "activities/playground/outdoor.h"

namespace cuddleton {

namespace {

// Begins at 1 because 0 is `available`, the step in which the view is still shut; open_view then
// moves on to tube_offered. A held step is its offered step plus 1.
enum SliderStep {
    tube_offered = 1,
    tube_held,
    part_offered,
    part_held,
    welder_offered,
    welder_held,
    spray_offered,
    spray_held,
    shiner_offered,
    shiner_held,
    slider_finished,
};

constexpr std::array<Point, 2> scratch_points{{{261.408356, 361.200317}, {638.197266, 363.600281}}};
constexpr Point part_home{868.957886, 222.000259};
constexpr Point out_of_sight{2000, 2000};

/// Any higher, and the end of the welder's hose would show.
constexpr float highest_welder = 326;

} // namespace

void Outdoor::add_slider() {
    preload("outdoor_small_slider_fix.png");
    add_view(slider);
    big_slider = add_to_view(slider, "outdoor_big_slider_broken.png", {499.38028, 457.200348});
    slider_part = TrayTool(add_to_view(slider, "outdoor_big_slider_broken_part.png", part_home), part_home);

    const auto add_pair = [this](const char* picture, int opacity) {
        return std::array{add_to_view(slider, picture, scratch_points[0], opacity),
                          add_to_view(slider, picture, scratch_points[1], opacity)};
    };
    // Three layers lie on the same two points, and the seams and colours start cleared. Welding
    // wears a scratch away while its seam appears, painting does the same from seam to colour, and
    // polishing removes the colour layer. Index 0 is the left place in all these arrays, the rings
    // included.
    slider_scratch = add_pair("outdoor_slider_scratch1.png", Opacity::ready);
    slider_seam = add_pair("outdoor_scratch_2.png", Opacity::cleared);
    slider_colour = add_pair("outdoor_slider_color.png", Opacity::cleared);
    slider_ring = {add_ring({261.408356, 358.800293}), add_ring({635.493042, 363.600281})};
    add_slider_tools();
    plan_slider();
}

void Outdoor::add_slider_tools() {
    tube = add_tool("outdoor_solution_tube_thmb.png", {127.99984, 67.200226});
    cream = add_sprite("outdoor_cream.png", {832.000183, 454.800323}, tool_z);
    cream->set_scale(0);
    // Anchored near its left edge, the cream grows to the right when spread_cream scales it from 0
    // to 1.
    cream->set_anchor({0.1, 0.5});
    tube.add_use("outdoor_solution_tube_use.png", {112.67588, 79.200211}, tube.thumb->position());

    weld = add_tool("outdoor_welding_thmb.png", {127.99984, 67.200226});
    weld.add_use("outdoor_welding_use.png", {148.732254, 30.000183}, Point{-500, 30.000183});
    weld.use->set_anchor({0.3, 0.7});
    weld.working_sound = "welding.mp3";
    weld.add_effect("Welding_spark.plist", {-25, 534.000427});

    colour_spray = add_tool("outdoor_color_spray_thmb.png", {122.5914, 127.200233});
    colour_spray.add_use("outdoor_color_spray_use.png", {118.084366, 123.600204});
    colour_spray.working_sound = "Veltan_spray.mp3";
    colour_spray.add_effect("QZ_sprayParticle.plist", {12.619519, 112.800186});

    // While it polishes, a whirling twin takes the shiner's place.
    const std::vector<std::string> whirl{"outdoor_swing_shiner__ani_1.png", "outdoor_swing_shiner__ani_2.png"};
    shiner = add_tool("outdoor_shining_tool_thmb.png", {131.605499, 82.800163});
    shiner.add_use(whirl[0], {168.563232, 21.600161});
    shiner_anim = add_hidden_sprite(whirl[0], shiner.use->position(), tool_z);
    for (Sprite* twin : {shiner.use, shiner_anim}) twin->set_anchor({0.8, 0.2});
    shiner_anim->run(forever(animate(whirl, 0.25)));
    shiner.working_sound = "ripping_present1.mp3";
    shiner.show_working = [this](bool working) {
        shiner.use->set_visible(!working);
        shiner_anim->set_visible(working);
    };
}

void Outdoor::plan_slider() {
    // Pairs the layer to wear away with the one to bring out. Polishing passes {} for `into`, so
    // its partners are null and nothing takes the paint's place.
    const auto turning = [this](const auto& from, const std::array<Sprite*, 2>& into) {
        return std::vector<Target>{{.sprite = from[0], .ring = slider_ring[0], .partner = into[0]},
                                   {.sprite = from[1], .ring = slider_ring[1], .partner = into[1]}};
    };
    const auto weld_scratches = [this](Job& job) {
        // The welder follows the finger sideways but stops below the limit: with the finger at y
        // 400 it is held at 325.
        if (touch_point.y > highest_welder) weld.use->set_position({touch_point.x, highest_welder - 1});
        // One move of rubbing takes 2 off a target's opacity, and the target is done at 10, so
        // from 100 it takes 45 moves.
        if (scrub(job, wear_away)) change_tool(slider, spray_offered);
    };
    const auto paint_seams = [this](Job& job) {
        if (scrub(job, wear_away)) change_tool(slider, shiner_offered);
    };
    const auto polish_paint = [this](Job& job) {
        // The tool being carried is shiner.use, so its twin has to be moved along separately.
        shiner_anim->set_position(touch_point);
        if (scrub(job, wear_away)) finish_slider();
    };
    // The tube has to stay first, since open_view begins with jobs.front(). The tube and the
    // broken part list no targets because their handlers test fixed points themselves.
    slider.jobs = {
        {.pick_step = tube_offered,
         .tool = &tube,
         .hint = {{69.408287, 50.400139}, {779.718445, 418.800354}},
         .probe_offset = Point{-90, -20},
         .on_drag = [this](Job&) { spread_cream(); }},
        {.pick_step = part_offered,
         .tool = &slider_part,
         .hint = {{789.633972, 222.000259}, {789.633972, 436.800323}},
         .on_pick = [this] { slider_part.use->set_rotation(-90); },
         .on_drag = [this](Job&) { place_slider_part(); },
         .on_release = [this] { slider_part.use->set_rotation(0); }},
        {.pick_step = welder_offered,
         .tool = &weld,
         .hint = {{97.351967, 57.60017}, {204.619598, 345.600311}},
         .probe_offset = Point{-170, 140},
         .targets = turning(slider_scratch, slider_seam),
         .on_drag = weld_scratches},
        {.pick_step = spray_offered,
         .tool = &colour_spray,
         .hint = {{67.605499, 92.400154}, {210.929459, 344.400299}},
         .probe_offset = Point{-30, 40},
         .targets = turning(slider_seam, slider_colour),
         .on_drag = paint_seams},
        {.pick_step = shiner_offered,
         .tool = &shiner,
         .hint = {{57.689945, 60.000191}, {202.816772, 343.200287}},
         .probe_offset = Point{-40, 80},
         .targets = turning(slider_colour, {}),
         .on_drag = polish_paint},
    };
}

void Outdoor::spread_cream() {
    if (!probe->contains({830.197327, 445.200348}) && !probe->contains({834.704346, 430.800354})) return;
    cream->run(scale_to(1.0, 1));
    tube.use->set_position({917.633972, 457.200348});
    // Takes 2 s in all (1.0 + 0.5 + 0.5), and the calls below count on it: the tube is parked and
    // its thumb shown at 2.0 s, it is withdrawn at 2.5 s, and the hint comes at 3.0 s. Change them
    // together.
    tube.use->run(move_to(1.0, {953.690369, 510.000397}), delay(0.5), move_to(0.5, tube.use_home), hide());
    tube.park_after(2.0, out_of_sight);
    tube.thumb->after(2.0, show());
    withdraw_after(2.5, tube);
    drag_hint_after(3.0, slider.jobs_at(part_offered).front()->hint);
    unlock_after(3.1);
    slider.step = part_offered;
}

void Outdoor::place_slider_part() {
    Sprite* part = slider_part.use;
    // The part is tested with its own picture, not with the probe; covering either point is
    // enough, and it then snaps to its exact place.
    if (!part->contains({833.802917, 435.600342}) && !part->contains({876.169128, 470.40033})) return;
    part->set_position({898.704346, 385.200287});
    cream->set_visible(false);
    finish_burst(part->position());
    offer_after(0.5, slider, welder_offered);
    slider.step = welder_offered;
}

void Outdoor::finish_slider() {
    constexpr Point stage{480.450714, 169.200241};
    slider.step = slider_finished;
    // Changed while the big view still covers it, so the mended slider is there when the view
    // shrinks at 12.5 s.
    slider.small->set_picture("outdoor_small_slider_fix.png");
    slider.small->set_position({285.746399, 546.000366});
    put_away(shiner);
    // The twin is a sprite apart from the tool given to put_away, so its endless whirl has to be
    // stopped and the sprite moved off here.
    shiner_anim->stop_actions();
    shiner_anim->set_position(out_of_sight);

    make_way_for_show({big_slider, slider_part.use}, 2.5, 10);
    // Neither show loops. The girl's takes the skeleton over at 7.5 s, so one end_show_after at
    // 12.5 s serves both, and the slider's own sprites return at the same moment (2.5 + 10).
    show_babies_after(2.5, "boy_slider", stage, false);
    cheer_after(2.5, 3);
    show_babies_after(7.5, "girl_slider2", stage, false);
    cheer_after(7.5, 3);
    end_show_after(12.5, skeleton_home);
    close_view_after(12.5, slider);
    unlock_next(bench, {514.704224, 625.200439}, 13);
}

} // namespace cuddleton
