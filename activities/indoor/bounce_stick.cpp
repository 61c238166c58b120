// The last game is played on its icon: one tap bounces the girl, the next the boy, and then comes the finale.
#include "activities/indoor/indoor_play.h"

namespace cuddleton {

namespace {

// Plays two turns on one icon: the first tap makes the girl hop three times, the second the boy,
// and his turn leads on to end_particle. bounce does the work for both, with stick and baby
// jumping in time, one second a hop. bounce_step says whose turn it is.
Action three_hops_on(Point spot) {
    return repeat(3, jump_to(1.0, spot, 100));
}

} // namespace

void indoor_play::add_bounce_stick() {
    bounce_stick = add_hidden_sprite("indoor_bounce-stick-jump_use.png", Point{512, 163.200256} + Point{20000, 2000});
}

void indoor_play::tap_bounce_stick() {
    const Sprite* icon = icons[bounce_icon];
    if (bounce_step == BounceStep::girls_turn && icon_tapped(bounce_icon)) {
        bounce_girl();
    } else if (bounce_step == BounceStep::boys_turn && icon->opacity() == Opacity::held && touched(icon)) {
        // icon_tapped would refuse here, because bounce_girl has set general_lock, so the icon's
        // held opacity is tested instead.
        bounce_boy();
    }
}

void indoor_play::bounce_girl() {
    tap_hint_after(4.1, bounce_hint);
    icons[bounce_icon]->set_opacity(Opacity::held);
    bounce(Who::girl, {387.605591, 247.200287});
    general_lock = 1;
    bounce_step = BounceStep::boys_turn;
}

void indoor_play::bounce_boy() {
    hide_hint();
    after(4.0, [this] { icons[bounce_icon]->set_opacity(Opacity::finished); });
    bounce(Who::boy, {680.563416, 244.800232});
    bounce_step = BounceStep::done;
    // The boy claps from 3.1 to 4.1 seconds; started earlier, the finale's clapping would be cut
    // short when he calms down.
    schedule_once(&indoor_play::end_particle, 4.2);
}

void indoor_play::bounce(Who who, Point stick_at) {
    bounce_stick->set_visible(true);
    bounce_stick->set_position(stick_at);
    bounce_stick->run(three_hops_on(stick_at));
    bounce_stick->after(3.1, hide(), place({2000, 2000}));

    Skeleton* baby = who == Who::girl ? girl_skeleton : boy_skeleton;
    baby->set_to_setup_pose();
    baby->set_animation(who == Who::girl ? "girl_normal" : "boy_normal2", false);
    baby->run(three_hops_on(baby->position()));
    run(repeat(3, sequence(sound("Boing-sound-effect.mp3"), delay(1.0))));
    clap_after(3.1, who);
    lock_for(4.2);
}

} // namespace cuddleton
