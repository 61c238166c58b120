// A picture in the scene. While its picture is missing it shows nothing and cannot be hit.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/picture.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture_name) { set_picture(picture_name); }

    const std::string& picture() const { return name; }
    /// The sprite takes the new picture's size.
    void set_picture(const std::string& picture_name);

    /// Flips mirror the picture within its box; the anchor and the children stay where they are.
    void set_flipped_x(bool flipped) { flipped_x = flipped; }
    void set_flipped_y(bool flipped) { flipped_y = flipped; }
    /// From the picture, in points from its lower-left corner, to the sprite's own space.
    Transform mirroring() const;

    void draw(View& view, const Transform& to_window) override { draw_part(view, to_window, {0, 0, 1, 1}); }
    Description describe() const override { return {"sprite", name}; }
    Rect content_box() const override { return shown_picture ? Rect::of(size()) : Rect{}; }

protected:
    /// `part` is in shares of the picture.
    void draw_part(View& view, const Transform& to_window, const Rect& part) const;

private:
    std::string name;
    std::shared_ptr<const Picture> shown_picture;
    std::vector<std::shared_ptr<const Picture>> earlier_pictures; ///< held, since a sprite tends to return to them
    bool flipped_x = false;
    bool flipped_y = false;
};

} // namespace engine
