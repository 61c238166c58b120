// Five pieces of garbage go into the bin.
#include "activities/sandcastle/sandcastle.h"

namespace cuddleton {

namespace {

// Carries the garbage from the yard to the bin, leaving it to Rubbish to decide what is picked,
// what has landed and when all is binned. The methods here move yard_step along from picking to
// holding to landing, and keep the reminder pulse from running while a piece is held. When the
// last piece is in, finish_garbage() sends the bin away and brings the shears.
constexpr DragHint garbage_to_bin{{718.422607, 205.200272}, {58.591396, 195.60022}};

} // namespace

void puppy_surgery::add_garbage() {
    rubbish.emplace(*this, Rubbish::Layout{.pictures = "castel_garbeg_%d.png",
                                           .homes = {{707.605713, 78.000183},
                                                     {774.309998, 231.60025},
                                                     {488.563385, 170.400192},
                                                     {271.323853, 279.60025},
                                                     {965.40863, 186.000229}},
                                           .bin = {111.774506, 146.400177},
                                           .mouth = {111.774506, 250.800247},
                                           .bottom = {111.774506, 76.800156}});
}

void puppy_surgery::begin_garbage() {
    drag_hint_after(0.1, garbage_to_bin);
}

void puppy_surgery::pick_garbage() {
    if (!rubbish->pick(touch_point)) return;
    hide_hint();
    // Cancels the waiting pulse, so that it cannot rescale a piece in the hand. Landing and
    // release both book it again.
    unschedule(&puppy_surgery::table_object_scalling);
    yard_step = YardStep::garbage_in_hand;
}

void puppy_surgery::drag_garbage() {
    // As long as this is false the piece is still in hand, and nothing else may change.
    if (!rubbish->drag(touch_point)) return;
    schedule_once(&puppy_surgery::table_object_scalling, 3.0);
    unlock_after(1.0);
    praise_after(0.8);
    after(0.8, stepping(yard_step, YardStep::pick_garbage));
    yard_step = YardStep::garbage_landing;
    // Must stay below the step change booked above, since bring_shears() books its own for the
    // same 0.8 and has to have the last word.
    if (rubbish->all_binned()) finish_garbage();
}

void puppy_surgery::release_garbage() {
    remind(garbage_to_bin, rubbish->garbage_count() == 0);
    rubbish->release();
    schedule_once(&puppy_surgery::table_object_scalling, 3.0);
    unlock_after(0.6);
    yard_step = YardStep::pick_garbage;
}

void puppy_surgery::finish_garbage() {
    rubbish->send_bin_away_after(1.0, {-1000, 0});
    bring_shears();
}

void puppy_surgery::table_object_scalling() {
    rubbish->pulse_remaining(0.9f, 1);
}

} // namespace cuddleton
