// A nail is set in each corner of the box, and the hammer drives them in.
#include "activities/sandcastle/sandcastle.h"

namespace cuddleton {

namespace {

/// The hammer is held by the end of its handle, with its head towards the nail.
struct Grip {
    // A fraction of the picture's size, and the point that is both placed and turned about: 0.9
    // lies near the right end and 0.1 near the left.
    Point anchor;
    bool mirrored;
    float swing;
};
// The two grips mirror each other: 0.9 becomes 1 - 0.9 = 0.1, the picture is flipped and the swing
// changes sign. Change one and the other must follow.
constexpr Grip head_to_the_left{{0.9, 0.3}, false, 30};
constexpr Grip head_to_the_right{{0.1, 0.3}, true, -30};

// Belongs to the element of corners with the same index, so the two lists must keep the same order
// and length.
struct CornerPlan {
    Point on_tray;
    // The target the held nail has to touch, while hole below is where it comes to rest.
    Point ring;
    Point hole;
    // Where the hammer's anchor goes for the blow, not its head. At the back left it is 154.1 to
    // the right of the hole, so that the head can reach back to the nail.
    Point strike_point;
    Grip grip;
};

// Clockwise from the back left.
// clang-format off
constexpr CornerPlan corner_plans[] = {
    {{177.577332, 92.400154}, {301.971771, 441.600342}, {309.183044, 454.800323}, {463.323914, 469.200317}, head_to_the_left},
    {{157.746307, 45.600182}, {875.2677, 444.000336},   {881.577637, 454.800323}, {735.549438, 469.200317}, head_to_the_right},
    {{101.858994, 98.400154}, {984.338196, 268.800262}, {994.253723, 284.400299}, {845.521301, 303.600281}, head_to_the_right},
    {{89.239273, 46.800152},  {210.028046, 267.600281}, {219.04213, 282.000275},  {374.084442, 294.000275}, head_to_the_left},
};
// clang-format on
constexpr std::size_t strike_order[] = {0, 3, 1, 2};

constexpr Point hammer_head{-150, 10}; ///< from the finger

constexpr DragHint nail_to_ring{{127.098465, 76.800156}, {239.774551, 412.800323}};
constexpr DragHint hammer_to_nail{{62.197014, 50.40013}, {242.478775, 411.600342}};

} // namespace

void puppy_surgery::add_nails() {
    // Shown when strike() has driven a nail in, so it is loaded ahead.
    preload("castel_nail_use_2.png");
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].nail = add_tray_tool("castel_nail_thmb.png", corner_plans[i].on_tray, 200);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].ring = add_spinning_ring("white_ring.png", corner_plans[i].ring, 0.7f, 2.0);
    }
    for (Corner& corner : corners) {
        const Point home = corner.nail.thumb_home;
        corner.nail.add_use("castel_nail_use_1.png", home, home + Point{-500, 0});
    }
}

void puppy_surgery::add_hammer() {
    hammer = add_tray_tool("castel_hammer_thmb.png", {116.28154, 93.600182}, 500, 3);
    hammer.add_use("castel_hammer_use.png", {130.704086, 93.600182}, Point{130 - 500, 284.845215});
    // Starts with the left-hand grip. strike() changes it to suit the corner, and the hammer then
    // keeps that grip until the next blow.
    hammer.use->set_anchor(head_to_the_left.anchor);
    hammer.thumb_exit = hammer.thumb_home + Point{-300, 0};
}

void puppy_surgery::bring_nails() {
    drag_hint_after(2.0, nail_to_ring);
    bring_tray_after(1.0);
    for (const Corner& corner : corners) corner.nail.thumb->after(1.0, glide_to(1.0, corner.nail.thumb_home));
    lock_for(2.1);
    nail_step = NailStep::pick_nail;
}

void puppy_surgery::pick_nail() {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        if (!touched_while_ready(corner.nail.thumb)) continue;
        pick_up();
        // Remembered for drag_nail() and release_nail(), which have no other way to tell which
        // nail is in hand.
        picked_nail = i;
        corner.nail.take();
        corner.nail.thumb->set_opacity(Opacity::held);
        // One ring alone is shown, so each nail fits just its own corner.
        corner.ring->set_visible(true);
        nail_step = NailStep::nail_in_hand;
        return;
    }
}

void puppy_surgery::drag_nail() {
    const Corner& corner = corners[picked_nail];
    corner.nail.use->set_position(touch_point);
    if (!corner.nail.use->intersects(corner.ring)) return;

    hide_hint();
    corner.ring->set_visible(false);
    corner.nail.use->run(settling_into(corner_plans[picked_nail].hole));
    // Done means it cannot be picked again. The nail in use keeps its own opacity, which
    // drag_hammer() looks at later.
    corner.nail.thumb->set_opacity(Opacity::done);
    after(0.5, stepping(nail_step, NailStep::pick_nail));
    unlock_after(0.6);
    nail_step = NailStep::nail_settling;
    // On the fourth nail, bring_hammer() books pick_hammer for 3.0, well after the return to
    // pick_nail at 0.5. In between there is nothing to pick, as all four thumbnails are done.
    if (++nail_count == corners.size()) bring_hammer();
}

void puppy_surgery::release_nail() {
    const Corner& corner = corners[picked_nail];
    let_go();
    remind(nail_to_ring, nail_count == 0);
    corner.ring->set_visible(false);
    corner.nail.go_home_after(0);
    // Undoes the held state from pick_nail(), without which the nail could not be taken again.
    corner.nail.thumb->set_opacity(Opacity::ready);
    nail_step = NailStep::pick_nail;
}

void puppy_surgery::bring_hammer() {
    drag_hint_after(3.0, hammer_to_nail);
    after(3.0, stepping(nail_step, NailStep::pick_hammer));
    // The nails' tray leaves at 1.0 and comes back at 2.0 together with the hammer.
    send_tray_away_after(1.0);
    bring_tray_after(2.0);
    hammer.arrive_after(2.0);
    unlock_after(3.1);
}

void puppy_surgery::pick_hammer() {
    if (!touched(hammer.thumb)) return;
    pick_up();
    hammer.take();
    nail_step = NailStep::hammer_in_hand;
}

void puppy_surgery::drag_hammer() {
    hammer.use->set_position(touch_point);
    // Any part of the hammer strikes. The probe only goes along, and keeps this size for the shovel.
    probe->set_position(touch_point + hammer_head);
    probe->set_scale(0.7f);
    // The left corners are tried before the right ones. strike() marks the nail as done, so the
    // test for ready lets each nail be struck once.
    for (const std::size_t corner : strike_order) {
        const Sprite* nail = corners[corner].nail.use;
        if (hammer.use->intersects(nail) && nail->opacity() == Opacity::ready) strike(corner);
    }
    if (hammer_count == corners.size()) finish_hammering();
}

/// The hammer swings by itself and is then in hand again, whether or not the finger has stayed down.
void puppy_surgery::strike(std::size_t corner) {
    const CornerPlan& plan = corner_plans[corner];
    Sprite* nail = corners[corner].nail.use;
    hide_hint();
    ++hammer_count;
    nail->set_opacity(Opacity::done);

    // Anchor and flip belong before the position, which is meant for the end of the handle on the
    // new side.
    hammer.use->set_anchor(plan.grip.anchor);
    hammer.use->set_flipped_x(plan.grip.mirrored);
    hammer.use->set_position(plan.strike_point);
    // A wait of 0.2 and two turns of 0.3 end at 0.8. Sound, burst and the driven nail's picture
    // all come then, and the hammer is in hand again at 0.9.
    hammer.use->after(0.2, rotate_to(0.3, plan.grip.swing), rotate_to(0.3, 0));

    finish_burst_after(0.8, nail->position());
    after(0.8, sound("hammer.mp3"), [nail] { nail->set_picture("castel_nail_use_2.png"); });

    after(0.9, stepping(nail_step, NailStep::hammer_in_hand));
    nail_step = NailStep::striking;
}

void puppy_surgery::release_hammer() {
    remind(hammer_to_nail, hammer_count == 0);
    let_go();
    hammer.go_home_after(0);
    nail_step = NailStep::pick_hammer;
}

void puppy_surgery::finish_hammering() {
    // Replaces the striking step just set by strike(). Its booking of hammer_in_hand for 0.9 still
    // stands, so the change to over must be booked after it, for the same time, to have the last
    // word.
    nail_step = NailStep::last_strike;
    after(0.9, stepping(nail_step, NailStep::over));
    // Waits until the last swing has ended at 0.8. The way home takes until 1.5, when the hammer
    // is parked, and its thumbnail then leaves with the tray at 2.0.
    hammer.go_home_after(1.0);
    hammer.park_after(1.5);
    hammer.leave_after(2.0);
    send_tray_away_after(2.0);
    bring_shovel();
}

} // namespace cuddleton
