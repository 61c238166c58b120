/*
 * Times and animates the pointing hand, the tray, the success bursts and the finale. A hint
 * request hides the hand, stores its points in hint_start and hint_end, and schedules a callback
 * that reads them only when it fires, so the latest points win. add_hint_hand() must come before
 * the hints, pick_up() and remind(), which use hint_hand unchecked; tray and next_button must
 * likewise exist before the calls that move or show them.
 */
#include "activities/common/play_activity.h"

namespace cuddleton {

PlayActivity::PlayActivity(int following_level) : Activity(following_level) {
    preload({"okicon.plist", "effect_juqing01_star01.plist", "effect_juqing03_star01.plist"});
}

void PlayActivity::add_hint_hand() {
    hint_hand = add_hidden_sprite("Handpuppy.png", {118.084366, 331.200287}, 50);
    hint_hand->set_rotation(90);
}

void PlayActivity::hide_hint() {
    hint_hand->stop_actions();
    hint_hand->set_visible(false);
}

void PlayActivity::drag_hint_after(double seconds, DragHint hint) {
    hide_hint();
    hint_start = hint.start;
    hint_end = hint.end;
    schedule_once(&PlayActivity::callhandpointer, seconds);
}

void PlayActivity::tap_hint_after(double seconds, Point at) {
    hide_hint();
    hint_start = at;
    schedule_once(&PlayActivity::Scallhandpointer, seconds);
}

void PlayActivity::callhandpointer() {
    hint_hand->stop_actions();
    hint_hand->set_position(hint_start);
    hint_hand->set_visible(true);
    // One round lasts 2.6 seconds: 1.0 to drag, 0.5 at rest, 0.1 to slip back unseen, then 0.5
    // hidden and 0.5 in view at the start. Without hide() the hand would seem to drag backwards
    // too.
    hint_hand->run(
        forever(move_to(1.0, hint_end), delay(0.5), hide(), move_to(0.1, hint_start), delay(0.5), show(), delay(0.5)));
}

void PlayActivity::Scallhandpointer() {
    hint_hand->stop_actions();
    hint_hand->set_position(hint_start);
    hint_hand->set_visible(true);
    // 10000 beats of 0.6 seconds last 100 minutes, so in practice the tapping goes on until
    // hide_hint() stops it.
    hint_hand->after(0.1, repeat(10000, sequence(scale_to(0.3, 0.8f), scale_to(0.3, 1))));
}

void PlayActivity::pick_up() {
    hide_hint();
    click();
    touch_lock = 1;
}

void PlayActivity::let_go() {
    audio().play("return_tool.mp3");
    unlock_after(0.6);
}

void PlayActivity::remind(DragHint hint, bool needed) {
    hide_hint();
    if (needed) drag_hint_after(0.5, hint);
}

Sprite* PlayActivity::add_spinning_ring(const std::string& picture, Point at, float scale, double spin_seconds,
                                        int z_order) {
    Sprite* ring = add_hidden_sprite(picture, at, z_order);
    ring->set_scale(scale);
    ring->run(forever(rotate_to(spin_seconds, 720)));
    return ring;
}

TrayTool PlayActivity::add_tray_tool(const std::string& thumb, Point home, float waits_left, int z_order) {
    // Only the sprite is shifted; home is stored as given, so that arrive_after() can glide there.
    // With home x 130 and waits_left 400 it starts at x -270.
    return {add_sprite(thumb, home - Point{waits_left, 0}, z_order), home};
}

void PlayActivity::bring_tray_after(double seconds) {
    tray->after(seconds, arriving(glide_to(1.0, tray_home)));
}

void PlayActivity::send_tray_away_after(double seconds, float x) {
    tray->after(seconds, with_sound("tool_fly_back.mp3", glide_to(0.5, {x, tray_home.y})));
}

void PlayActivity::finish_burst(Point at) {
    add_particles("okicon.plist", at, 0.5, 10);
    audio().play("coloring_selected.mp3");
    praise_after(0.1);
}

void PlayActivity::finish_burst_after(double seconds, Point at) {
    // Made now but shown later, so it must not run out in the meantime; hide() ends the burst
    // instead of a duration.
    Particles* ticks = add_particles("okicon.plist", at, Particles::endless, 10);
    ticks->set_visible(false);
    ticks->after(seconds, show(), delay(0.5), hide());
    after(seconds, sound("coloring_selected.mp3"), [this] { praise_after(0.1); });
}

void PlayActivity::appreciate_sound() {
    say_praise(random_number() % 10, false);
}

void PlayActivity::celebrate(float first_pulse, float second_pulse) {
    next_button->set_visible(true);
    next_button->run(pulse(0.25, first_pulse, second_pulse));
    add_particles("okicon.plist", {392, 512}, 5, 10);
    add_particles("effect_juqing01_star01.plist", {512, 512}, Particles::endless, 10);
    add_particles("effect_juqing03_star01.plist", {377, 427}, 5, 10);
    audio().play("Claping.mp3");
    audio().play("cheer.mp3");
}

} // namespace cuddleton
