// The see-saw, mended in the main view: the plank goes on to its stand, two nails go in, and the hammer drives them
// home.
#include "activities/playground/outdoor.h"

namespace cuddleton {

namespace {

// The order matters: a held step has to be one more than its offered step, as in nails_offered 2
// and nail_held 3, and plank_offered has to equal `available`, because the see-saw has no view to
// open and starts from that step.
enum SeesawStep {
    plank_offered = 0,
    plank_held,
    nails_offered,
    nail_held,
    nail_going_in,
    hammer_offered,
    hammer_held,
    hammering,
    seesaw_finished,
};

// The hammer's working end lies 150 to the left of the finger, which is why a striking point is
// about 153 to the right of its hole: 406.5 against 253.3.
struct NailPlaces {
    Point home;
    Point hole;
    Point striking_point;
};

constexpr std::array<NailPlaces, 2> nail_places{{
    {{127.098465, 91.200226}, {253.295685, 285.60025}, {406.535187, 301.200256}},
    {{70.3097, 51.600166}, {312.788666, 284.400299}, {466.028168, 301.200256}},
}};

constexpr Point plank_home{649.915527, 210.000259};

} // namespace

void Outdoor::add_seesaw() {
    preload("outdoor_nail_ani_2.png");
    seesaw_back_part = add_sprite("outdoor_shisaw_part_back.png", {278.535126, 292.800262});
    seesaw_fixed = add_hidden_sprite("outdoor_shisaw_mid_fix.png", {283.943573, 303.600281});
    seesaw_front_part = add_sprite("outdoor_shisaw_part.png", {278.535126, 265.200256});
    seesaw_broken = TrayTool(add_sprite("outdoor_shisaw_mid_down.png", plank_home), plank_home);
    // The tools come before the plan, since the plan copies the ring and nail sprite pointers into
    // its targets.
    add_seesaw_tools();
    plan_seesaw();
}

// They lie below the other objects' views, which cover them.
void Outdoor::add_seesaw_tools() {
    for (std::size_t k = 0; k < nail.size(); ++k) {
        nail[k] = add_tray_tool("outdoor_nail_thmb.png", nail_places[k].home, 500, view_z);
    }
    for (std::size_t k = 0; k < nail.size(); ++k) {
        // The 2 is the ring's spin time in seconds, not a z-order, which stays at view_z.
        nail_ring[k] = add_ring(nail_places[k].hole + Point{-10, -10}, 0.5f, 2);
    }
    for (Tool& each : nail) each.add_use("outdoor_nail_ani_1.png", each.thumb_home);

    hammer = add_tray_tool("outdoor_hammer_thmb.png", {116.28154, 93.600182}, 500, view_z);
    hammer.add_use("outdoor_hammer_use.png", {130.704086, 93.600182}, Point{130 - 500, 284.845215});
    hammer.use->set_anchor({0.9, 0.3});
    hammer.thumb_exit = hammer.thumb_home + Point{-300, 0};
}

void Outdoor::plan_seesaw() {
    seesaw.jobs.push_back({.pick_step = plank_offered,
                           .tool = &seesaw_broken,
                           .hint = {{575.098572, 182.400208}, {214.535095, 290.400299}},
                           .probe_offset = Point{-40, -30},
                           .targets = {{seesaw_front_part}},
                           .on_drag = [this](Job& job) { place_seesaw_plank(job); }});
    // Both nails share one pick_step, so either can go first, but a nail's sole target is the ring
    // at its own hole: nail 0 does not fit hole 1.
    for (std::size_t k = 0; k < nail.size(); ++k) {
        seesaw.jobs.push_back({.pick_step = nails_offered,
                               .tool = &nail[k],
                               .hint = {{73.915314, 74.400154}, {186.591446, 255.60025}},
                               .targets = {{nail_ring[k], nail_ring[k]}},
                               .on_drag = [this, k](Job& job) { place_nail(job, nail_places[k].hole); }});
    }
    seesaw.jobs.push_back({.pick_step = hammer_offered,
                           .tool = &hammer,
                           .hint = {{74.816734, 61.200218}, {202.816772, 283.200256}},
                           .probe_offset = Point{-150, 10},
                           .targets = {{nail[0].use}, {nail[1].use}},
                           .on_drag = [this](Job& job) { hammer_nails(job); }});
}

// The carried plank is not moved into place but hidden, and seesaw_fixed is shown instead, so it
// need not be held exactly over the stand. The step leaves plank_held at once; the nails are
// offered after 0.5 s.
void Outdoor::place_seesaw_plank(Job& job) {
    if (!reaches(job, job.targets.front())) return;
    seesaw_broken.use->set_visible(false);
    seesaw_fixed->set_visible(true);
    run([this] { setParticlesPos(274.929474f, 278.400299f); });
    praise_after(0.1);
    offer_after(0.5, seesaw, nails_offered);
    seesaw.step = nails_offered;
}

void Outdoor::place_nail(Job& job, Point hole) {
    Target& own_ring = job.targets.front();
    if (!reaches(job, own_ring)) return;
    own_ring.done = true;
    hide_rings();
    job.tool->use->run(settling_into(hole));
    settle(seesaw, nail_going_in, 0.5, nails_offered);
    unlock_after(0.6);
    // The first nail makes the count 1 and ends here, with settle bringing back nails_offered for
    // the other; the second makes it 2 and goes on to the hammer.
    if (++nails_placed < std::ssize(nail)) return;

    send_tray_away_after(1.0);
    offer_after(2.0, seesaw, hammer_offered);
    // Has to come after the 0.5 s of settle, which sets the step back to nails_offered and would
    // otherwise undo this.
    after(3.0, stepping<int>(seesaw.step, hammer_offered));
}

void Outdoor::hammer_nails(Job& job) {
    probe->set_scale(0.7f); // and so it stays, for every later tool
    bool struck = false;
    for (std::size_t k = 0; k < job.targets.size(); ++k) {
        Target& target = job.targets[k];
        if (!reaches(job, target)) continue;
        target.done = struck = true;
        target.sprite->set_opacity(Opacity::done);
        target.sprite->after(1.6, [sprite = target.sprite] { sprite->set_picture("outdoor_nail_ani_2.png"); });
        strike(target.sprite, nail_places[k].striking_point, 0, 30);
    }
    // After the last nail the hammer must not be offered here again: from now on it belongs to the bench.
    if (job.complete()) return finish_seesaw();
    if (struck) settle(seesaw, hammering, 2.2, hammer_offered);
}

// The times hang together: the hammer leaves at 3.5 s, the show runs from 4 to 11 s while the
// still sprites are hidden (4 + 7), the cheering stops at 10.7 s, and at 11 s the hand points at
// the slider.
void Outdoor::finish_seesaw() {
    seesaw.step = seesaw_finished;
    withdraw_hammer_after(3.5);
    make_way_for_show({seesaw_fixed, seesaw_back_part, seesaw_front_part}, 4, 7);
    playground_skeleton->set_scale(0.8f); // and so it stays, for every later show
    show_babies_after(4, "shisaw_ani", {221.746353, 49.200207});
    end_show_after(11, skeleton_home);
    cheer_after(4, 6.7);
    unlock_next(slider, {78.422386, 499.200348}, 11);
}

} // namespace cuddleton
