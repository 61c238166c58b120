// The ball, and then the flying disk: each goes into the pool and is thrown to the girl and the boy, twice over.
#include "activities/bath/baby_bath_view.h"

namespace cuddleton {

// Each toy has two sprites, one for the tray and one for the pool, and its step decides which can
// be picked and who must catch it. Dropping the first in the water swaps it for the second, which
// is then thrown until the step to_boy_again is served. The catcher is worked out from the step on
// each call, so the answer changes as soon as the step advances.
BabyBathView::Baby& BabyBathView::catcher_of(const Toy& toy) {
    return toy.step == ToyStep::to_girl || toy.step == ToyStep::to_girl_again ? girl : boy;
}

void BabyBathView::pick_toy(Toy& toy) {
    if (toy.step == ToyStep::into_pool) try_pick(toy.thumb);
    if (toy.step >= ToyStep::to_girl && toy.step <= ToyStep::to_boy_again) try_pick(toy.in_pool);
}

void BabyBathView::move_toy(Toy& toy) {
    if (carry_to(toy.thumb, toy.in_pool)) float_toy(toy);
    if (carry_to(toy.in_pool, catcher_of(toy).catch_box)) catch_toy(toy);
}

void BabyBathView::release_toy(Toy& toy) {
    send_home(toy.thumb, toy.home, Hint::toy_to_pool);
    send_home(toy.in_pool, toy.pool_point, catcher_of(toy).throw_hint);
}

void BabyBathView::offer_toy(Toy& toy, double seconds_from_now) {
    bring_tray_with(toy, seconds_from_now);
    // The toy can be picked one second after its tray is due: offered with 1.0, the tray comes at
    // 1 second and the step opens at 2.
    after(seconds_from_now + 1.0, hint(Hint::toy_to_pool), stepping(toy.step, ToyStep::into_pool));
}

void BabyBathView::float_toy(Toy& toy) {
    whisk_tray_away();
    toy.thumb->set_visible(false);
    toy.in_pool->set_visible(true);
    praise_after(0.5);
    success_sparkle("newParticles_3.plist", toy.pool_point, 1, "coloring_selected.mp3");
    after(1.0, hint(Hint::toy_to_girl), advancing(toy.step));
}

/// For three seconds the toy is part of the baby's animation.
void BabyBathView::catch_toy(Toy& toy) {
    // Looked up before the step advances, so the delayed calls below still mean the baby who
    // caught the toy. It refers to a member of the view, so it outlives this call.
    const Baby& baby = catcher_of(toy);
    toy.in_pool->set_visible(false);
    // Put back while hidden, so that it reappears in the pool and not at the baby's hands.
    toy.in_pool->set_position(toy.pool_point);
    baby.play(&baby == &girl ? toy.girl_catch_animation : toy.boy_catch_animation);
    audio().play(baby.laugh);
    praise_after(3.0);
    after(3.0, [&baby] { baby.play(baby.happy_animation); });

    if (toy.step != ToyStep::to_boy_again) {
        return after(3.0, [this, &toy] {
            toy.in_pool->set_visible(true);
            toy.in_pool->set_opacity(Opacity::ready);
            advance(toy.step);
            // This must follow the advance, because the hint is for the next catcher.
            handaction(catcher_of(toy).throw_hint);
        });
    }
    toy.step = ToyStep::done;
    // The ball leads to the disk, with its tray at 3 seconds and its step at 4. After the disk,
    // the girl's wash opens at 4 seconds instead.
    if (&toy == &ball) return offer_toy(disk, 3.0);
    after(4.0, hint(Hint::tap_girl_in_pool), stepping(girl.wash_step, WashStep::out_of_pool));
}

} // namespace cuddleton
