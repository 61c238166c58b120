/*
 * Renders quads in software into a bitmap. A texture is either a picture's name, decoded at its
 * first draw, or a bitmap handed over ready. Drawing maps the quad to the frame, walks the pixels
 * of its bounding box, and carries each pixel's centre back into the bitmap to sample and blend
 * it. Later quads cover earlier ones, so the order of calls after `begin_frame` decides what is on
 * top.
 */
#include "engine/platform/canvas.h"

#include "engine/assets.h"
#include "engine/platform/media.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// While `undecoded` holds a name, the bitmap is still to be filled. Textures from `make_texture`
// leave the name empty.
struct MemoryTexture : Texture {
    std::string undecoded;
    Bitmap bitmap;
};

using Channels = std::array<float, 4>;

/// A blend of the four pixels around a place that is given in pixels from the top left.
Channels sample(const Bitmap& bitmap, Point place) {
    // Pixel centres lie at halves, so a place of 2.0 becomes 1.5 and blends columns 1 and 2
    // equally. Clamping repeats the edge pixels instead of reading outside.
    const float x = std::clamp(place.x - 0.5f, 0.0f, static_cast<float>(bitmap.width - 1));
    const float y = std::clamp(place.y - 0.5f, 0.0f, static_cast<float>(bitmap.height - 1));
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.width - 1), bottom = std::min(top + 1, bitmap.height - 1);
    const float across = x - static_cast<float>(left), down = y - static_cast<float>(top);

    Channels sum{};
    const auto add = [&](int column, int row, float weight) {
        const Colour pixel = bitmap.at(column, row);
        sum = {sum[0] + pixel.red * weight, sum[1] + pixel.green * weight, sum[2] + pixel.blue * weight,
               sum[3] + pixel.alpha * weight};
    };
    add(left, top, (1 - across) * (1 - down));
    add(right, top, across * (1 - down));
    add(left, bottom, (1 - across) * down);
    add(right, bottom, across * down);
    return sum;
}

// Expects `over` with its colours already multiplied by its alpha, which is why `above` is not
// weighted by it again. Over 200, a premultiplied 100 with alpha 128 and a plain white tint gives
// 200 * 0.498 + 100, about 200.
void blend(Colour& under, const Channels& over, Colour tint) {
    const float strength = tint.alpha / 255.0f;
    const float kept = 1 - over[3] / 255 * strength;
    const auto mix = [&](float below, float above, float tinge) {
        return static_cast<std::uint8_t>(std::min(below * kept + above * strength * tinge / 255 + 0.5f, 255.0f));
    };
    under = {mix(under.red, over[0], tint.red), mix(under.green, over[1], tint.green),
             mix(under.blue, over[2], tint.blue)};
}

} // namespace

std::unique_ptr<Texture> Canvas::load_texture(const std::string& picture) {
    auto texture = std::make_unique<MemoryTexture>();
    texture->undecoded = picture;
    return texture;
}

std::unique_ptr<Texture> Canvas::make_texture(const Bitmap& bitmap) {
    auto texture = std::make_unique<MemoryTexture>();
    texture->bitmap = bitmap;
    return texture;
}

// Copies the rows from `first_row` up to but not including `end_row` as one run. Both bitmaps must
// have the same width, or the rows would shift.
void Canvas::update_texture(Texture& texture, const Bitmap& bitmap, int first_row, int end_row) {
    std::copy_n(&bitmap.at(0, first_row), (end_row - first_row) * bitmap.width,
                &static_cast<MemoryTexture&>(texture).bitmap.at(0, first_row));
}

Bitmap Canvas::render_text(const std::string& text, const std::string& font, int pixel_size) {
    return draw_text(text, assets().folder / font, pixel_size);
}

void Canvas::begin_frame() {
    screen = Bitmap(static_cast<int>(frame.width), static_cast<int>(frame.height), {0, 0, 0, 255});
}

void Canvas::draw(const Quad& quad) {
    auto& texture = static_cast<MemoryTexture&>(*quad.texture);
    // Taking the name out before decoding means that a picture which fails is tried and reported
    // once, not at each draw.
    if (const std::string name = std::exchange(texture.undecoded, {}); !name.empty()) {
        texture.bitmap = decode_picture(assets().folder, name, density()).to_bitmap();
        if (texture.bitmap.pixels.empty()) assets().report_missing(name);
    }
    const Bitmap& bitmap = texture.bitmap;

    const Size window = window_size();
    // Window coordinates grow upwards and bitmap rows downwards, hence the negative height. With a
    // window of 400 by 300 and a frame of 800 by 600, the origin lands at (0, 600) and the far
    // corner at (800, 0).
    const Transform to_screen =
        Transform::placing({0, frame.height}, 0, frame.width / window.width, -frame.height / window.height) *
        quad.placement;
    const Rect unit{0, 0, 1, 1};
    const Rect covered = to_screen(unit);
    // A quad squashed to no area has a determinant of 0 and no inverse, so it must be dropped
    // before the next step.
    if (bitmap.pixels.empty() || !std::isnormal(to_screen.determinant()) || !covered.intersects(Rect::of(frame)))
        return;

    const Transform from_screen = to_screen.inverse();
    const auto width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
    // Goes from the unit square to the quad's part of the picture, then to pixels, flipping again
    // so that the top edge is row 0.
    const Transform to_bitmap = Transform::placing({0, height}, 0, width, -height) * Transform::onto(quad.part);
    const auto within = [](float value, float limit) { return static_cast<int>(std::clamp(value, 0.0f, limit - 1)); };
    for (int y = within(covered.bottom, frame.height); y <= within(covered.top, frame.height); ++y) {
        for (int x = within(covered.left, frame.width); x <= within(covered.right, frame.width); ++x) {
            // The box around a turned quad also holds pixels outside it, so each centre is tested
            // against the unit square.
            const Point share = from_screen(Point{x + 0.5, y + 0.5});
            if (unit.contains(share)) blend(screen.at(x, y), sample(bitmap, to_bitmap(share)), quad.tint);
        }
    }
}

} // namespace engine
