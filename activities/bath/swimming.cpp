// Shorts, ring and goggles for each baby; then both jump into the pool, and the child mops up the splash.
#include "activities/bath/baby_bath_view.h"

namespace cuddleton {

namespace {

// Dressing works by dragging, the two jumps by tapping, and the mopping by dragging again. Each
// touch is checked against swim_step or mop_step: picking needs the right step, moving detects
// arrival, and releasing sends things home. Finishing one stage schedules the next, whose step
// opens together with its hint. The chain ends by offering the ball.
constexpr Point mop_head{-60, -70};
/// The puddle's opacity when it has been mopped enough.
constexpr int dry = 40;

} // namespace

// The tray follows this order, since put_on is handed the entry after the one just worn. It has to
// agree with the step stored in each gear, because picking goes by step and not by place in the
// list.
std::array<BabyBathView::Gear*, 6> BabyBathView::gear_in_order() {
    return {&boy.shorts, &girl.shorts, &boy.ring, &girl.ring, &boy.goggles, &girl.goggles};
}

void BabyBathView::pick_swimming_things() {
    for (const Gear* gear : gear_in_order()) {
        if (swim_step == gear->step) try_pick(gear->thumb);
    }
    // A baby keeps the held mark, and so jumps only once.
    if (swim_step == SwimStep::girl_jumps && try_pick(girl.skeleton)) girl_jumps();
    if (swim_step == SwimStep::boy_jumps && try_pick(boy.skeleton)) boy_jumps();
    if (mop_step == MopStep::mopping && try_pick(mop.thumb)) mop_sound.start("mop.mp3");
}

void BabyBathView::move_swimming_things() {
    const auto gear = gear_in_order();
    for (std::size_t i = 0; i < gear.size(); ++i) {
        if (carry_to(gear[i]->thumb, gear[i]->worn)) put_on(*gear[i], i + 1 < gear.size() ? gear[i + 1] : nullptr);
    }
    if (is_held(mop.thumb)) mop_floor();
}

void BabyBathView::release_swimming_things() {
    for (const Gear* gear : gear_in_order()) send_home(gear->thumb, gear->home, gear->hint);
    if (is_held(mop.thumb)) mop_sound.stop();
    send_home(mop.thumb, mop.home, Hint::mop_to_puddle);
}

void BabyBathView::put_on(const Gear& gear, const Gear* next) {
    whisk_tray_away();
    // The step moves on here and again two seconds later. The first move ends this gear's turn at
    // once; the second comes with the next hint, a second after the next tray is due.
    advance(swim_step);
    gear.thumb->set_visible(false);
    gear.worn->set_visible(true);
    success_sparkle(gear.particles, gear.worn->position());
    praise_after(1.0);
    if (next) bring_tray_with(*next, 1.0);
    after(2.0, hint(next ? next->hint : Hint::tap_girl_to_jump), advancing(swim_step));
}

/// In the pool the skeleton wears the gear, so that it bobs with the baby.
void BabyBathView::jump_into_pool(const Baby& baby, Point sparkle_at) {
    for (Sprite* gear : baby.worn()) gear->set_visible(false);
    audio().play("laughs-50.mp3");
    baby.play(baby.happy_animation);
    baby.skeleton->run(jump_to(1.0, baby.in_pool, 10));
    praise_after(1.0);
    baby.pool_water->after(1.0, show());
    after(1.0, sparkling("newParticles_3.plist", sparkle_at));
}

void BabyBathView::girl_jumps() {
    jump_into_pool(girl, {364.168976, 360.000305});
    // His turn opens as her one-second jump ends, so the touch that sent her in does not send him
    // as well.
    after(1.0, hint(Hint::tap_boy_to_jump), stepping(swim_step, SwimStep::boy_jumps));
}

void BabyBathView::boy_jumps() {
    jump_into_pool(boy, {701.295837, 397.200287});
    girl.pool_water->after(1.0, hide()); // his lies over them both
    water_splash->after(1.0, sound("splash_on_water.mp3"), show(), delay(2.0), hide());
    floor_water->after(3.0, show());
    // The mop sets off at 3 seconds, with the puddle, and slides for 1, so mopping opens at 4.
    mop.thumb->after(3.0, slide_in(1.0));
    after(4.0, hint(Hint::mop_to_puddle), stepping(mop_step, MopStep::mopping));
}

void BabyBathView::mop_floor() {
    mop.thumb->set_position(touch_point);
    // The probe goes to the mop's head, not the finger: a touch at (500, 400) puts it at (440,
    // 330).
    finger_probe->set_position(touch_point + mop_head);
    if (floor_water->opacity() > dry && rub(floor_water, -1)) mop_sound.resume();
    // The finish needs exactly 40. A rubbing step that jumped from 41 to 39 would neither rub
    // further nor finish.
    if (floor_water->opacity() != dry) return;

    floor_water->set_opacity(Opacity::cleared);
    mop_sound.stop();
    mop_step = MopStep::done;
    mop.thumb->set_opacity(Opacity::used);
    praise_after(0.5);
    mop.thumb->run(returning_to(0.5, touch_point - Point{1000, 0}));
    success_sparkle("startBlink.plist", floor_water->position(), 1, "coloring_selected.mp3");
    offer_toy(ball, 1.0);
}

} // namespace cuddleton
