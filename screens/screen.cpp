/*
 * Gives the screens their shared touch handling and building blocks. Each touch event passes
 * through follow(), which stores its place, and then reaches the derived class's hook, where
 * touched() reads that place. The add_ helpers convert design points and scale for the window, so
 * callers work in design units throughout.
 */
#include "screens/screen.h"

#include "app/advertising.h"

namespace cuddleton {

void click() {
    audio().play("button_touch.mp3");
}

Action pulse(double seconds, float first, float second) {
    return forever(scale_to(seconds, first), scale_to(seconds, second));
}

std::string numbered(std::string pattern, int number) {
    // "level_%d.png" with 3 gives "level_3.png". The pattern must contain "%d": without it find()
    // returns npos and replace() throws.
    return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

Sprite* add_sprite_to(Node* parent, const std::string& picture, Point at, int z_order) {
    Sprite* sprite = parent->add(std::make_unique<Sprite>(picture), z_order);
    sprite->set_position(design_point(at));
    sprite->set_scale(design_scale());
    return sprite;
}

void Screen::follow(const Touch& touch) {
    touch_point = to_node_space(touch.location);
    previous_touch_point = to_node_space(touch.previous_location);
}

bool Screen::touch_began(const Touch& touch) {
    // This must come before the hook, or touched() would test the place of the previous event.
    follow(touch);
    on_touch_began();
    return true;
}

void Screen::touch_moved(const Touch& touch) {
    follow(touch);
    on_touch_moved();
}

void Screen::touch_ended(const Touch& touch) {
    follow(touch);
    on_touch_ended();
}

Sprite* Screen::add_sprite(const std::string& picture, Point at, int z_order) {
    return add_sprite_to(this, picture, at, z_order);
}

Sprite* Screen::add_hidden_sprite(const std::string& picture, Point at, int z_order) {
    Sprite* sprite = add_sprite(picture, at, z_order);
    sprite->set_visible(false);
    return sprite;
}

Skeleton* Screen::add_skeleton(const std::string& name, const std::string& animation, Point at, float scale) {
    Skeleton* skeleton = add(std::make_unique<Skeleton>(name + ".json", name + ".atlas"));
    skeleton->set_position(design_point(at));
    skeleton->set_scale(design_scale() * scale);
    // At this scale an animation 5 s long takes 50 s. set_animation() leaves the scale alone, so
    // it also holds for animations set later.
    skeleton->set_time_scale(0.1f);
    skeleton->set_animation(animation);
    return skeleton;
}

void Screen::add_babies(Point girl_at, Point boy_at, float scale) {
    // Both babies come from the same pair of files; only the animation tells them apart.
    girl_skeleton = add_skeleton("boy&girl", "girl_normal", girl_at, scale);
    boy_skeleton = add_skeleton("boy&girl", "boy_normal2", boy_at, scale);
}

void Screen::add_pulsing_icon_ad(Point spot, float lift) {
    // The frame starts far off the screen and stays there if no advertisement is loaded, so
    // `ad_frame` is set either way.
    ad_frame = add_sprite("Ad_frame_New.png", {7200, 8400}, 5010);
    if (!Brevix::isIconADLoaded()) return Brevix::hideIconAd();
    ad_frame->set_position(design_point(spot));
    ad_frame->run(pulse(0.5, 1.05f, 1));
    store_icon_ad_spot(spot + Point{0, lift});
    show_icon_ad(0);
}

} // namespace cuddleton
