/*
 * Opens an SDL window with a renderer and draws textured quads in it. Textures loaded by name are
 * registered in `pictures` and get their pixels in begin_frame, which decodes those whose density
 * is not the wanted one. Pixels reach the GPU through fill, which makes the SDL texture, and
 * upload, which copies rows into it. A frame is begin_frame, then the draw calls, then end_frame.
 * Textures refer back to their window, so they must be destroyed before it.
 */
#include "engine/platform/window.h"

#include "engine/assets.h"
#include "engine/platform/media.h"

#include <SDL.h>
#include <algorithm>
#include <malloc.h>
#include <stdexcept>

namespace engine {

namespace {

// The source colour is added as it is to what its alpha leaves of the background. A
// half-transparent white, stored as 128 with alpha 128, gives 128 over black; the ordinary blend
// would multiply by alpha again and give 64.
SDL_BlendMode premultiplied_blend_mode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// SDL reads these when it creates an OpenGL window, so they must be set before that.
void ask_for(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

/// Fresh pages cost as much as decoding does. While this lives, large blocks that are freed are used again; when it
/// goes, they are given back to the system.
struct ReusedMemory {
    ReusedMemory() { keep_up_to(32 << 20); }
    ~ReusedMemory() {
        keep_up_to(128 << 10);
        malloc_trim(0);
    }

    // Blocks from the first limit upwards get a mapping of their own, which is returned as soon as
    // they are freed; free memory at the top of the heap is returned beyond the second. 32 << 20
    // is 32 MiB, with trimming at 256 MiB; 128 << 10 is 128 KiB, with trimming at 1 MiB.
    static void keep_up_to(int bytes) {
        mallopt(M_MMAP_THRESHOLD, bytes);
        mallopt(M_TRIM_THRESHOLD, 8 * bytes);
    }
};

// Shrinks but never enlarges, and keeps the proportions: 1600 by 1200 with room for 1280 by 900
// gives a scale of min(1, 0.8, 0.75), so 1200 by 900. If the display cannot be measured, the size
// stays as asked.
Size fitted_to_display(Size size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const float scale =
        std::min({1.0f, static_cast<float>(room.w) / size.width, static_cast<float>(room.h) / size.height});
    return {size.width * scale, size.height * scale};
}

// Divides the alpha back out: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. No channel may
// exceed its alpha, or the result would not fit in eight bits. The max keeps a fully transparent
// pixel from dividing by zero.
Colour without_premultiplying(Colour pixel) {
    const auto plain = [&pixel](int value) {
        return static_cast<std::uint8_t>(value * 255 / std::max<int>(pixel.alpha, 1));
    };
    return {plain(pixel.red), plain(pixel.green), plain(pixel.blue), pixel.alpha};
}

} // namespace

struct Window::GpuTexture : Texture {
    explicit GpuTexture(Window& owner_) : owner(owner_) {}
    ~GpuTexture() override {
        // Keeps decode_new_pictures from meeting a dangling pointer. A texture made from a bitmap
        // was never in the set, and erasing it does nothing.
        owner.pictures.erase(this);
        if (handle) SDL_DestroyTexture(handle);
    }

    Window& owner;
    // Null until the first fill; draw skips the texture until then.
    SDL_Texture* handle = nullptr;
    std::string picture;
    std::uintmax_t file_size = 0;
    int density = 0; ///< of the set that was decoded; 0 before that
};

Window::Window(const std::string& title, Size size, const SurfaceAttributes& attributes) {
    // One heap for all threads: left alone, the allocator keeps a hoard of picture-sized blocks for each decoder.
    mallopt(M_ARENA_MAX, 1);
    // With these two hints off, SDL would report a touch a second time as a mouse event, or a
    // click as a touch, and one press could count as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window the focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself, SDL falls back on a driver that shows nothing. Wayland cannot work without its folder.
    SDL_SetHint("SDL_VIDEODRIVER", SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display (") + SDL_GetError() + ")");
    }

    ask_for(attributes);
    size = fitted_to_display(size);
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    window = open(SDL_WINDOW_OPENGL);
    // Without OpenGL a plain window still serves, since the -1 below lets SDL pick whichever
    // renderer works.
    if (!window) window = open(0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw std::runtime_error(SDL_GetError());

    // This doubles as a test: a renderer that cannot do custom blend modes refuses the call, and
    // pixels and tints are then passed on without premultiplying.
    premultiplied_blending = SDL_SetRenderDrawBlendMode(renderer, premultiplied_blend_mode()) == 0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_StopTextInput();
    measure_frame();
}

Window::~Window() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Counts pixels, which outnumber the window's points on a high-density display. Repeated for each
// frame because the window can be resized.
void Window::measure_frame() {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    frame = {static_cast<float>(width), static_cast<float>(height)};
}

std::unique_ptr<Texture> Window::load_texture(const std::string& picture) {
    auto texture = std::make_unique<GpuTexture>(*this);
    std::error_code ignored;
    texture->picture = picture;
    // If the size cannot be read it becomes the largest possible number, which merely puts the
    // picture first in the decoding order.
    texture->file_size = std::filesystem::file_size(assets().folder / picture, ignored);
    pictures.insert(texture.get());
    return texture;
}

std::unique_ptr<Texture> Window::make_texture(const Bitmap& bitmap) {
    auto texture = std::make_unique<GpuTexture>(*this);
    fill(*texture, bitmap.pixels.data(), bitmap.width, bitmap.height);
    return texture;
}

// `end_row` is not included: 10 and 14 send the four rows 10 to 13. The texture must have been
// filled before, from a bitmap of the same width.
void Window::update_texture(Texture& texture, const Bitmap& bitmap, int first_row, int end_row) {
    upload(static_cast<GpuTexture&>(texture), &bitmap.at(0, first_row),
           {0, first_row, bitmap.width, end_row - first_row});
}

void Window::fill(GpuTexture& texture, const Colour* pixels, int width, int height) {
    // An SDL texture cannot change its size, and the picture from another set may differ in size.
    if (texture.handle) SDL_DestroyTexture(texture.handle);
    texture.handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture.handle, premultiplied_blending ? premultiplied_blend_mode() : SDL_BLENDMODE_BLEND);
    upload(texture, pixels, {0, 0, width, height});
}

// `pixels` points at the first of the rows to send, not at the start of the picture, and the rows
// follow each other without gaps at four bytes a pixel.
void Window::upload(GpuTexture& texture, const Colour* pixels, const SDL_Rect& rows) {
    std::vector<Colour> plain;
    if (!premultiplied_blending) {
        std::transform(pixels, pixels + rows.w * rows.h, std::back_inserter(plain), without_premultiplying);
        pixels = plain.data();
    }
    SDL_UpdateTexture(texture.handle, &rows, pixels, rows.w * 4);
}

Bitmap Window::render_text(const std::string& text, const std::string& font, int pixel_size) {
    return draw_text(text, assets().folder / font, pixel_size);
}

// A scene's pictures are decoded side by side before its first frame, and again if a resize calls for the other set.
void Window::decode_new_pictures() {
    const int wanted = density();
    std::vector<GpuTexture*> stale;
    std::ranges::copy_if(pictures, std::back_inserter(stale), [wanted](auto* each) { return each->density != wanted; });
    if (stale.empty()) return;

    // The largest go first, so that no decoder is left with one while the others stand idle.
    std::ranges::sort(stale, std::greater{}, &GpuTexture::file_size);
    std::vector<std::string> names;
    for (const GpuTexture* texture : stale) names.push_back(texture->picture);
    const ReusedMemory reused;
    // The callback runs on this thread, which is the one that uses the renderer; the decoders only
    // produce pixels.
    decode_pictures(assets().folder, names, wanted, [&](std::size_t index, const Decoded& decoded) {
        // Set even when decoding failed, or a missing picture would be tried again in every frame.
        // A texture that already had pixels then keeps them.
        stale[index]->density = wanted;
        if (!decoded.pixels) return assets().report_missing(names[index]);
        fill(*stale[index], decoded.pixels.get(), decoded.width, decoded.height);
    });
}

void Window::begin_frame() {
    measure_frame();
    decode_new_pictures();
    SDL_RenderClear(renderer);
}

void Window::draw(const Quad& quad) {
    SDL_Texture* texture = static_cast<GpuTexture*>(quad.texture)->handle;
    if (!texture) return;

    const Colour tint = quad.tint;
    const auto channel = [&](int value) {
        // Premultiplied pixels need a premultiplied tint: red 200 at alpha 128 becomes 100.
        return static_cast<Uint8>(premultiplied_blending ? value * tint.alpha / 255 : value);
    };
    const SDL_Color colour{channel(tint.red), channel(tint.green), channel(tint.blue), tint.alpha};
    const Size points = window_size();
    const auto vertex = [&](Point corner) {
        // Places are in points with y upwards, while SDL wants pixels with y downwards. In a
        // window 600 points and 1200 pixels high, y = 150 becomes (1 - 0.25) * 1200 = 900.
        const Point place = quad.placement(corner);
        // Maps the corner into the part of the texture to be shown. SDL_RenderGeometry refuses
        // texture coordinates outside 0 to 1, so the clamp below catches rounding that steps just
        // past them.
        const Point in_texture = Transform::onto(quad.part)(corner);
        return SDL_Vertex{{place.x * frame.width / points.width, (1 - place.y / points.height) * frame.height},
                          colour,
                          {std::clamp(in_texture.x, 0.0f, 1.0f), std::clamp(1 - in_texture.y, 0.0f, 1.0f)}};
    };
    const SDL_Vertex corners[]{vertex({0, 1}), vertex({1, 1}), vertex({1, 0}), vertex({0, 0})};
    // Two triangles that share the diagonal from the first corner to the third.
    constexpr int triangles[]{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, triangles, 6);
}

void Window::end_frame() {
    SDL_RenderPresent(renderer);
}

} // namespace engine
