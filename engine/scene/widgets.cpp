/*
 * Draws the widgets and keeps their pictures in step with their state. Progress bars and buttons
 * build on the sprite: one narrows the part that is drawn, the other swaps pictures as a touch
 * goes on. Labels turn text into a texture whenever it is set. The drawing paints into its own
 * bitmap and leaves the upload to draw(), so many dots between two frames cost one upload.
 */
#include "engine/scene/widgets.h"

#include "engine/assets.h"
#include "engine/scene/director.h"

#include <algorithm>
#include <bit>

namespace engine {

void ProgressBar::set_percentage(float percentage) {
    percent = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(View& view, const Transform& to_window) {
    // The share hidden along each axis. At 25 percent with rate (1, 0) and midpoint (0.5, 0.5),
    // 0.75 of the width is hidden and the part runs from 0.375 to 0.625 at full height.
    const Point covered = change_rate * (1 - percent / 100);
    draw_part(view, to_window,
              {midpoint.x * covered.x, midpoint.y * covered.y, 1 - (1 - midpoint.x) * covered.x,
               1 - (1 - midpoint.y) * covered.y});
}

Button::Button(const std::string& normal_picture, const std::string& pressed_picture, Handler handler_)
    : Sprite(pressed_picture), normal(normal_picture), pressed(pressed_picture), handler(std::move(handler_)) {
    // Having begun with the pressed picture, the sprite now keeps it among its earlier pictures,
    // so it is already held when the first touch comes.
    set_picture(normal);
}

bool Button::touch_began(const Touch& touch) {
    if (!under(touch)) return false;
    set_picture(pressed);
    handler(TouchEventType::began);
    return true;
}

void Button::touch_moved(const Touch& touch) {
    set_picture(under(touch) ? pressed : normal);
    handler(TouchEventType::moved);
}

void Button::touch_ended(const Touch& touch) {
    // Comes before the test below, so the lift is judged by the normal picture's box even if the
    // pressed one differs in size.
    set_picture(normal);
    handler(under(touch) ? TouchEventType::ended : TouchEventType::cancelled);
}

Label::Label(const std::string& text_, std::string font_, int font_size_)
    : font(std::move(font_)), font_size(font_size_) {
    set_text(text_);
}

void Label::set_text(const std::string& text_) {
    View& view = *director().view();
    const int density = view.density();
    text = text_;
    // Rendered in pixels but sized in points: at density 2, a bitmap 200 pixels wide makes a label
    // 100 points wide.
    const Bitmap bitmap = view.render_text(text, font, font_size * density);
    set_size({static_cast<float>(bitmap.width / density), static_cast<float>(bitmap.height / density)});
    texture = bitmap.pixels.empty() ? nullptr : view.make_texture(bitmap);
    // Empty text rightly has no texture; for other text the lack of one is put down to the font.
    if (!texture && !text.empty()) assets().report_missing(font);
}

void Label::draw(View& view, const Transform& to_window) {
    if (texture) view.draw({texture.get(), to_window * Transform::onto(content_box()), tint()});
}

Drawing::Drawing() {
    placed_by_corner = true;
    set_size(director().window_size());
}

void Drawing::draw_dot(Point centre, float diameter, Colour colour) {
    const float reach = diameter / 2;
    const Rect dot{centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
    // A dot wholly outside the sheet neither widens the painted box nor causes the bitmap to be
    // allocated.
    if (!dot.intersects(Rect::of(size()))) return;
    painted.include(dot);
    if (paint.pixels.empty()) {
        const int density = director().view()->density();
        paint = Bitmap(static_cast<int>(size().width) * density, static_cast<int>(size().height) * density);
    }

    const float density = static_cast<float>(paint.width) / size().width;
    const float radius = reach * density;
    // Bitmap rows count down from the top while points count up: on a sheet 320 high at density 2,
    // y = 300 falls on row 40.
    const Point middle = Point{centre.x, size().height - centre.y} * density;
    const auto span = [radius](float around, int limit) {
        // Widened to take in the soft edge and clipped to the bitmap. For a middle of 10 and a
        // radius of 3 the span is 6 up to, but not including, 15.
        return std::pair(std::max(0, static_cast<int>(around - radius - 1)),
                         std::min(limit, static_cast<int>(around + radius + 2)));
    };
    const auto [first_column, end_column] = span(middle.x, paint.width);
    const auto [first_row, end_row] = span(middle.y, paint.height);
    for (int y = first_row; y < end_row; ++y) {
        for (int x = first_column; x < end_column; ++x) {
            // Most of a stroke's dot lies on the dot before it.
            Colour& pixel = paint.at(x, y);
            if (std::bit_cast<std::uint32_t>(pixel) == std::bit_cast<std::uint32_t>(colour)) continue;
            const Point off = Point{x + 0.5f, y + 0.5f} - middle;
            const float square = off.x * off.x + off.y * off.y;
            if (square >= (radius + 0.5f) * (radius + 0.5f)) continue;
            // The edge fades over one pixel: with radius 3, a pixel centre 3.2 away is covered by
            // 0.3, which the colour's alpha then scales.
            const float cover = std::min(radius + 0.5f - std::sqrt(square), 1.0f) * colour.alpha / 255;
            const auto mix = [cover](float under, float over) {
                return static_cast<std::uint8_t>(under + (over - under) * cover + 0.5f);
            };
            pixel = {mix(pixel.red, colour.red), mix(pixel.green, colour.green), mix(pixel.blue, colour.blue),
                     mix(pixel.alpha, 255)};
        }
    }
    // Grows the stale range to hold this dot's rows as well; an empty range is replaced, as its
    // start means nothing.
    first_stale_row = first_stale_row < end_stale_row ? std::min(first_stale_row, first_row) : first_row;
    end_stale_row = std::max(end_stale_row, end_row);
}

void Drawing::clear() {
    // The stale rows can be left as they are, since without a texture the next upload takes the
    // whole sheet and resets them.
    paint = {};
    painted = {};
    texture.reset();
}

void Drawing::draw(View& view, const Transform& to_window) {
    if (paint.pixels.empty()) return;
    if (!texture) {
        texture = view.make_texture(paint);
    } else if (first_stale_row < end_stale_row) {
        view.update_texture(*texture, paint, first_stale_row, end_stale_row);
    }
    first_stale_row = end_stale_row = 0;
    view.draw({texture.get(), to_window * Transform::onto(Rect::of(size())), tint()});
}

} // namespace engine
