// The dining room, and the order in which its things answer a touch.
#include "activities/feeding/baby_eating_view.h"

namespace cuddleton {

// Lays out the dining scene and passes touches on to the foods, bibs and tissue. Two Seat tables
// hold what differs between the babies, so that the same methods serve both through baby.seat. The
// constructor builds the scene from back to front and schedules the opening wish. After that the
// three touch handlers offer a touch to one method after another, and the step fields decide which
// of them react. Designated initializers must keep the order in which Seat declares its fields.
const BabyEatingView::Seat BabyEatingView::girl_seat{
    .who = Who::girl,
    .face = {311.887268, 403.200317},
    .mouth = {310.985809, 391.200287},
    .chest = {313.690094, 327.600311},
    .bubble = {135, 635},
    .bib_home = {309.183044, 213.600235},
    .bottle_spot = {283.943573, 219.600250},
    .glass_spot = {305, 210},
    .drinking_point = {315.492859, 345.600311},
    .plate_spot = {298.366119, 207.600235},
    .cake_eating_point = {312.788666, 387.600342},
    .bib_parking_offset = {-500, 0},
    .bowl_offset = {0, 0},
    .bib_picture = "gir_bib_use.png",
    .bib_wish_picture = "girl_bib.png",
    .bib_hint = Hint::bib_to_girl,
    .tissue_hint = Hint::tissue_to_girl,
    .juice_hint = Hint::juice_to_girl,
    .cake_hint = Hint::cake_to_girl,
    .food_hint = Hint::food_to_girl,
    .tissue_wish = &BabyEatingView::girltissuethink,
    .after_turn = &BabyEatingView::checkboyVariable,
};

// Bowls are placed by the girl's coordinates plus bowl_offset, so a piece at x 300 stands at 730
// for the boy. The turns part at after_turn: the girl's dish leads on to checkboyVariable, the
// boy's to popupcloseAll.
const BabyEatingView::Seat BabyEatingView::boy_seat{
    .who = Who::boy,
    .face = {724.732544, 394.800323},
    .mouth = {720.225464, 384.000336},
    .chest = {722.929626, 320.400299},
    .bubble = {875, 635},
    .bib_home = {722.028259, 213.600235},
    .bottle_spot = {739.154968, 231.600250},
    .glass_spot = {730, 210},
    .drinking_point = {728.338135, 337.200287},
    .plate_spot = {731.042358, 208.800232},
    .cake_eating_point = {723.831116, 380.400330},
    .bib_parking_offset = {500, 0},
    .bowl_offset = {430, 0},
    .bib_picture = "boy_bib_use.png",
    .bib_wish_picture = "t_boy_bib.png",
    .bib_hint = Hint::bib_to_boy,
    .tissue_hint = Hint::tissue_to_boy,
    .juice_hint = Hint::juice_to_boy,
    .cake_hint = Hint::cake_to_boy,
    .food_hint = Hint::food_to_boy,
    .tissue_wish = &BabyEatingView::boytissuethink,
    .after_turn = &BabyEatingView::popupcloseAll,
};

BabyEatingView::BabyEatingView() : NurseryActivity(2) {
    preload(
        {"newParticles_1.plist", "newParticles_3.plist", "newParticles_4.plist", "startBlink.plist", "success.plist"});

    // From the back of the picture to the front.
    background = add_sprite("eat_bg.png", screen_centre);
    // Before the table, so that it is drawn over the babies, their worn bibs and the dirt on their
    // mouths.
    seat_babies();
    table = add_sprite("eat_table.png", {496.676056, 148.800201 - 30});
    add_bubbles();
    add_toolbar();
    add_bibs();
    add_tissues();
    add_juice_and_cake();
    add_bowls();
    add_apple();
    add_milk();
    for (Baby* baby : {&girl, &boy}) {
        // One endless emitter per baby, shown and hidden again by eat_piece, instead of a new one
        // for each bite.
        baby->crumbs = add_particles("eating 2_sandwitch.plist", baby->seat.face, Particles::endless);
        baby->crumbs->set_visible(false);
    }
    add_hint_hand({248.788635, 230.400208});
    add_level_and_more_buttons({70, 450}, {70, 450 - 110}, 3);
    add_next_button({70, 450 + 110}, 3);
    next_button->run(pulse(0.5, 0.7f, 0.8f));
    add_icon_ad({950, 411});

    // The step fields start at not_wished or not_offered, so the icons ignore taps until a wish
    // has been made.
    schedule_once(&BabyEatingView::apronthink, 1.0);
}

void BabyEatingView::seat_babies() {
    add_babies({306.478821, 73.200211}, {716.619812, 66.000191});
    for (Baby* baby : {&girl, &boy}) {
        baby->mouth_dirt = add_sprite("eat_mouth_dirt.png", baby->seat.mouth);
        baby->mouth_dirt->set_opacity(Opacity::cleared);
        // Food counts as served when it is carried to this box, not to the baby's whole picture.
        baby->face_box = add_probe(baby->seat.face);
        // Though hidden, this also marks where drag_bib wants the bib to be brought.
        baby->bib_worn = add_hidden_sprite(baby->seat.bib_picture, baby->seat.chest);
    }
}

/// A kitchen worktop over the dimmed room, closed for now.
Layer* BabyEatingView::add_popup() {
    Layer* popup = add(std::make_unique<Layer>());
    add_sprite_to(popup, "eat_black_bg.png", screen_centre);
    add_sprite_to(popup, "eat_popup.png", screen_centre);
    // Scale 0 is the closed state. What is added to this layer opens and closes with it.
    popup->set_scale(0);
    return popup;
}

// Lasts one second; tap_milk_icon holds the jug back for that long.
Action BabyEatingView::popup_opening() {
    return with_sound("pop_up_open.mp3", scale_to(1.0, 1));
}

Action BabyEatingView::popup_closing() {
    return with_sound("pop_up_close.mp3", scale_to(0.5, 0));
}

void BabyEatingView::on_pick() {
    tap_bib_icon();
    pick_bib(girl, BibStep::bib_for_girl);
    pick_bib(boy, BibStep::bib_for_boy);
    tap_apple_icon();
    pick_knife_or_apple();
    // pick_piece does not look at the step itself, so without this check a piece could be picked
    // before the bowl is served.
    if (apple_step == AppleStep::feed) pick_piece(apple_bowl);
    tap_milk_icon();
    pick_milk_things();
    tap_tissue_icon();
    pick_tissue();
    // A tap here leaves juice_step at sliding_in, so pick_juice, called next for the same touch,
    // still refuses the glass.
    tap_juice_icon();
    pick_juice();
    tap_cake_icon();
    pick_cake();
    tap_bowl_icon(cookie_bowl, cookie_step);
    if (cookie_step == DishStep::feed) pick_piece(cookie_bowl);
    tap_bowl_icon(fruit_bowl, fruit_step);
    if (fruit_step == DishStep::feed) pick_piece(fruit_bowl);
}

void BabyEatingView::on_touch_moved() {
    drag_milk_things();
    drag_piece(apple_bowl);
    drag_cut_apple();
    drag_knife();
    drag_piece(fruit_bowl);
    drag_piece(cookie_bowl);
    drag_cake();
    drag_juice();
    drag_tissue();
    drag_bib(boy);
    drag_bib(girl);
}

void BabyEatingView::on_touch_ended() {
    release_milk_things();
    release_knife_or_apple();
    release_pieces(fruit_bowl);
    release_pieces(apple_bowl);
    release_pieces(cookie_bowl);
    release_cake();
    release_juice();
    release_tissue();
    release_bib(boy);
    release_bib(girl);
}

// The loop belongs to one carry: started here, resumed when the item reaches its target, and
// stopped by a timer after that or by the release method if the item is let go early.
void BabyEatingView::pick_up_with_loop(Sprite* item, ToolLoop& loop, const char* working_sound) {
    pick_up(item);
    loop.start(working_sound);
}

} // namespace cuddleton
