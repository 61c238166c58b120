#include "engine/platform/window.h"

#include "engine/assets.h"
#include "engine/platform/media.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {

SDL_BlendMode premultiplied_blend_mode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void ask_for(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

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
        owner.pictures.erase(this);
        if (handle) SDL_DestroyTexture(handle);
    }

    Window& owner;
    SDL_Texture* handle = nullptr;
    std::string picture;
    int density = 0; ///< of the set that was decoded; 0 before that
};

Window::Window(const std::string& title, Size size, const SurfaceAttributes& attributes) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself, SDL falls back on a driver that shows nothing. Wayland cannot work without its folder.
    SDL_SetHint("SDL_VIDEODRIVER", SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display (") + SDL_GetError() + ")");
    }

    ask_for(attributes);
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw std::runtime_error(SDL_GetError());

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

void Window::measure_frame() {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    frame = {static_cast<float>(width), static_cast<float>(height)};
}

std::unique_ptr<Texture> Window::load_texture(const std::string& picture) {
    auto texture = std::make_unique<GpuTexture>(*this);
    texture->picture = picture;
    pictures.insert(texture.get());
    return texture;
}

std::unique_ptr<Texture> Window::make_texture(const Bitmap& bitmap) {
    auto texture = std::make_unique<GpuTexture>(*this);
    upload(*texture, bitmap, 0, bitmap.height);
    return texture;
}

void Window::update_texture(Texture& texture, const Bitmap& bitmap, int first_row, int end_row) {
    upload(static_cast<GpuTexture&>(texture), bitmap, first_row, end_row);
}

void Window::upload(GpuTexture& texture, const Bitmap& bitmap, int first_row, int end_row) {
    if (bitmap.pixels.empty()) return;
    if (!texture.handle) {
        texture.handle =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        SDL_SetTextureBlendMode(texture.handle,
                                premultiplied_blending ? premultiplied_blend_mode() : SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect rows{0, first_row, bitmap.width, end_row - first_row};
    const Colour* pixels = &bitmap.at(0, first_row);
    std::vector<Colour> plain;
    if (!premultiplied_blending) {
        std::transform(pixels, pixels + rows.w * rows.h, std::back_inserter(plain), without_premultiplying);
        pixels = plain.data();
    }
    SDL_UpdateTexture(texture.handle, &rows, pixels, bitmap.width * 4);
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

    std::vector<std::promise<Bitmap>> decoded(stale.size());
    std::vector<std::future<Bitmap>> results;
    for (auto& promise : decoded) results.push_back(promise.get_future());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> decoders(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, stale.size()));
    for (std::jthread& decoder : decoders) {
        decoder = std::jthread([&, folder = assets().folder] {
            for (std::size_t i = next++; i < stale.size(); i = next++) {
                decoded[i].set_value(decode_picture(folder, stale[i]->picture, wanted));
            }
        });
    }
    for (std::size_t i = 0; i < stale.size(); ++i) {
        GpuTexture& texture = *stale[i];
        if (texture.handle) SDL_DestroyTexture(texture.handle);
        texture.handle = nullptr;
        texture.density = wanted;
        const Bitmap bitmap = results[i].get();
        upload(texture, bitmap, 0, bitmap.height);
    }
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
        return static_cast<Uint8>(premultiplied_blending ? value * tint.alpha / 255 : value);
    };
    const SDL_Color colour{channel(tint.red), channel(tint.green), channel(tint.blue), tint.alpha};
    const Size points = window_size();
    const auto vertex = [&](Point corner) {
        const Point place = quad.placement(corner);
        const Point in_texture = Transform::onto(quad.part)(corner);
        return SDL_Vertex{{place.x * frame.width / points.width, (1 - place.y / points.height) * frame.height},
                          colour,
                          {std::clamp(in_texture.x, 0.0f, 1.0f), std::clamp(1 - in_texture.y, 0.0f, 1.0f)}};
    };
    const SDL_Vertex corners[]{vertex({0, 1}), vertex({1, 1}), vertex({1, 0}), vertex({0, 0})};
    constexpr int triangles[]{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, triangles, 6);
}

void Window::end_frame() {
    SDL_RenderPresent(renderer);
}

} // namespace engine
