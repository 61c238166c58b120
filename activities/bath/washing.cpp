// A baby's wash from start to end: out of the pool, gear off, the tools of rub_tools.cpp, dry shorts, and away.
#include "activities/bath/baby_bath_view.h"

namespace cuddleton {

namespace {

// Both babies go through the same methods, each with its own wash_step, while the tools, bubbles,
// drops and counts are shared. A tap brings the baby out and another sends the gear away; after
// that the step decides which tool can be picked. Points are given for the girl and shifted by
// wash_offset. The boy's step opens only when the girl has her dry shorts, and the shared things
// are reset as he climbs out.
constexpr int above_the_water = 2;
constexpr int above_the_tools = 10;
constexpr int above_the_hand = 100;

} // namespace

void BabyBathView::pick_washing_things(Baby& baby) {
    switch (baby.wash_step) {
    case WashStep::out_of_pool:
        if (touched(baby.skeleton)) climb_out(baby);
        break;
    case WashStep::gear_off:
        if (touched(baby.skeleton)) take_gear_off(baby);
        break;
    case WashStep::soap: pick_rub_tool(soap, "rubbing_soap.mp3"); break;
    // One shower serves both rinses, so these two steps share a case, and the step is looked at
    // again while the shower moves.
    case WashStep::rinse_body:
    case WashStep::rinse_hair: pick_rub_tool(shower, "shower.mp3"); break;
    case WashStep::shampoo: try_pick(shampoo.thumb); break;
    case WashStep::towel: pick_rub_tool(towel, "towel.mp3"); break;
    case WashStep::dry_shorts: try_pick(baby.dry_shorts.thumb); break;
    default: break;
    }
}

void BabyBathView::move_washing_things(Baby& baby) {
    if (is_held(soap.thumb)) soap_body(baby);
    // Holding the shower does not tell which rinse is meant, so the step is tested too. The soap
    // and the towel have one use each and need no such test.
    if (is_held(shower.thumb) && baby.wash_step == WashStep::rinse_body) rinse_body(baby);
    if (carry_to(shampoo.thumb, shampoo_drops.front())) pour_shampoo(baby);
    if (is_held(shower.thumb) && baby.wash_step == WashStep::rinse_hair) rinse_hair(baby);
    if (is_held(towel.thumb)) towel_dry(baby);
    if (carry_to(baby.dry_shorts.thumb, baby.shorts.worn)) put_dry_shorts_on(baby);
}

void BabyBathView::release_washing_things(Baby& baby) {
    turn_shower_off();
    release_rub_tool(soap, baby.body_hint);
    // A dropped shower points back to the part being rinsed: the head during rinse_hair, otherwise
    // the body.
    release_rub_tool(shower, baby.wash_step == WashStep::rinse_hair ? baby.head_hint : baby.body_hint);
    send_home(shampoo.thumb, shampoo.home, baby.head_hint);
    release_rub_tool(towel, baby.body_hint);
    send_home(baby.dry_shorts.thumb, baby.dry_shorts.home, baby.dry_shorts_hint);
}

void BabyBathView::climb_out(Baby& baby) {
    accept_tap();
    // Moving on before the jump starts means that a second tap in mid-air no longer matches
    // out_of_pool.
    advance(baby.wash_step);
    // At once, or the baby's face would pass under the water on the way down to the floor.
    baby.skeleton->set_z_order(above_the_water);
    baby.skeleton->run(jump_to(1.0, baby.on_floor, 10));
    audio().play("laughs-50.mp3");

    after(1.0, [&baby] {
        baby.play(baby.normal_animation);
        // Undoes the hiding done in jump_into_pool once the baby has landed. The goggles and the
        // ring must be sprites of their own again, since take_gear_off flies them away separately.
        for (Sprite* gear : baby.worn()) {
            gear->set_z_order(above_the_water);
            gear->set_visible(true);
        }
    });
    praise_after(1.0);
    after(1.0, [this, &baby] {
        const Point tummy = Point{368.675995, 171.60022} + baby.wash_offset;
        success_sparkle("newParticles_3.plist", tummy, 1, "coloring_selected.mp3");
        if (&baby == &boy) sparkle->set_z_order(above_the_tools);
    });
    after(1.0, hint(baby.gear_off_hint), stepping(baby.wash_step, WashStep::gear_off));
    // The shared things move over at the tap, well before the soap step can open for him.
    if (&baby == &boy) begin_boys_turn();
}

/// The swim shorts stay on.
void BabyBathView::take_gear_off(Baby& baby) {
    accept_tap();
    advance(baby.wash_step);
    const Action flying_off = move_by(1.0, baby.away, Ease::back_in_out);
    // Both pieces fly with the same movement, but only the goggles carry the sound, so that it
    // plays once.
    baby.goggles.worn->run(with_sound("tool_back_to_place.mp3", flying_off));
    baby.ring.worn->run(flying_off);
    praise_after(1.0);
    bring_tray_with(soap, 1.0);
    after(2.0, hint(baby.body_hint), stepping(baby.wash_step, WashStep::soap));
}

void BabyBathView::put_dry_shorts_on(Baby& baby) {
    whisk_tray_away();
    baby.wash_step = WashStep::done;
    baby.dry_shorts.thumb->set_visible(false);
    baby.shorts.worn->set_visible(false);
    audio().play("laughs-50.mp3");
    after(0.5, sparkling_on(baby, "newParticles_2_.plist", {358.760498, 200}));
    praise_after(1.0);
    // The baby leaves between 2 and 2.5 seconds, and the next hint below waits for exactly that
    // moment.
    baby.skeleton->after(2.0, with_sound("tool_back_to_place.mp3", move_by(0.5, baby.away)));

    if (&baby == &boy) return after(2.5, hint(Hint::finale));
    // This is where the boy's wash begins; until then his step matches none of the cases for
    // picking.
    after(2.5, hint(Hint::tap_boy_in_pool), stepping(boy.wash_step, WashStep::out_of_pool));
}

/// The girl's tools are made ready again, and her bubbles, drops and foam move over to him.
void BabyBathView::begin_boys_turn() {
    for (Sprite* thumb : {soap.thumb, shower.thumb, shampoo.thumb, towel.thumb}) thumb->set_opacity(Opacity::ready);
    hair_foam->set_position(hair_foam_point + boy.wash_offset);
    shampoo_in_use->set_position(shampoo_pouring_point + boy.wash_offset);
    // The items are copied, but each copy points to the same sprite, so the real things move. They
    // wait one slide away from home, ready to come in again.
    for (const Item& item : std::array<Item, 3>{shower, towel, tray}) {
        item.thumb->set_position(item.home - slide);
        item.thumb->set_visible(true);
    }
    // Bubbles and drops are shifted from where they are now, unlike the foam and the shampoo,
    // which are placed from fixed points. A second run would shift them by two offsets, so this
    // must happen once.
    for (Sprite* bubble : bubbles) bubble->set_position(bubble->position() + boy.wash_offset);
    for (Sprite* drop : drops) drop->set_position(drop->position() + boy.wash_offset);
    for (Sprite* drop : shampoo_drops) {
        drop->set_scale(0);
        drop->set_visible(true);
        drop->set_position(shampoo_drop_point + boy.wash_offset);
    }
    // Without this the girl's rubbing would count towards the boy's.
    soap_count = 0;
    rinse_count = 0;
}

/// `at` is the point for the girl.
Action BabyBathView::sparkling_on(const Baby& baby, const char* particles, Point at, float scale) {
    // Nothing happens until the action runs. The particle name is kept as a bare pointer, so it
    // must outlive the wait, as a string literal does.
    return [=, this, &baby] {
        audio().play("coloring_selected.mp3");
        wash_sparkle = add_particles(particles, at + baby.wash_offset, 1.0, above_the_hand, scale);
    };
}

} // namespace cuddleton
