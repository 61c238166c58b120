// Juice and cake slide in ready to serve, and are gone in one go.
#include "activities/feeding/baby_eating_view.h"

namespace cuddleton {

namespace {

// Runs the two dishes that are served whole. A tap on the icon goes through order_dish, which
// opens the feed step when the slide is over; the dish can then be picked, carried to the asker's
// face box and consumed. Timers then send it back off the screen and call the seat's after_turn.
// Dropped too early, it glides back to its spot and the hint is shown again. The asker must be set
// before the icon can be tapped.
constexpr Point glass_parking{1500, 210};
constexpr Point plate_parking{1500, 220};

} // namespace

void BabyEatingView::add_juice_and_cake() {
    preload({"juice_ani_2.png", "juice_ani_3.png", "plate.png"});
    juice_glass = add_sprite("juice_ani_1.png", glass_parking);
    cake_plate = add_sprite("cake_ani_1.png", plate_parking);
    cake_piece = add_sprite("eating_piece.png", plate_parking);
}

/// The tap on the icon of a food that takes a second to slide in.
void BabyEatingView::order_dish(Wish food, DishStep& step, Hint hint) {
    press_icon(food);
    // Leaving tap_icon at once makes a second tap during the slide do nothing.
    step = DishStep::sliding_in;
    // The step is changed through a reference after this method has returned, so it must be a
    // field of the view, not a local.
    after(1.0, stepping(step, DishStep::feed), hinting(hint));
}

void BabyEatingView::reset_juice() {
    // Drinking leaves the glass on its last picture, so the full one has to be put back.
    juice_glass->set_picture("juice_ani_1.png");
    juice_glass->set_opacity(Opacity::ready);
}

void BabyEatingView::tap_juice_icon() {
    if (juice_step != DishStep::tap_icon || !touched(icon[Wish::juice])) return;
    const Seat& seat = asker[Wish::juice]->seat;
    order_dish(Wish::juice, juice_step, seat.juice_hint);
    juice_glass->run(arriving(move_to(1.0, seat.glass_spot)));
}

void BabyEatingView::pick_juice() {
    if (juice_step != DishStep::feed || !touched_while_ready(juice_glass)) return;
    pick_up_with_loop(juice_glass, suck_sound, "baby_suck_milk.mp3");
}

void BabyEatingView::drag_juice() {
    if (!is_held(juice_glass) || !carried_to(juice_glass, asker[Wish::juice]->face_box)) return;
    const Seat& seat = asker[Wish::juice]->seat;
    juice_glass->set_opacity(Opacity::used);
    juice_glass->set_position(seat.drinking_point);
    suck_sound.resume();
    // Three pictures of one second each, then a second for the way out: four in all, which is when
    // after_turn runs.
    juice_glass->run(animate({"juice_ani_1.png", "juice_ani_2.png", "juice_ani_3.png"}, 1.0),
                     returning_to(1.0, glass_parking));
    after(3.0, suck_sound.stopping(), sparkling("newParticles_3.plist", seat.face, 0.7f));
    praise_after(3.5);
    schedule_once(seat.after_turn, 4.0);
}

void BabyEatingView::release_juice() {
    if (!is_held(juice_glass)) return;
    const Seat& seat = asker[Wish::juice]->seat;
    suck_sound.stop();
    glide_home(juice_glass, juice_glass, seat.glass_spot, hinting(seat.juice_hint));
}

void BabyEatingView::reset_cake() {
    cake_plate->set_picture("cake_ani_1.png");
    cake_plate->set_opacity(Opacity::ready);
    cake_piece->set_visible(false);
    // Eating shrinks the piece to nothing; without this the next one would be invisible. Its
    // position needs no reset, as pick_cake sets it.
    cake_piece->set_scale(1);
}

void BabyEatingView::tap_cake_icon() {
    if (cake_step != DishStep::tap_icon || !touched(icon[Wish::cake])) return;
    const Seat& seat = asker[Wish::cake]->seat;
    order_dish(Wish::cake, cake_step, seat.cake_hint);
    cake_plate->run(arriving(move_to(1.0, seat.plate_spot)));
}

void BabyEatingView::pick_cake() {
    if (cake_step != DishStep::feed || !touched_while_ready(cake_plate)) return;
    pick_up_with_loop(cake_plate, eating_sound, "eating.mp3");
    // The plate stays on the table and bears the held mark, while the piece starts from the
    // finger.
    cake_piece->set_position(touch_point);
    cake_piece->set_visible(true);
    cake_plate->set_picture("plate.png");
}

void BabyEatingView::drag_cake() {
    if (!is_held(cake_plate) || !carried_to(cake_piece, asker[Wish::cake]->face_box)) return;
    const Seat& seat = asker[Wish::cake]->seat;
    cake_plate->set_opacity(Opacity::used);
    set_mood(seat.who, Mood::crying);
    cake_piece->set_position(seat.cake_eating_point);
    cake_piece->run(scale_to(2.0, 0));
    eating_sound.resume();
    after(1.0, eating_sound.stopping());
    after(2.0, feeling(seat.who, Mood::normal), sparkling("newParticles_3.plist", seat.face, 0.7f));
    praise_after(3.0);
    // Keeps the height of the seat's plate spot, so that the plate leaves level: for the girl to x
    // 1500, y 207.6.
    cake_plate->after(3.0, returning_to(1.0, {plate_parking.x, seat.plate_spot.y}));
    schedule_once(seat.after_turn, 4.0);
}

void BabyEatingView::release_cake() {
    if (!is_held(cake_plate)) return;
    const Seat& seat = asker[Wish::cake]->seat;
    eating_sound.stop();
    // Two sprites, because the plate is the one marked as held but the piece is the one that has
    // moved.
    glide_home(cake_plate, cake_piece, seat.plate_spot, hinting(seat.cake_hint));
    // pick_cake left the plate empty, so the whole cake must return after a missed drop.
    after(0.5, [this] { cake_plate->set_picture("cake_ani_1.png"); });
}

} // namespace cuddleton
