/*
 * Shows a shared picture, or a part of it, in a box of the picture's size, and draws nothing when
 * the picture is missing or the box lies outside the window.
 */
#include "engine/scene/sprite.h"

#include <algorithm>

namespace engine {

void Sprite::set_picture(const std::string& picture_name) {
    // A name that failed to load is not tried again until another has been set.
    if (picture_name == name) return;
    if (shown_picture && std::ranges::count(earlier_pictures, shown_picture) == 0) {
        earlier_pictures.push_back(shown_picture);
    }
    name = picture_name;
    shown_picture = load_picture(name);
    set_size(shown_picture ? shown_picture->size : Size{});
}

Transform Sprite::mirroring() const {
    // A flipped axis is negated and shifted back into the box: at width 100, x = 30 lands on 70.
    return Transform::placing({flipped_x ? size().width : 0, flipped_y ? size().height : 0}, 0, flipped_x ? -1 : 1,
                              flipped_y ? -1 : 1);
}

void Sprite::draw_part(View& view, const Transform& to_window, const Rect& part) const {
    if (!shown_picture || !to_window(content_box()).intersects(Rect::of(view.window_size()))) return;
    const Transform placement = to_window * mirroring() * Transform::onto(content_box()) * Transform::onto(part);
    view.draw({shown_picture->texture.get(), placement, tint(), part});
}

} // namespace engine
