// Milk: water, powder and the cap go on the bottle in a pop-up, and the baby drinks it at the table.
#include "activities/feeding/baby_eating_view.h"

namespace cuddleton {

namespace {

// Runs the making of a bottle as a fixed chain of milk_step values: water, powder, cap, shaking,
// feeding. Each item can be picked only in its own step, and reaching its target moves the step on
// at once, so nothing can be used twice. Timers open the next step when the animations have had
// their time, which ties the delays in these methods to one another. In the pop-up the target is
// one box at the bottle's mouth; the finished bottle on the table is then carried to the baby's
// face.
constexpr Point container_home{722.929626, 309.600281}; ///< of the jug, and then of the box of powder
constexpr Point container_parking = container_home + Point{500, 0};
constexpr Point cap_home{284.844971, 250.800247};
constexpr Point cap_on_bottle{458.816895, 418.800354};
constexpr Point contents_spot{457.915466, 261.600250};
constexpr Point sparkle_on_bottle{458.816895, 271.200256};

constexpr const char* jug_frames = "water_jug_ani_%d.png";
constexpr const char* powder_frames = "milk_ani_%d.png";

// Returns its argument, so that a sprite can be made, hidden and stored in one expression.
Sprite* hidden(Sprite* sprite) {
    sprite->set_visible(false);
    return sprite;
}

} // namespace

void BabyEatingView::add_milk() {
    preload({"water_jug_ani_2.png", "water_jug_ani_3.png", "milk_ani_2.png", "milk_ani_3.png"});
    // Made before the pop-up, so that the open pop-up covers it and serve_milk can put it in place
    // unseen.
    table_bottle = add_sprite("milk_bottle_on_table.png", girl_seat.bottle_spot + parked);

    milk_popup = add_popup();
    jug_pour = hidden(add_sprite_to(milk_popup, numbered(jug_frames, 1), {548.056396, 426.000305}));
    powder_pour = hidden(add_sprite_to(milk_popup, numbered(powder_frames, 1), {581.408508, 418.800354}));

    // A layer within the pop-up: it scales with the pop-up but can be turned without turning the
    // worktop or the pouring pictures.
    shake_layer = milk_popup->add(std::make_unique<Layer>());
    milk_bottle = add_sprite_to(shake_layer, "milk_bottle.png", {457.915466, 286.800262});
    bottle_water = add_sprite_to(shake_layer, "bottle_water.png", contents_spot);
    // Above the water, so that the milk covers it as it fades in.
    bottle_milk = add_sprite_to(shake_layer, "bottle_milk.png", contents_spot);
    bottle_cap = add_sprite_to(shake_layer, "milk_top.png", cap_home);
    // A target only, never shown; the larger scale makes it easier to hit with the jug, the box
    // and the cap.
    bottle_mouth_box = hidden(add_sprite_to(shake_layer, "CloseNormal.png", {456.112640, 388.800323}));
    bottle_mouth_box->set_scale(1.5f);

    // The jug and the box belong to the scene and not to the pop-up, so its scaling does not touch
    // them and they slide in and out by themselves.
    water_jug = add_sprite("water_jug_thmb.png", container_parking);
    milk_box = add_sprite("milk_box_thmb.png", container_parking);
    reset_milk();
}

void BabyEatingView::reset_milk() {
    for (Sprite* item : {water_jug, milk_box, bottle_cap, table_bottle}) item->set_opacity(Opacity::ready);
    for (Sprite* contents : {bottle_water, bottle_milk}) contents->set_opacity(Opacity::cleared);
    bottle_cap->set_position(cap_home);
    // Parked at x 1283.9 whichever baby is next; serve_milk picks the seat's own spot.
    table_bottle->set_position(girl_seat.bottle_spot + parked);
}

void BabyEatingView::tap_milk_icon() {
    if (milk_step != MilkStep::tap_icon || !touched(icon[Wish::milk])) return;
    press_icon(Wish::milk);
    milk_step = MilkStep::opening;
    milk_popup->run(popup_opening());
    // One second for the pop-up to open and one for the slide, which makes the two seconds before
    // pour_water begins.
    water_jug->after(1.0, arriving(move_to(1.0, container_home)));
    after(2.0, stepping(milk_step, MilkStep::pour_water), hinting(Hint::pour_into_bottle));
}

void BabyEatingView::pick_milk_things() {
    const auto pick = [this](MilkStep step, Sprite* item, ToolLoop& loop, const char* working_sound) {
        if (milk_step == step && touched_while_ready(item)) pick_up_with_loop(item, loop, working_sound);
    };
    pick(MilkStep::pour_water, water_jug, pour_sound, "pour_milk.mp3");
    pick(MilkStep::add_powder, milk_box, powder_sound, "powder.mp3");
    pick(MilkStep::put_cap_on, bottle_cap, mix_sound, "mix .mp3");
    pick(MilkStep::feed, table_bottle, suck_sound, "baby_suck_milk.mp3");
}

void BabyEatingView::drag_milk_things() {
    // Null until somebody has asked for milk, so it is followed only when the table bottle is
    // held, which takes an asker.
    Baby* baby = asker[Wish::milk];
    if (is_held(table_bottle) && carried_to(table_bottle, baby->face_box)) drink_milk(*baby);
    if (is_held(bottle_cap) && carried_to(bottle_cap, bottle_mouth_box)) shake_bottle();
    if (is_held(milk_box) && carried_to(milk_box, bottle_mouth_box)) add_powder();
    if (is_held(water_jug) && carried_to(water_jug, bottle_mouth_box)) pour_water();
}

void BabyEatingView::release_milk_things() {
    const auto release = [this](Sprite* item, const ToolLoop& loop, Point home, Hint hint) {
        if (!is_held(item)) return;
        loop.stop();
        glide_home(item, item, home, hinting(hint));
    };
    // This runs at the end of any touch, also before the first wish for milk, when there is no
    // seat to read.
    if (const Baby* baby = asker[Wish::milk]) {
        release(table_bottle, suck_sound, baby->seat.bottle_spot, baby->seat.food_hint);
    }
    release(bottle_cap, mix_sound, cap_home, Hint::cap_to_bottle);
    release(milk_box, powder_sound, container_home, Hint::pour_into_bottle);
    release(water_jug, pour_sound, container_home, Hint::pour_into_bottle);
}

/// The container gives way to its pouring picture, which tips twice while the bottle fills; then it leaves.
void BabyEatingView::pour(Sprite* container, Sprite* pouring, const char* frames, Sprite* contents, ToolLoop& loop) {
    std::vector<std::string> tipping;
    // Nine pictures at 0.25 seconds make 2.25, the moment at which the container is shown again
    // below.
    for (const int frame : {1, 2, 3, 2, 1, 2, 3, 2, 1}) tipping.push_back(numbered(frames, frame));

    container->set_opacity(Opacity::used);
    container->set_visible(false);
    pouring->set_visible(true);
    loop.resume();
    pouring->run(animate(tipping, 0.25), hide());
    // The contents are clear after reset_milk and reach full opacity in 2.5 seconds, just as the
    // sound stops.
    contents->run(fade_to(2.5, opaque));
    after(2.5, loop.stopping());
    container->after(2.25, show(), returning_to(1.0, container_parking));
}

void BabyEatingView::pour_water() {
    milk_step = MilkStep::water_running;
    pour(water_jug, jug_pour, jug_frames, bottle_water, pour_sound);
    after(3.0, sparkling("newParticles_1.plist", sparkle_on_bottle, 0.7f));
    // The box starts after 3 seconds and slides for one, so add_powder opens at 4. By then the
    // jug, which leaves at 2.25, has been gone since 3.25.
    milk_box->after(3.0, arriving(move_to(1.0, container_home)));
    after(4.0, stepping(milk_step, MilkStep::add_powder), hinting(Hint::pour_into_bottle));
}

void BabyEatingView::add_powder() {
    milk_step = MilkStep::powder_running;
    pour(milk_box, powder_pour, powder_frames, bottle_milk, powder_sound);
    after(3.0, sparkling("success.plist", sparkle_on_bottle, 0.5f));
    // No extra second here as there is for the water, because the cap already lies on the worktop.
    after(3.0, stepping(milk_step, MilkStep::put_cap_on), hinting(Hint::cap_to_bottle));
}

void BabyEatingView::shake_bottle() {
    Action shaking;
    // Eight turns of half a second take 4 seconds, when the pop-up starts to close. The last angle
    // must be 0, since reset_milk does not straighten the layer.
    for (const float angle : {10, -10, 10, -10, 10, -10, 10, 0}) shaking.then(rotate_to(0.5, angle));

    milk_step = MilkStep::shaking;
    bottle_cap->set_opacity(Opacity::used);
    bottle_cap->set_position(cap_on_bottle);
    shake_layer->run(shaking);
    mix_sound.resume();
    milk_popup->after(4.0, popup_closing());
    // Serves the bottle a second before the pop-up starts to close, so that it already stands on
    // the table when uncovered.
    after(3.0, mix_sound.stopping(), hinting(Hint::serve_milk));
}

void BabyEatingView::serve_milk() {
    const Baby& baby = *asker[Wish::milk];
    milk_step = MilkStep::feed;
    table_bottle->set_position(baby.seat.bottle_spot);
    point_out_serving(baby.seat.bottle_spot, baby);
}

void BabyEatingView::drink_milk(Baby& baby) {
    table_bottle->set_opacity(Opacity::used);
    table_bottle->set_visible(false);
    drop_wish(baby, Wish::milk);
    set_mood(baby.seat.who, Mood::drinking);
    suck_sound.resume();
    // The reference stays good after this method returns, because it names girl or boy, which are
    // fields of the view.
    after(3.0, [this, &baby] {
        set_mood(baby.seat.who, Mood::normal);
        suck_sound.stop();
        // Gives the tissue something to wipe; the wish for it follows a second later.
        baby.mouth_dirt->set_opacity(opaque);
        success_sparkle("newParticles_4.plist", baby.seat.face, 0.7f);
    });
    praise_after(3.0);
    // Shown again at the moment the drinking ends, then parked by the time the tissue wish comes
    // at 4 seconds.
    table_bottle->after(3.0, show(), returning_to(1.0, girl_seat.bottle_spot + parked));
    schedule_once(baby.seat.tissue_wish, 4.0);
}

} // namespace cuddleton
