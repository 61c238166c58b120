/*
 * Sets up the frame around an activity and runs what the activities have in common: buttons,
 * advertisements, moods and praise. The derived class adds its buttons, while the constructor here
 * keeps the banner height polled. A touch is offered to the next, more and level buttons first and
 * reaches the activity's own `on_pick` only while `touch_lock` is 0. The next button is added
 * hidden, shown by `reveal_next_button`, and leads through `go_on`, which by default stores the
 * next level and puts the loading screen in the activity's place.
 */
#include "activities/common/activity.h"

#include "app/advertising.h"
#include "app/game_app.h"
#include "screens/exit_popup.h"
#include "screens/loading_screen.h"

namespace cuddleton {

namespace {

constexpr float button_scale = 0.8f;

} // namespace

Activity::Activity(int following_level) : next_level(following_level) {
    const auto poll_banner = [this] { GameApp::GetBannerHeight(this); };
    poll_banner();
    run(forever(delay(1.0), poll_banner));
    Brevix::hideRectangleBanner();
    Brevix::hideIconAd();
    Exit_PopUp_Ad_View::preload_in(*this);
}

void Activity::add_level_and_more_buttons(Point level_at, Point more_at, int z_order) {
    level_button = add_sprite("level_btn.png", level_at, z_order);
    level_button->set_scale(button_scale);
    more_button = add_sprite("more_game.png", more_at, z_order);
    more_button->set_scale(button_scale);
}

void Activity::add_next_button(Point at, int z_order) {
    next_button = add_hidden_sprite("next.png", at, z_order);
    next_button->set_scale(button_scale);
}

void Activity::reveal_next_button() {
    next_button->set_visible(true);
    after(1.0, [this] {
        audio().play("Change_Sound.mp3");
        add_particles("hiddenobject.plist", next_button->position(), 1.0, 100);
    });
}

void Activity::add_icon_ad(Point spot) {
    ad_frame = add_sprite("Ad_frame_New.png", {200000, 200000}, 10);
    ad_frame->set_global_z_order(10);
    if (!icon_ad_fits()) return Brevix::hideIconAd();
    ad_frame->set_position(design_point(spot));
    store_icon_ad_spot(spot + Point{0, icon_ad_lift});
    show_icon_ad(usable_banner_height());
}

Particles* Activity::add_particles(const std::string& file, Point at, double duration, int z_order, float scale) {
    Particles* particles = add(std::make_unique<Particles>(file), z_order);
    particles->set_position(design_point(at));
    particles->set_scale(design_scale() * scale);
    particles->set_duration(duration);
    return particles;
}

Sprite* Activity::add_probe(Point at, float scale, int z_order) {
    Sprite* probe = add_hidden_sprite("CloseNormal.png", at, z_order);
    probe->set_scale(design_scale() * scale);
    return probe;
}

void Activity::on_touch_began() {
    // The button may be missing, or present but hidden until the finale, and a touch on the hidden
    // one must not leave the activity.
    if (next_button && next_button->visible() && touched_while_ready(next_button)) {
        click();
        go_on();
        // With the held mark the button no longer counts as ready, so a second touch cannot call
        // `go_on` again.
        next_button->set_opacity(Opacity::held);
    }
    if (touched(more_button)) {
        click();
        Brevix::showMoreApps();
    }
    if (touched(level_button)) {
        click();
        open_exit_popup(this);
    }
    if (touch_lock == 0) on_pick();
}

void Activity::go_on() {
    LEVELNO = next_level;
    director().replace(make_scene<loading_screen_complete>());
}

void Activity::key_released() {
    open_exit_popup(this);
}

// A later lock replaces the pending unlock, even with an earlier time: `lock_for(3)` followed a
// second later by `lock_for(1)` opens after two seconds in all, not three.
void Activity::lock_for(double seconds) {
    touch_lock = 1;
    unlock_after(seconds);
}

void Activity::set_mood(Who who, Mood mood) {
    constexpr std::array animations{"normal", "clap", "sad", "cry", "milk"};
    if (mood == Mood::clapping) laugh();
    if (mood == Mood::sad || mood == Mood::crying) {
        audio().play(random_number() % 2 == 0 ? "crying-10.mp3" : "crying-18.mp3");
    }
    // `Mood` counts from 1 and the array from 0, so `sad`, which is 3, takes entry 2. The girl
    // then plays `girl_sad` and the boy `boy_sad2`; the array must keep the order of the enum.
    const std::string animation = animations[static_cast<int>(mood) - 1];
    Skeleton* baby = who == Who::girl ? girl_skeleton : boy_skeleton;
    baby->set_to_setup_pose();
    baby->set_animation(who == Who::girl ? "girl_" + animation : "boy_" + animation + "2");
}

void Activity::laugh() {
    constexpr std::array laughs{"laughs-08.mp3", "laughs-49.mp3", "laughs-50.mp3"};
    audio().play(laughs[random_number() % laughs.size()]);
}

void Activity::appreciate_sound() {
    // A draw of 10 stays silent; passed on, it would make `at` throw in `say_praise`, which has
    // clips 0 to 9.
    if (const unsigned draw = random_number() % 11; draw < 10) say_praise(draw, true);
}

void say_praise(unsigned number, bool capitalised) {
    const std::array clips{capitalised ? "Amazing.mp3" : "amazing.mp3",
                           "awesome.mp3",
                           "perfect.mp3",
                           capitalised ? "Fantastic.mp3" : "fantastic.mp3",
                           "great.mp3",
                           "welldone.mp3",
                           "wonderful.mp3",
                           "you_are_very_telented.mp3",
                           "you_have_got_skills.mp3",
                           capitalised ? "Excellent.mp3" : "excellent.mp3"};
    audio().play(clips.at(number));
}

} // namespace cuddleton
