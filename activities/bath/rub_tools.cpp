// Soap, shower, shampoo, shower and towel. The progress of the rubbing is the opacity of the bubbles, drops and foam.
#include "activities/bath/baby_bath_view.h"

#include <algorithm>

namespace cuddleton {

namespace {

// The limits 250, 200 and 50 are multiples of this step, and so is 255. Tests with == rely on
// that: from 255, a picture reaches 50 after exactly 41 rubs. A step of 10 would go from 55 to 45
// and miss it.
constexpr int rub_step = 5;
constexpr int full = 255;
constexpr int lathered = 250;
constexpr int wet = 200;
constexpr int faint = 50;

/// Any higher, and the end of the shower's hose would come on to the screen.
constexpr float shower_ceiling = 450;
constexpr Point under_the_spray{-80, 20};

constexpr Point on_body{358.760498, 154.800201};
constexpr Point on_head{358.760498, 354};

} // namespace

void BabyBathView::pick_rub_tool(RubTool& tool, const char* loop) {
    if (!try_pick(tool.thumb)) return;
    // The hidden thumb still carries the held mark, while the other picture is the one that
    // follows the finger.
    tool.thumb->set_visible(false);
    tool.in_use->set_visible(true);
    tool.sound.start(loop);
}

void BabyBathView::release_rub_tool(RubTool& tool, Hint its_hint) {
    if (!is_held(tool.thumb)) return;
    tool.sound.stop();
    // aim() doesn't move the thumb, so its position is still the place on the tray to which the
    // dragged picture must return.
    glide_home(tool.thumb, tool.in_use, tool.thumb->position(), hint(its_hint));
}

void BabyBathView::aim(const RubTool& tool, Point probe_offset) {
    tool.in_use->set_position(touch_point);
    finger_probe->set_position(touch_point + probe_offset);
}

void BabyBathView::aim_shower() {
    aim(shower, under_the_spray);
    // Only the picture is held down, not the probe. A touch at (360, 500) puts the shower at (360,
    // 449) but the probe at (280, 520), so high spots can still be rinsed.
    if (touch_point.y > shower_ceiling) shower.in_use->set_position({touch_point.x, shower_ceiling - 1});
}

void BabyBathView::run_shower() {
    shower_spray->set_visible(true);
    shower.sound.resume();
}

void BabyBathView::turn_shower_off() {
    shower_spray->set_visible(false);
    shower.sound.stop();
}

void BabyBathView::soap_body(Baby& baby) {
    aim(soap);
    for (Sprite* bubble : bubbles) {
        if (bubble->opacity() < lathered && rub(bubble, rub_step)) soap.sound.resume();
        // A bubble that reaches 250 jumps to 255. There it passes neither this test nor the one
        // above, so it is counted only once.
        if (bubble->opacity() == lathered) {
            bubble->set_opacity(full);
            ++soap_count;
        }
    }
    if (soap_count != std::ssize(bubbles)) return;

    soap.sound.stop();
    // One more than the number of bubbles, 15 for 14, keeps a later move from finishing the step
    // again. The count has to be back at 0 before another baby is soaped.
    ++soap_count;
    put_away(baby, soap, "newParticles_1.plist", on_body);
    hand_over(baby, shower, baby.body_hint);
}

void BabyBathView::rinse_body(Baby& baby) {
    aim_shower();
    for (Sprite* bubble : bubbles) {
        if (bubble->opacity() > faint && rub(bubble, -rub_step)) run_shower();
        if (bubble->opacity() == faint) {
            bubble->set_opacity(Opacity::cleared);
            ++rinse_count;
        }
    }
    if (rinse_count != std::ssize(bubbles)) return;

    turn_shower_off();
    ++rinse_count;
    put_away(baby, shower, "newParticles_2_.plist", on_body);
    hand_over(baby, shampoo, baby.head_hint);
}

void BabyBathView::pour_shampoo(Baby& baby) {
    advance(baby.wash_step);
    shampoo.thumb->set_visible(false);
    // The bottle was dragged away from its home. It has to be back there before it shows again and
    // slides out, or it would not end at its parked place.
    shampoo.thumb->set_position(shampoo.home);
    shampoo_in_use->set_visible(true);

    double due = 0.5;
    for (Sprite* drop : shampoo_drops) {
        drop->after(due, with_sound("drop.mp3", scale_to(0.5, 1)), move_by(0.5, {0, -20}), hide());
        due += 1.0;
    }
    hair_foam->run(fade_to(3.0, full));

    shampoo_in_use->after(3.0, with_sound("return_tool.mp3", move_to(0.5, shampoo.home)), hide());
    shampoo.thumb->after(3.5, show(), with_sound("tool_back_to_place.mp3", slide_out(1.0)));
    tray.thumb->after(3.5, slide_out(1.0));
    after(3.5, sparkling_on(baby, "progressDone.plist", {365.971802, 414.000336}, 0.8f));
    praise_after(4.0);

    // The tray turns back when it is half way out: its two moves add up to none.
    shower.thumb->set_opacity(Opacity::ready);
    shower.thumb->after(4.0, arriving(slide_in(0.5)));
    tray.thumb->after(4.0, slide_in(0.5));
    after(5.0, hint(baby.head_hint), stepping(baby.wash_step, WashStep::rinse_hair));
}

/// The foam washes away and leaves the drops for the towel.
void BabyBathView::rinse_hair(Baby& baby) {
    aim_shower();
    for (Sprite* drop : drops) {
        if (drop->opacity() < wet && rub(drop, rub_step)) run_shower();
        // A drop that has come up to 50 jumps to 255, which is above `wet`, so rubbing changes it
        // no further.
        if (drop->opacity() == faint) drop->set_opacity(full);
    }
    if (hair_foam->opacity() > faint) rub(hair_foam, -rub_step);
    // The foam alone decides when this step ends. It has to start at exactly 255, which it does
    // because its 3-second fade is over before the step opens at 5.0.
    if (hair_foam->opacity() != faint) return;

    hair_foam->set_opacity(Opacity::cleared);
    // The finger may have missed some drops, and the towel needs all of them at full strength.
    for (Sprite* drop : drops) drop->set_opacity(full);
    turn_shower_off();
    put_away(baby, shower, "newParticles_2_.plist", on_head);
    hand_over(baby, towel, baby.body_hint);
}

/// Five drops are enough: the four on the head and the first on the body.
void BabyBathView::towel_dry(Baby& baby) {
    aim(towel);
    for (Sprite* drop : drops) {
        if (drop->opacity() > faint && rub(drop, -rub_step)) towel.sound.resume();
    }
    const auto dried = [](const Sprite* drop) { return drop->opacity() == faint; };
    if (!std::all_of(drops.begin(), drops.begin() + 5, dried)) return;

    for (Sprite* drop : drops) drop->set_opacity(Opacity::cleared);
    towel.sound.stop();
    put_away(baby, towel, "newParticles_2_.plist", on_head);
    hand_over(baby, baby.dry_shorts, baby.dry_shorts_hint);
}

/// The tool goes back on to the tray, and the tray leaves with it.
void BabyBathView::put_away(Baby& baby, const RubTool& tool, const char* particles, Point sparkle_at) {
    // This is the first of two moves of the step: after the soap it goes from 5 to the busy 6, and
    // hand_over() then takes it to 7, rinse_body. The two calls belong together.
    advance(baby.wash_step);
    tool.thumb->set_opacity(Opacity::used);
    tool.in_use->run(with_sound("return_tool.mp3", glide_to(0.5, tool.thumb->position())), hide());
    tool.thumb->after(0.5, show());
    after(0.5, sparkling_on(baby, particles, sparkle_at));
    praise_after(1.0);
    tool.thumb->after(1.0, with_sound("tool_back_to_place.mp3", slide_out(0.5)));
    tray.thumb->after(1.0, slide_out(0.5));
}

void BabyBathView::hand_over(Baby& baby, const Item& next, Hint next_hint) {
    // put_away() has the tray off the screen at 1.5, so at 2.0 it can come back with the next item
    // on it.
    next.thumb->after(2.0, arriving(slide_in(0.5)));
    tray.thumb->after(2.0, slide_in(0.5));
    after(2.5, hint(next_hint), advancing(baby.wash_step));
}

} // namespace cuddleton
