// The scene as a whole: what it is built of, and which task hears a touch.
#include "activities/sandcastle/sandcastle.h"

namespace cuddleton {

// The yard task comes first: yard_step begins at pick_garbage, while the nail, shovel, castle and
// ornament steps begin locked. The tools of the later tasks are already built here and wait to be
// brought in.
puppy_surgery::puppy_surgery() : PlayActivity(7) {
    add_sprite("castel_bg.png", screen_centre);
    add_grass();
    add_garbage();
    tray = add_sprite("tray.png", tray_home + Point{-300, 0});
    add_shears();
    add_boards();
    add_nails();
    add_hammer();
    add_shovel();
    add_castles();
    add_ornaments();

    add_level_and_more_buttons({866.310059, 642.000427}, {966.310059, 642.000427}, 20);
    add_next_button({966.310059, 70.800171}, 20);
    add_icon_ad({749, 616});
    probe = add_probe({649.915527, 210.000259}, 1, 50);
    add_hint_hand();
    begin_garbage();
}

// The tests have no else between them, so a step changed by one handler is seen by the tests below
// it. pick_shovel() moves on to empty_in_hand, which the next test does not match.
void puppy_surgery::on_pick() {
    if (yard_step == YardStep::pick_garbage) pick_garbage();
    if (yard_step == YardStep::pick_shears) pick_shears();
    if (yard_step == YardStep::pick_board) pick_board();
    if (nail_step == NailStep::pick_nail) pick_nail();
    if (nail_step == NailStep::pick_hammer) pick_hammer();
    if (shovel_step == ShovelStep::pick_shovel) pick_shovel();
    if (shovel_step == ShovelStep::resting_on_pile) pick_loaded_shovel();
    for (Castle& castle : castles) {
        // A castle can be chosen only while the popup stands at full scale. The popup is read on
        // each pick, whatever the step, so it must exist before the first touch.
        if (choice_popup->scale() == 1 && touched_while_ready(castle.thumbnail)) choose(castle);
    }
    for (Castle& castle : castles) pick_mould(castle);
    if (ornament_step == OrnamentStep::pick) pick_ornament();
}

void puppy_surgery::on_touch_moved() {
    if (yard_step == YardStep::garbage_in_hand) drag_garbage();
    if (yard_step == YardStep::trimming) drag_shears();
    if (yard_step == YardStep::board_in_hand) drag_board();
    if (nail_step == NailStep::nail_in_hand) drag_nail();
    if (nail_step == NailStep::hammer_in_hand) drag_hammer();
    // carry_shovel_to() also moves the shovel, so the step test must come first to keep a resting
    // one still. Reaching the target changes the step, which ends the drag under the same finger.
    if (shovel_step == ShovelStep::empty_in_hand && carry_shovel_to(sand_pile_target)) scoop();
    if (shovel_step == ShovelStep::loaded_in_hand && carry_shovel_to(box_target)) tip_into_box();
    for (Castle& castle : castles) drag_mould(castle);
    if (ornament_step == OrnamentStep::in_hand) held_ornament->set_position(touch_point);
}

// After scoop() or tip_into_box() the step has already moved on, so lifting the finger then
// releases no shovel.
void puppy_surgery::on_touch_ended() {
    if (yard_step == YardStep::board_in_hand) release_board();
    if (yard_step == YardStep::trimming) release_shears();
    if (yard_step == YardStep::garbage_in_hand) release_garbage();
    if (nail_step == NailStep::hammer_in_hand) release_hammer();
    if (nail_step == NailStep::nail_in_hand) release_nail();
    if (shovel_step == ShovelStep::loaded_in_hand) release_loaded_shovel();
    if (shovel_step == ShovelStep::empty_in_hand) release_empty_shovel();
    for (Castle& castle : castles) release_mould(castle);
    if (ornament_step == OrnamentStep::in_hand) release_ornament();
}

void puppy_surgery::end_particle() {
    celebrate(0.7f, 0.8f);
}

} // namespace cuddleton
