// Three shovelfuls from the sand pile fill the box. Each takes two drags: to the pile, and from there to the box.
#include "activities/sandcastle/sandcastle.h"

namespace cuddleton {

namespace {

// Also the number of the last heap picture: tip_into_box() names the picture by sand_count, so a
// fourth shovelful would ask for castel_box_sand_ani_4.png.
constexpr int shovelfuls = 3;

constexpr Point off_the_tray{-300, 0};
constexpr Point shovel_on_pile{728.338135, 266.400269};
constexpr Point shovel_over_box{740.957886, 436.800323};
constexpr Point shovel_blade{-150, -80}; ///< from the finger

constexpr DragHint shovel_to_pile{{62.197014, 56.400143}, {506.591553, 164.400192}};
constexpr DragHint pile_to_box{{556.169006, 192.000244}, {513.802795, 330.000305}};

} // namespace

void puppy_surgery::add_shovel() {
    preload({"castel_box_sand_ani_2.png", "castel_box_sand_ani_3.png"});
    shovel = add_tray_tool("castel_showel_thnb.png", {125.295639, 62.400146}, 500, 3);
    shovel.add_use("castel_showel_use.png", {201.915375, 122.400177});
    shovel.thumb_exit = shovel.thumb_home + off_the_tray;
    // Held near its upper right corner, the picture hangs down and to the left of the finger, the
    // way shovel_blade points.
    shovel.use->set_anchor({0.9, 0.8});
    // The sand belongs to the shovel's picture, so it travels and tilts with it; scoop() shows it
    // and tip_into_box() hides it.
    sand_on_shovel = add_sprite_to(shovel.use, "castel_showel_sand.png", {56.78857, 48.000198});
    sand_on_shovel->set_visible(false);

    sand_pile_target = add_probe({567.887329, 168.000214}, 1, 3);
    box_target = add_probe({566.985962, 346.800293}, 1, 3);
    for (Sprite* target : {sand_pile_target, box_target}) target->set_scale(3, 2);
}

// The step changes at once, but the tray and shovel arrive from 2.5 and the hint comes at 3.5, so
// input is unlocked last, at 3.6.
void puppy_surgery::bring_shovel() {
    drag_hint_after(3.5, shovel_to_pile);
    shovel_step = ShovelStep::pick_shovel;
    bring_tray_after(2.5);
    shovel.arrive_after(2.5);
    unlock_after(3.6);
}

void puppy_surgery::pick_shovel() {
    if (!touched(shovel.thumb)) return;
    pick_up();
    shovel.take();
    shovel_step = ShovelStep::empty_in_hand;
}

void puppy_surgery::pick_loaded_shovel() {
    // The shovel on the pile is already the picture in use, so that is what must be touched, and
    // take() is not needed again.
    if (!touched(shovel.use)) return;
    pick_up();
    shovel_step = ShovelStep::loaded_in_hand;
}

/// The shovel follows the finger; true if its blade has reached the target.
bool puppy_surgery::carry_shovel_to(const Sprite* target) {
    shovel.use->set_position(touch_point);
    // The blade, not the finger, has to reach the target: a touch at (700, 250) puts the probe at
    // (550, 170). It must be moved before the test below.
    probe->set_position(touch_point + shovel_blade);
    return probe->intersects(target);
}

// The two turns last 1.0 together. The sand appears at 0.6, just after the shovel has tilted
// furthest, and input returns at 1.1, when it is level again.
void puppy_surgery::scoop() {
    drag_hint_after(1.0, pile_to_box);
    shovel.use->set_position(shovel_on_pile);
    shovel.use->run(rotate_to(0.5, -20), rotate_to(0.5, 0));
    sand_on_shovel->after(0.6, show());
    after(0.7, sound("garden_shovel_hit_after_covering_sand.mp3"));
    unlock_after(1.1);
    praise_after(1.0);
    shovel_step = ShovelStep::resting_on_pile;
}

void puppy_surgery::tip_into_box() {
    // The count rises first, so the first tip shows picture 1. The name is captured by value
    // because the callback runs after this method has returned.
    const std::string heap = numbered("castel_box_sand_ani_%d.png", ++sand_count);
    sand_in_box->after(0.5, show(), [this, heap] { sand_in_box->set_picture(heap); });
    sand_on_shovel->after(0.5, hide());
    after(0.7, sound("hitting_mud1.mp3"));
    shovel.use->set_position(shovel_over_box);
    shovel.use->run(rotate_to(0.5, -10), rotate_to(0.5, 0));
    shovel.go_home_after(1.0);
    praise_after(1.0);
    unlock_after(1.6);

    // Counts 1 and 2 send the child back to the tray for the shovel; count 3 ends the task and
    // gives no new hint.
    if (sand_count == shovelfuls) return finish_filling();
    drag_hint_after(1.5, shovel_to_pile);
    shovel_step = ShovelStep::pick_shovel;
}

void puppy_surgery::release_empty_shovel() {
    remind(shovel_to_pile);
    let_go();
    shovel.go_home_after(0);
    shovel_step = ShovelStep::pick_shovel;
}

// The sand is kept: the shovel glides back to the pile instead of the tray, and the next pick
// takes it up still loaded.
void puppy_surgery::release_loaded_shovel() {
    remind(pile_to_box);
    let_go();
    shovel.use->run(glide_to(0.5, shovel_on_pile));
    shovel_step = ShovelStep::resting_on_pile;
}

// The last tip has already sent the shovel home at 1.0, so it leaves at 2.0 with the tray. The
// glide ends at 2.5, just before the castle choice at 2.6. No touch handler answers to box_full.
void puppy_surgery::finish_filling() {
    hide_hint();
    send_tray_away_after(2.0);
    shovel.leave_after(2.0);
    shovel.use->after(2.0, glide_to(0.5, shovel.use_home + off_the_tray));
    schedule_once(&puppy_surgery::casel_selection, 2.6);
    shovel_step = ShovelStep::box_full;
}

} // namespace cuddleton
