// The bench: the broken plank is unscrewed, and a new one is put up with three screws and the hammer.
#include "activities/playground/outdoor.h"

namespace cuddleton {

namespace {

// The order matters: pick moves an object from a job's pick_step to pick_step + 1, so each offered
// step must be followed directly by its held step, as screws_offered, 6, is by screw_held, 7.
// unscrewing, screw_going_in and hammering are neither a pick step nor a held step of any job, so
// no tool can be picked or dragged during them.
enum BenchStep {
    screw_tool_offered = 1,
    screw_tool_held,
    unscrewing,
    plank_offered,
    plank_held,
    screws_offered,
    screw_held,
    screw_going_in,
    hammer_offered,
    hammer_held,
    hammering,
    bench_finished,
};

// The index of an entry also selects its plank, screw and ring sprites and its target in the screw
// tool's job, so all of them must keep the same order.
struct OldScrew {
    const char* plank;
    Point plank_at;
    Point at;
    Point working_point; ///< of the screw tool, which swings round the screw from here
    Point turn_point;    ///< to here
};

constexpr std::array<OldScrew, 2> old_screws{{
    {"outdoor_bench_left_1.png",
     {364.168976, 457.200348},
     {242.478775, 483.600403},
     {132.506912, 499.200348},
     {166.760406, 562.800354}},
    {"outdoor_bench_right_1.png",
     {663.436707, 420.000366},
     {772.507141, 487.200348},
     {663.436707, 502.800385},
     {697.690186, 566.400391}},
}};

struct NewScrew {
    Point home;
    Point ring;
    Point striking_point;
    Point driven_in;
};

constexpr std::array<NewScrew, 3> new_screws{{
    {{77.520935, 72.000175}, {249.690018, 482.40033}, {333.521057, 355.200317}, {242.478775, 486.000366}},
    {{148.732254, 87.600197}, {510.197174, 482.40033}, {595.831055, 351.600311}, {503.887329, 486.000366}},
    {{127.098465, 46.800152}, {778.816956, 482.40033}, {864.450806, 350.400299}, {772.507141, 484.800354}},
}};

constexpr const char* screw_out = "outdoor_bench_skrew_1.png";
constexpr const char* screw_half_in = "outdoor_bench_skrew_2.png";
constexpr const char* screw_in = "outdoor_bench_skrew_3.png";

constexpr Point tool_home{132.506912, 68.400154};
constexpr float waits_left = 300;
constexpr float ring_scale = 0.6f;
constexpr int over_the_tools = 10;
constexpr float plank_scale_on_tray = 0.5f;
constexpr float hammer_angle = 60;
constexpr float raised_hammer_angle = 80;

// The action keeps only the pointer to the picture's name and reads it later, so pass a string
// literal or something that lives as long.
Action become(Sprite* sprite, const char* picture) {
    return [=] { sprite->set_picture(picture); };
}

} // namespace

void Outdoor::add_bench() {
    // Both pictures first appear through set_picture in the middle of play, not when the sprites
    // are made.
    preload({screw_half_in, "outdoor_small_fix_bench.png"});
    add_view(bench);
    add_to_view(bench, "outdoor_big_bench.png", {525.521118, 351.600311});
    for (std::size_t k = 0; k < old_screws.size(); ++k) {
        broken_plank[k] = add_to_view(bench, old_screws[k].plank, old_screws[k].plank_at);
        old_screw[k] = add_sprite_to(bench.view, screw_in, old_screws[k].at, tool_z);
        old_screw_ring[k] = add_ring(old_screws[k].at, ring_scale);
    }
    screw_tool = add_tool("outdoor_screw_tool_thumb.png", tool_home, waits_left);
    screw_tool.add_use("outdoor_screw_tool_use.png", tool_home);
    new_plank = add_tool("outdoor_stick_fix.png", tool_home, waits_left);
    new_plank.use->set_scale(plank_scale_on_tray);
    for (std::size_t n = 0; n < new_screws.size(); ++n) {
        new_screw[n] = add_tool(screw_out, new_screws[n].home, waits_left);
        new_screw_ring[n] = add_ring(new_screws[n].ring, ring_scale, 3, over_the_tools);
    }
    plan_bench();
}

// Object::last_picked points into this list, and adding a job may move the others, so the list
// must be complete before the first pick. The plank's job has no targets: complete is false for an
// empty list, which keeps the plank on offer, and place_new_plank decides for itself when it fits.
void Outdoor::plan_bench() {
    bench.jobs = {
        {.pick_step = screw_tool_offered,
         .tool = &screw_tool,
         .hint = {{88.33786, 50.400139}, {182.084366, 468.000366}},
         .probe_offset = Point{100, -10},
         .targets = {{old_screw[0], old_screw_ring[0]}, {old_screw[1], old_screw_ring[1]}},
         .on_drag = [this](Job& job) { unscrew(job); }},
        {.pick_step = plank_offered,
         .tool = &new_plank,
         .hint = {{81.126587, 49.200207}, {443.49292, 454.800323}},
         .on_pick = [this] { new_plank.use->set_scale(1); },
         .on_drag = [this](Job&) { place_new_plank(); },
         .on_release = [this] { new_plank.use->run(scale_to(0.5, plank_scale_on_tray)); }},
    };
    std::vector<Target> set_screws;
    // The three screws share one pick step and can be placed in any order. For each, the ring is
    // both the sprite to reach and the ring to show. set_screws keeps the index order, which
    // hammer_screws needs to look up new_screws by target.
    for (std::size_t n = 0; n < new_screw.size(); ++n) {
        Sprite* screw = new_screw[n].use;
        set_screws.push_back({screw, new_screw_ring[n]});
        bench.jobs.push_back({.pick_step = screws_offered,
                              .tool = &new_screw[n],
                              .hint = {{28.844893, 54.000183}, {179.380173, 469.200317}},
                              .targets = {{new_screw_ring[n], new_screw_ring[n]}},
                              .on_pick = [screw] { screw->set_opacity(Opacity::held); },
                              .on_drag = [this](Job& job) { place_new_screw(job); },
                              .on_release = [screw] { screw->set_opacity(Opacity::ready); }});
    }
    bench.jobs.push_back({.pick_step = hammer_offered,
                          .tool = &hammer,
                          .hint = {{78.422386, 62.400146}, {191.999878, 464.40033}},
                          .probe_offset = Point{-80, 130},
                          .targets = set_screws,
                          .on_drag = [this](Job& job) { hammer_screws(job); }});
}

void Outdoor::unscrew(Job& job) {
    for (std::size_t k = 0; k < job.targets.size(); ++k) {
        if (!reaches(job, job.targets[k])) continue;
        job.targets[k].done = true;
        hide_rings();

        const OldScrew& places = old_screws[k];
        // A turn and its return, with the pause before them, take 1.2 seconds, so two rounds end
        // at 2.4, just before the tool goes home at 2.5.
        const Action turn =
            with_sound("Screw_Fitting.mp3", together(rotate_to(0.5, 40), move_to(0.5, places.turn_point)));
        const Action turn_back = together(rotate_to(0.5, 0), move_to(0.5, places.working_point));
        screw_tool.use->set_position(places.working_point);
        screw_tool.use->run(repeat(2, sequence(delay(0.2), turn, turn_back)));
        screw_tool.go_home_after(2.5);

        Sprite* screw = old_screw[k];
        screw->set_opacity(Opacity::held);
        // The screw is half out at 0.7, as the first turn ends, fully out at 1.4, and hidden at
        // 3.4 together with its plank.
        screw->after(0.7, become(screw, screw_half_in), delay(0.7), become(screw, screw_out), delay(2), hide());
        broken_plank[k]->after(3.4, hide());
        // The step is now unscrewing and no longer this job's held step, so further moves and
        // letting go do not disturb the tool. This screw is already marked done, so complete
        // counts it.
        settle(bench, unscrewing, 3, job.complete() ? plank_offered : screw_tool_offered);
        unlock_after(3.5);
    }
    if (!job.complete()) return;
    screw_tool.park_after(3);
    withdraw_after(3.5, screw_tool);
    offer_after(4.5, bench, plank_offered);
}

void Outdoor::place_new_plank() {
    constexpr Point on_the_bench{496.676056, 486.000366};
    Sprite* plank = new_plank.use;
    // Covering either one of the two points is enough.
    if (!plank->contains({268.619629, 452.40036}) && !plank->contains({672.450745, 450.000336})) return;
    plank->set_position(on_the_bench);
    // The plank already stands at the target, so the jump is a hop on the spot.
    plank->run(jump_to(0.5, on_the_bench, 50));
    send_tray_away_after(0.5);
    offer_after(1.5, bench, screws_offered);
    // The step leaves plank_held at once, so lifting the finger no longer counts as a release;
    // otherwise on_release would shrink the plank back to its size on the tray.
    bench.step = screws_offered;
}

void Outdoor::place_new_screw(Job& job) {
    Target& own_ring = job.targets.front();
    if (!reaches(job, own_ring)) return;
    own_ring.done = true;
    hide_rings();
    job.tool->use->set_opacity(Opacity::done);
    job.tool->use->run(settling_into(own_ring.ring->position()));
    praise_after(0.5);
    unlock_after(0.6);
    // Each screw has a job of its own with a single target, so no job can tell when all are
    // placed. This counter can, and the done flag lets each screw raise it only once.
    const bool all_placed = ++bench_placed_count == std::ssize(new_screw);
    settle(bench, screw_going_in, 0.5, all_placed ? hammer_offered : screws_offered);
    if (!all_placed) return;

    // The see-saw's hammer comes back, in front of the new plank and held more upright.
    hammer.thumb->set_z_order(tool_z);
    hammer.use->set_z_order(tool_z + 1);
    // hammer_screws passes the same angle as the resting one, so each blow ends at the angle at
    // which the hammer is carried.
    hammer.use->set_rotation(hammer_angle);
    hammer.use_home = {158.647766, 52.800156};
    send_tray_away_after(1.0);
    offer_after(1.5, bench, hammer_offered);
}

void Outdoor::hammer_screws(Job& job) {
    for (std::size_t n = 0; n < job.targets.size(); ++n) {
        if (!reaches(job, job.targets[n])) continue;
        job.targets[n].done = true;
        hide_rings();
        Sprite* screw = job.targets[n].sprite;
        screw->set_opacity(Opacity::hammered);
        // A blow takes 0.8 seconds, a pause of 0.2 and two swings of 0.3, so the pictures change
        // at 0.8 and 1.6, as the blows end. The second change also shifts the screw to its final
        // spot. The hammer goes home at 1.7.
        screw->after(0.8, become(screw, screw_half_in), delay(0.8), become(screw, screw_in),
                     place(new_screws[n].driven_in));
        strike(screw, new_screws[n].striking_point, hammer_angle, raised_hammer_angle);
        settle(bench, hammering, 2.2, job.complete() ? bench_finished : hammer_offered);
    }
    // The last blows are still running here, so the times in finish_bench count from the moment
    // the hammer met the screw.
    if (job.complete()) finish_bench();
}

void Outdoor::finish_bench() {
    // Changed while the view is still open, so the small bench is already mended when the view
    // closes at 4 seconds.
    bench.small->set_picture("outdoor_small_fix_bench.png");
    withdraw_hammer_after(3);
    close_view_after(4, bench);
    // These came from the tray and are no part of the view, so they shrink beside it.
    for (Sprite* piece : {new_plank.use, new_screw[0].use, new_screw[1].use, new_screw[2].use}) {
        piece->after(4, together(scale_to(0.5, 0, Ease::back_in), move_to(0.5, screen_centre, Ease::back_in)));
    }
    unlock_next(trampoline, {723.831116, 337.200287}, 4.5);
}

} // namespace cuddleton
