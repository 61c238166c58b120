// The six tools that clean the trampoline and then the swing: spray, brush, second spray, sponge, water pipe and
// blower.
#include "activities/playground/outdoor.h"

namespace cuddleton {

namespace {

// Each offered step is followed directly by its held step, as pick expects, and spray counts on
// from there: from spray2_offered, 6, it takes 8 for the spraying and 9, sponge_offered, for the
// next tool. A step inserted among these would break that sum.
enum CleaningStep {
    spray1_offered = 1,
    spray1_held,
    spray1_spraying,
    brush_offered,
    brush_held,
    spray2_offered,
    spray2_held,
    spray2_spraying,
    sponge_offered,
    sponge_held,
    pipe_offered,
    pipe_held,
    blower_offered,
    blower_held,
    cleaning_finished,
};

constexpr Point spray_home{124.394188, 120.000221};
constexpr Point brush_home{155.042099, 100.800179};
constexpr Point sponge_home{123.492813, 69.600182};
constexpr Point blower_home{119.887199, 85.200218};

/// Any further to the right, and the end of the pipe's hose would show.
constexpr float furthest_pipe = 777;

} // namespace

// There is one set of tools, and plan_cleaning gives the same ones to the jobs of each object it
// plans.
void Outdoor::add_cleaning_tools() {
    spray1 = add_tool("outdoor_spray_1_thmb.png", spray_home, 300);
    spray1.add_use("outdoor_spray_1_use.png", spray_home);
    spray1_drop = add_hidden_sprite("outdoor_drop_spray_1.png", spray_home + Point{2000, 0}, tool_z);

    brush = add_tool("outdoor_brush_thmb.png", brush_home);
    brush.add_use("outdoor_brush_use.png", brush_home);
    brush.working_sound = "brush.mp3";

    spray2 = add_tool("outdoor_spray_2_thmb.png", spray_home);
    spray2.add_use("outdoor_spray_2_use.png", spray_home);
    spray2_drop = add_hidden_sprite("outdoor_drop.png", spray_home + Point{2000, 0}, tool_z);

    sponge = add_tool("outdoor_sponge.png", sponge_home);
    sponge.working_sound = "sponge.mp3";

    pipe = add_tool("outdoor_water_pipe_thmb.png", {116.28154, 69.600182});
    pipe.add_use("outdoor_water_pipe_use.png", {111.774506, 87.600197});
    pipe.use->set_flipped_x(true);
    // The pipe is positioned by this point, so this is the part that sits at the finger during a
    // drag.
    pipe.use->set_anchor({0.9, 0.3});
    pipe.thumb_exit = {111.774506 - 500, 69.600182};
    pipe.working_sound = "shower_new_1.mp3";
    pipe.add_effect("shower_particle_final.plist", {894.197327, 2.400137})->set_scale(-1, 0.8f);

    blower = add_tool("outdoor_blower_thmb.png", blower_home);
    blower.thumb->set_position({123.492813 - 500, 69.600182});
    blower.add_use("outdoor_blower_use.png", blower_home);
    blower.working_sound = "airBlowerWorks.mp3";
    // release then stops only the sound loop and leaves the effect showing; put_away hides it when
    // the work is done.
    blower.runs_on_when_released = true;
    blower.add_effect("selection_blower.plist", {9.915317, 12.000169})->set_scale(-1, 1);
}

std::vector<Outdoor::Target> Outdoor::add_bubbles(std::span<const Point> points) {
    std::vector<Target> bubbles;
    for (const Point point : points) {
        bubbles.push_back({add_sprite("outdoor_bubble.png", point, view_z)});
        // Bubbles start clear because foam raises their opacity. The sponge and pipe jobs share
        // these sprites, but each has its own copy of the done flags.
        bubbles.back().sprite->set_opacity(Opacity::cleared);
    }
    return bubbles;
}

// The handlers made here run long after this call, so they copy what they need from cleaning and
// hold only the object by reference; it must outlive its jobs.
void Outdoor::plan_cleaning(Object& object, const Cleaning& cleaning) {
    const auto targets_of = [](const std::vector<SpraySpot>& spots) {
        std::vector<Target> targets;
        for (const SpraySpot& spot : spots) targets.push_back(spot.target);
        return targets;
    };
    const auto spraying = [this, &object](const std::vector<SpraySpot>& spots, Sprite* drop) {
        return [this, &object, spots, drop](Job& job) { spray(object, job, spots, drop); };
    };
    const auto brush_off = [this, &object](Job& job) {
        if (scrub(job, wear_away)) change_tool(object, spray2_offered);
    };
    const auto foam = [this, &object, cleaning](Job& job) {
        if (scrub(job, {.step = +5, .finished_at = cleaning.bubble_full_at})) finish_foaming(object, cleaning);
    };
    const auto rinse = [this, &object, cleaning](Job& job) {
        // on_touch_moved has already put the pipe at the finger, and only the sprite is pulled
        // back: with the finger at 900 the pipe is drawn at 776, while the probe stays at 970 and
        // rinses there.
        if (touch_point.x > furthest_pipe) pipe.use->set_position({furthest_pipe - 1, touch_point.y});
        // Each move over a bubble takes off 7. One at 75 falls to 68, which is within the limit of
        // 70, so it counts as done and scrub sets it to Opacity::cleared.
        if (scrub(job, {.step = -7, .finished_at = 70})) finish_rinsing(object, cleaning);
    };
    const auto dry = [this, &object, finish = cleaning.finish](Job& job) {
        if (!scrub(job, wear_away)) return;
        // From this step on no job is in hand, so release does not run when the finger lifts, and
        // put_away has to stop the sound and hide the effect.
        object.step = cleaning_finished;
        put_away(blower);
        finish();
    };

    // Hidden until finish_rinsing shows it for the blower.
    for (const Target& patch : cleaning.water) patch.sprite->set_visible(false);
    object.first_hint_delay = 1.5;
    object.jobs = {
        {.pick_step = spray1_offered,
         .tool = &spray1,
         .hint = cleaning.hints.spray1,
         .probe_offset = Point{-90, 50},
         .targets = targets_of(cleaning.spray1_spots),
         .on_drag = spraying(cleaning.spray1_spots, spray1_drop)},
        {.pick_step = brush_offered,
         .tool = &brush,
         .hint = cleaning.hints.brush,
         .probe_offset = Point{-30, -20},
         .targets = cleaning.brush_spots,
         .on_drag = brush_off},
        {.pick_step = spray2_offered,
         .tool = &spray2,
         .hint = cleaning.hints.spray2,
         .probe_offset = cleaning.spray2_probe_offset,
         .targets = targets_of(cleaning.spray2_spots),
         .on_drag = spraying(cleaning.spray2_spots, spray2_drop)},
        {.pick_step = sponge_offered,
         .tool = &sponge,
         .hint = cleaning.hints.sponge,
         .targets = cleaning.bubbles,
         .on_drag = foam},
        {.pick_step = pipe_offered,
         .tool = &pipe,
         .hint = cleaning.hints.pipe,
         .probe_offset = Point{70, -70},
         .targets = cleaning.bubbles,
         .on_drag = rinse},
        {.pick_step = blower_offered,
         .tool = &blower,
         .hint = cleaning.hints.blower,
         .probe_offset = Point{-80, -50},
         .targets = cleaning.water,
         .on_drag = dry},
    };
}

// A spray goes home after every spot, and is picked up again for the next.
void Outdoor::spray(Object& object, Job& job, const std::vector<SpraySpot>& spots, Sprite* drop) {
    const int spraying_step = job.pick_step + 2;
    const int next_step = spraying_step + 1;
    // plan_cleaning builds the targets from these same spots, so k means the same spot in both
    // lists.
    for (std::size_t k = 0; k < spots.size(); ++k) {
        if (!reaches(job, job.targets[k])) continue;
        job.targets[k].done = true;
        wet(spots[k], *job.tool, drop);
        // With only one spot there is nothing to come back for, and so nothing to wait for.
        if (spots.size() == 1) {
            object.step = next_step;
            break;
        }
        settle(object, spraying_step, 2.2, job.complete() ? next_step : job.pick_step);
        unlock_after(2.5);
    }
    if (!job.complete()) return;
    // wet sends the can home at 1.8, so it has a second to get there before it is parked and the
    // tray leaves.
    job.tool->park_after(2.8, {2000, 2000});
    withdraw_after(2.8, *job.tool);
    offer_after(3.5, object, next_step);
}

void Outdoor::wet(const SpraySpot& spot, const Tool& can, Sprite* drop) {
    hide_rings();
    // If it has met two spots at once, their motions would add up and throw the can and its drop aside.
    can.use->stop_actions();
    drop->stop_actions();
    can.use->set_position(spot.can_at);
    drop->set_position(spot.drop_start);
    // A drop takes 0.8 seconds, 0.3 to appear and 0.5 to travel and fade, so the two arrive at 0.8
    // and 1.6, when the sounds play. The liquid reaches opacity 150 with the first and 255 with
    // the second.
    drop->run(repeat(2, sequence(show(), fade_to(0.3, 255), together(move_to(0.5, spot.drop_end), fade_to(0.5, 0)),
                                 hide(), place(spot.drop_start))));
    spot.liquid->after(0.7, fade_to(0.1, 150), delay(0.7), fade_to(0.1, 255));
    after(0.8, sound("drop_new.mp3"), delay(0.8), sound("drop_new.mp3"));
    can.go_home_after(1.8);
}

void Outdoor::finish_foaming(Object& object, const Cleaning& cleaning) {
    for (Sprite* sprite : cleaning.sponged_off) sprite->set_visible(false);
    praise_after(0.1);
    // change_tool puts away the tool of the job picked last, so it must run before another pick.
    // With a pause of 0 the pipe is offered after 2 seconds.
    change_tool(object, pipe_offered, 0);
}

void Outdoor::finish_rinsing(Object& object, const Cleaning& cleaning) {
    for (const Target& patch : cleaning.water) patch.sprite->set_visible(true);
    run([this] { setParticlesPos(475.04227f, 363.600281f); });
    praise_after(0.1);
    change_tool(object, blower_offered, 0);
}

} // namespace cuddleton
