// The surface that scenes are drawn on. The window and the headless back end each supply one.
#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const Colour&) const = default;
};

/// Pixels in rows from the top. Colours are multiplied by their alpha, so that edges filter without a dark fringe.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Bitmap() = default;
    Bitmap(int width_, int height_, Colour fill = {0, 0, 0, 0})
        : width(width_), height(height_), pixels(static_cast<std::size_t>(width_) * height_, fill) {}

    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Pixels in the form that the view which made them can draw.
class Texture {
public:
    virtual ~Texture() = default;
};

/// The one thing that a view draws: a part of a texture on a parallelogram.
struct Quad {
    Texture* texture = nullptr;
    Transform placement{}; ///< from the unit square to window points
    Colour tint{};
    Rect part{0, 0, 1, 1}; ///< in shares of the texture, from its lower-left corner
};

/// How many bits the drawing surface should have for each thing.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0, multisampling = 0;
};

class View {
public:
    virtual ~View() = default;

    /// The surface's size in pixels.
    virtual Size frame_size() const = 0;

    /// The size in points: the design resolution once there is one, stretched over the whole frame.
    Size window_size() const { return design_resolution.width > 0 ? design_resolution : frame_size(); }
    void set_design_resolution(Size size) { design_resolution = size; }

    /// Which picture set suits the frame: 1 or 2 pixels to the point.
    int density() const {
        constexpr float blurry = 1.1f;
        const Size frame = frame_size(), window = window_size();
        return frame.width > window.width * blurry || frame.height > window.height * blurry ? 2 : 1;
    }

    virtual std::unique_ptr<Texture> load_texture(const std::string& picture) = 0;
    virtual std::unique_ptr<Texture> make_texture(const Bitmap& bitmap) = 0;
    /// Copies the rows from `first_row` up to `end_row` of the bitmap that `texture` was made from.
    virtual void update_texture(Texture& texture, const Bitmap& bitmap, int first_row, int end_row) = 0;
    /// White text; empty if the font cannot be read.
    virtual Bitmap render_text(const std::string& text, const std::string& font, int pixel_size) = 0;

    virtual void begin_frame() = 0;
    virtual void draw(const Quad& quad) = 0;
    virtual void end_frame() = 0;

private:
    Size design_resolution;
};

} // namespace engine
