/*
 * Runs the clearing of rubbish into a bin, with a piece's opacity as its state: ready on the
 * ground, held in the hand, used once binned. pick() stores the index of the chosen piece in
 * in_hand, drag() moves that piece until it meets the front of the bin, and release() sends it
 * home if it never did. Callers must therefore get true from pick() before using the other two.
 * The same index serves garbage and layout.homes.
 */
#include "activities/common/rubbish.h"

#include <algorithm>

namespace cuddleton {

namespace {

constexpr int on_the_ground = 0;
constexpr int inside_the_bin = 1;
constexpr int bin_front = 2;

} // namespace

Rubbish::Rubbish(Activity& activity_, Layout layout_) : activity(activity_), layout(std::move(layout_)) {
    activity.preload("clean.plist");
    back_bin = activity.add_sprite("indoor_dustbin_back.png", layout.bin);
    for (const Point home : layout.homes) {
        garbage.push_back(activity.add_sprite(numbered(layout.pictures, static_cast<int>(garbage.size()) + 1), home));
    }
    front_bin = activity.add_sprite("indoor_dustbin_front.png", layout.bin, bin_front);
}

bool Rubbish::pick(Point point) {
    const auto found = std::ranges::find_if(
        garbage, [point](const Sprite* piece) { return piece->opacity() == Opacity::ready && piece->contains(point); });
    if (found == garbage.end()) return false;

    click();
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i]->stop_actions();
        garbage[i]->set_scale(1);
        // That may have cut a glide short, which must not strand the piece.
        if (garbage[i]->opacity() == Opacity::ready) garbage[i]->set_position(layout.homes[i]);
    }
    in_hand = static_cast<std::size_t>(found - garbage.begin());
    // Marked after the loop, so that a piece caught on its way home is first put back there like
    // the rest.
    garbage[in_hand]->set_opacity(Opacity::held);
    wobble_bin();
    return true;
}

bool Rubbish::drag(Point point) {
    Sprite* piece = garbage[in_hand];
    piece->set_position(point);
    piece->set_z_order(inside_the_bin);
    if (!piece->intersects(front_bin)) return false;

    // Once this call returns true the caller must let the piece be: another drag() over the bin
    // would count it twice, and release() would make it ready again.
    ++binned;
    audio().play("item_dust.mp3");
    piece->set_position(layout.mouth);
    piece->run(
        together(jump_to(0.6, layout.mouth, 200), rotate_by(0.6, 360), move_to(0.6, layout.bottom), scale_to(0.6, 0)),
        hide());
    activity.add_particles("clean.plist", layout.mouth, 0.5);
    wobble_bin();
    piece->set_opacity(Opacity::used);
    return true;
}

void Rubbish::release() {
    Sprite* piece = garbage[in_hand];
    audio().play("return_tool.mp3");
    piece->run(glide_to(0.5, layout.homes[in_hand]));
    piece->set_z_order(on_the_ground);
    piece->set_opacity(Opacity::ready);
    front_bin->set_scale(1);
    back_bin->set_scale(1);
}

void Rubbish::pulse_remaining(float first, float second) {
    for (Sprite* piece : garbage) {
        if (piece->opacity() == Opacity::ready) piece->run(pulse(0.5, first, second));
    }
}

void Rubbish::send_bin_away_after(double seconds, Point offset) {
    // One half carries the sound, or it would play twice. Both targets are worked out now, not
    // when the delay ends.
    back_bin->after(seconds, with_sound("tool_fly_back.mp3", glide_to(0.5, back_bin->position() + offset)));
    front_bin->after(seconds, glide_to(0.5, front_bin->position() + offset));
}

void Rubbish::wobble_bin() {
    const auto lean = [](float height, float degrees) {
        return together(scale_to(0.2, 1, height), rotate_to(0.2, degrees));
    };
    // Four leans of 0.2 seconds take 0.8 in all, and the last restores height 1 and angle 0. Both
    // halves move alike to stay together.
    for (Sprite* half : {front_bin, back_bin}) half->run(lean(1.1f, -2), lean(1.2f, 0), lean(1.1f, 2), lean(1, 0));
}

} // namespace cuddleton
