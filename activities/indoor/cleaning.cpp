// The first game: ten pieces of rubbish go into a bin that rises from below the floor.
#include "activities/indoor/indoor_play.h"

namespace cuddleton {

namespace {

// Drags pieces of rubbish into a bin, with garbage holding the pieces and clean_step deciding
// which touches count. A touch that finds a piece goes from pick to drag; from there either the
// piece goes in, through landing back to pick, or the finger lifts and release_garbage returns to
// pick. Once all_binned() holds, finish_cleaning sends the bin away and makes the colouring game
// available. Between touches a timer pulses the remaining pieces.
constexpr Point bin_spot{221.746353, 147.600204};
constexpr DragHint rubbish_to_bin{{892.394531, 205.200272}, {270.422455, 198.000244}};

} // namespace

void indoor_play::add_cleaning() {
    garbage.emplace(*this, Rubbish::Layout{.pictures = "indoor_garbeg_%d.png",
                                           .homes = {{474.140808, 166.800217},
                                                     {910.422729, 406.800323},
                                                     {858.140991, 315.600281},
                                                     {432.676056, 60.000191},
                                                     {201.915375, 514.800354},
                                                     {966.310059, 289.200256},
                                                     {612.957825, 187.200256},
                                                     {833.802917, 214.800232},
                                                     {531.830994, 300.000305},
                                                     {639.098633, 69.600182}},
                                           .bin = bin_spot + below_the_floor,
                                           .mouth = {219.04213, 229.200272},
                                           .bottom = {218.140732, 85.200218}});
}

void indoor_play::tap_cleaning() {
    if (clean_step == CleanStep::available && icon_tapped(cleaning_icon)) open_cleaning();
    if (clean_step == CleanStep::pick) pick_garbage();
}

void indoor_play::open_cleaning() {
    open_game(cleaning_icon, 0.9);
    drag_hint_after(0.8, rubbish_to_bin);
    for (Sprite* half : {garbage->back_bin, garbage->front_bin}) half->after(0.2, move_to(0.5, bin_spot));
    clean_step = CleanStep::pick;
}

void indoor_play::pick_garbage() {
    if (!garbage->pick(touch_point)) return;
    hide_hint();
    // A hint still on its way might come to point at a piece that is in the bin by then.
    unschedule(&indoor_play::callhandpointer);
    // The pulse set by the last drop or release must not start while a piece is being dragged.
    unschedule(&indoor_play::table_object_scalling);
    clean_step = CleanStep::drag;
}

void indoor_play::drag_garbage() {
    // What follows runs once for a piece, on the move that brings it in; until then each move ends
    // here.
    if (!garbage->drag(touch_point)) return;
    schedule_once(&indoor_play::table_object_scalling, 3.0);
    unlock_after(1.0);
    praise_after(0.8);
    // Leaving drag at once shuts out the rest of this touch: further moves and the lifting finger
    // no longer reach drag_garbage or release_garbage.
    clean_step = CleanStep::landing;
    after(0.8, [this] { clean_step = garbage->all_binned() ? CleanStep::done : CleanStep::pick; });
    if (garbage->all_binned()) finish_cleaning();
}

void indoor_play::release_garbage() {
    hide_hint();
    // Asked before the piece is let go: the hint returns only while garbage_count() is still 0.
    if (garbage->garbage_count() == 0) drag_hint_after(0.5, rubbish_to_bin);
    garbage->release();
    schedule_once(&indoor_play::table_object_scalling, 3.0);
    unlock_after(0.6);
    clean_step = CleanStep::pick;
}

void indoor_play::finish_cleaning() {
    icons[cleaning_icon]->set_opacity(Opacity::finished);
    garbage->send_bin_away_after(0.5, below_the_floor);
    // The icon does not open its game yet, as general_lock stays set until the 2.1 seconds of
    // hand_over have passed.
    colour_step = ColourStep::available;
    hand_over({.claps_after = 0, .next_hint = {127.098465, 523.200378}, .hint_after = 2.0, .opens_after = 2.1});
}

void indoor_play::table_object_scalling() {
    garbage->pulse_remaining(1, 1.1f);
}

} // namespace cuddleton
