// The nodes beside plain sprites: progress bars, buttons, labels and a sheet to paint on.
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that is uncovered as its percentage grows.
class ProgressBar : public Sprite {
public:
    /// The picture grows out of `midpoint`, along each axis for which `change_rate` is 1. Both are in shares.
    ProgressBar(const std::string& picture_name, Point midpoint_, Point change_rate_)
        : Sprite(picture_name), midpoint(midpoint_), change_rate(change_rate_) {}

    float percentage() const { return percent; }
    void set_percentage(float percentage);

    void draw(View& view, const Transform& to_window) override;
    Description describe() const override { return {"bar", picture()}; }

private:
    Point midpoint;
    Point change_rate;
    float percent = 0;
};

enum class TouchEventType { began, moved, ended, cancelled };

/// Swallows the touches that begin on it and reports each of their events. A finger lifted outside it cancels.
class Button : public Sprite {
public:
    using Handler = std::function<void(TouchEventType)>;

    Button(const std::string& normal_picture, const std::string& pressed_picture, Handler handler_);

    bool touch_began(const Touch& touch) override;
    void touch_moved(const Touch& touch) override;
    void touch_ended(const Touch& touch) override;
    Description describe() const override { return {"button", picture()}; }

private:
    bool under(const Touch& touch) const { return content_box().contains(to_node_space(touch.location)); }

    std::string normal;
    std::string pressed;
    Handler handler;
};

/// One line of white text.
class Label : public Node {
public:
    Label(const std::string& text_, std::string font_, int font_size_);

    void set_text(const std::string& text_);

    void draw(View& view, const Transform& to_window) override;
    Description describe() const override { return {"label", text}; }

private:
    std::string text;
    std::string font;
    int font_size;
    std::unique_ptr<Texture> texture;
};

/// A window-sized sheet to paint dots on. The paint is kept as pixels, so any amount of it costs the same.
class Drawing : public Node {
public:
    Drawing();

    void draw_dot(Point centre, float diameter, Colour colour);
    void clear();

    void draw(View& view, const Transform& to_window) override;
    Description describe() const override { return {"drawing", ""}; }
    /// The box around the paint.
    Rect content_box() const override { return painted; }

private:
    Bitmap paint;
    Rect painted;
    std::unique_ptr<Texture> texture;
    int first_stale_row = 0;
    int end_stale_row = 0;
};

} // namespace engine
