// The playground as a whole: the main view, the close-up of each object, the babies' shows and the finale.
#include "activities/playground/outdoor.h"

namespace cuddleton {

namespace {

// Added to a position, this takes the skeleton out of the picture without hiding it; the next show
// brings it back by setting a position of its own.
constexpr Point far_to_the_right{20000, 0};

} // namespace

Outdoor::Outdoor() : PlayActivity(1) {
    preload({"newParticles_1.plist", "newParticles_2.plist"});

    add_sprite("outdoor_bg.png", screen_centre);
    slider.small = add_sprite("outdoor_small_slider_broken.png", {288.450623, 558.000366});
    bench.small = add_sprite("outdoor_small_demage_bench.png", {606.647949, 631.200439});
    trampoline.small = add_sprite("outdoor_small_jumping_dirty.png", {786.929688, 325.200287});
    swing.small = add_sprite("outdoor_small_swing_dirty.png", {849.126953, 573.600403});
    add_seesaw();

    playground_skeleton = add_skeleton("play_groumd", "shisaw_ani", skeleton_home + far_to_the_right);
    playground_skeleton->set_visible(false);

    add_slider();
    add_bench();
    add_trampoline();
    add_swing();

    tray = add_sprite("tray.png", tray_home + Point{-500, 0}, 2);
    add_level_and_more_buttons({866.310059 - 30, 55.200214}, {966.310059 - 30, 55.200214}, 50);
    add_next_button({966.310059 - 30, 163.200256}, 50);
    probe = add_probe({649.915527, 210.000259}, 1, 50);
    add_hint_hand();

    // `available` is 0, which is also the plank's pick_step, so the see-saw can be started at
    // once, while the other objects begin at `locked` (50).
    seesaw.step = available;
    drag_hint_after(0.5, seesaw.jobs.front().hint);
}

void Outdoor::add_view(Object& object) {
    object.view = add(std::make_unique<Layer>(), view_z);
    object.view->set_scale(0);
    add_to_view(object, "outdoor_bg.png", screen_centre);
}

Sprite* Outdoor::add_to_view(const Object& object, const char* picture, Point at, int opacity) {
    Sprite* sprite = add_sprite_to(object.view, picture, at, view_z);
    sprite->set_opacity(opacity);
    return sprite;
}

// Needs at least one job, and starts with the first in the list. The step leaves `available` for
// that job's pick_step, for the slider from 0 to 1. The tray rises to 4, above the view at 3 but
// below tool_z, 5.
void Outdoor::open_view(Object& object) {
    const Job& first = object.jobs.front();
    click();
    audio().play("popup_open.mp3");
    object.view->run(scale_to(0.5, 1, Ease::back_out));
    tray->set_z_order(view_z + 1);
    offer_after(0.6, object, first.pick_step);
    drag_hint_after(object.first_hint_delay, first.hint);
    object.step = first.pick_step;
}

void Outdoor::close_view_after(double seconds, const Object& object) {
    object.view->after(seconds, with_sound("panel_come.mp3", scale_to(0.5, 0, Ease::back_in)));
}

// The lock keeps the next object shut until the hand has pointed at it.
void Outdoor::unlock_next(Object& next, Point tap_hint, double seconds) {
    // The step changes at once, but the lock opens 0.1 s after the hint: for 11, at 11.1 s.
    next.step = available;
    tap_hint_after(seconds, tap_hint);
    unlock_after(seconds + 0.1);
}

// A later call takes the skeleton over from an earlier show, so shows can be queued; the setup
// pose clears what the last animation left behind. The lambda keeps the pointer `animation`, not
// its text, so pass a string that lives on, such as a literal.
void Outdoor::show_babies_after(double seconds, const char* animation, Point at, bool loop) {
    after(seconds, [=, this] {
        playground_skeleton->set_position(at);
        playground_skeleton->set_to_setup_pose();
        playground_skeleton->set_visible(true);
        playground_skeleton->set_z_order(10);
        playground_skeleton->set_animation(animation, loop);
    });
}

void Outdoor::end_show_after(double seconds, Point leaves_from) {
    playground_skeleton->after(seconds, place(leaves_from + far_to_the_right));
}

// A show draws the object itself, so that it can move with the babies.
void Outdoor::make_way_for_show(std::initializer_list<Sprite*> sprites, double after_seconds, double for_seconds) {
    // With 4 and 7, the sprites vanish at 4 s and return at 11 s; the return has to match the time
    // given to end_show_after.
    for (Sprite* sprite : sprites) sprite->after(after_seconds, hide(), delay(for_seconds), show());
}

void Outdoor::cheer_after(double seconds, double duration) {
    const auto cheer = [] {
        audio().play_loop("cheer.mp3");
        audio().play_loop("Claping.mp3");
    };
    // The duration counts from the start of the cheering: 4 and 6.7 fall silent at 10.7 s.
    after(seconds, cheer, delay(duration), [] { audio().stop_all(); });
}

void Outdoor::setParticlesPos(float x, float y) {
    add_particles(random_number() % 2 == 0 ? "newParticles_1.plist" : "newParticles_2.plist", {x, y}, 0.9, 50);
    audio().play("Change_Sound.mp3");
}

void Outdoor::end_particle() {
    celebrate(0.8f, 0.7f);
}

} // namespace cuddleton
