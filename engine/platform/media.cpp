/*
 * Decodes pictures and text into premultiplied pixels, and writes bitmaps out as PNG. Pictures and
 * text both pass through `premultiplied`, so blending can rely on one form. For many pictures, a
 * few threads decode side by side and hand their results through a single slot to the calling
 * thread, which alone runs the call-back.
 */
#include "engine/platform/media.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <optional>
#include <span>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr unsigned most_decoders = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, and turns a null one into an empty result, so callers need not
// test what they loaded.
Decoded premultiplied(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    // The loop below walks the pixels as one run, so rows with padding are converted as well as
    // other formats.
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    const int width = surface->w, height = surface->h;
    auto* pixels = static_cast<Colour*>(surface->pixels);
    for (Colour& pixel : std::span(pixels, static_cast<std::size_t>(width) * height)) {
        if (pixel.alpha == 255) continue;
        const auto weighted = [alpha = unsigned{pixel.alpha}](unsigned value) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255 = 100.9 and
            // becomes 101, where plain division would give 100.
            return static_cast<std::uint8_t>((value * alpha + 127) / 255);
        };
        pixel = pixel.alpha == 0
                    ? Colour{0, 0, 0, 0}
                    : Colour{weighted(pixel.red), weighted(pixel.green), weighted(pixel.blue), pixel.alpha};
    }
    // The pointer aims at the pixels but shares ownership of the surface, which lives until the
    // last copy of the result is gone.
    return {width, height, {std::shared_ptr<SDL_Surface>(std::move(surface)), pixels}};
}

Decoded decode_png(const std::filesystem::path& file) {
    // A static is initialised once even if several decoders arrive together; the others wait for
    // it.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return {};
    SDL_Surface* surface = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    return premultiplied(surface);
}

} // namespace

Bitmap Decoded::to_bitmap() const {
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

Decoded decode_picture(const std::filesystem::path& assets_folder, const std::string& name, int density) {
    // At density 2 the finer picture is tried first, and the ordinary one stands in if it cannot
    // be decoded.
    const Decoded fine = density == 2 ? decode_png(assets_folder / "2x" / name) : Decoded{};
    return fine.pixels ? fine : decode_png(assets_folder / name);
}

void decode_pictures(const std::filesystem::path& assets_folder, const std::vector<std::string>& names, int density,
                     const std::function<void(std::size_t, const Decoded&)>& take) {
    // One picture at a time waits to be taken, so the decoders never pile up a whole scene in memory.
    std::optional<std::pair<std::size_t, Decoded>> waiting;
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<std::size_t> next = 0;
    const auto decode_some = [&] {
        // The atomic counter gives each index to one thread only, whichever is free next.
        for (std::size_t index = next++; index < names.size(); index = next++) {
            Decoded decoded = decode_picture(assets_folder, names[index], density);
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !waiting; });
            waiting.emplace(index, std::move(decoded));
            // Decoders and the taker wait on the same condition, so all are woken; waking just one
            // might rouse another decoder that still cannot go on.
            changed.notify_all();
        }
        SDL_TLSCleanup();
    };

    // The hardware count may be reported as 0, so at least one thread is made. The threads come
    // after the mutex, slot and counter, and are therefore joined before those are destroyed.
    std::vector<std::jthread> decoders(std::clamp(std::thread::hardware_concurrency(), 1u, most_decoders));
    for (std::jthread& decoder : decoders) decoder = std::jthread(decode_some);
    // Results come in the order in which they are finished, not that of `names`, so `take` must go
    // by the index.
    for (std::size_t taken = 0; taken < names.size(); ++taken) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return waiting.has_value(); });
        const auto [index, decoded] = *std::exchange(waiting, std::nullopt);
        changed.notify_all();
        // Unlocking first lets a decoder fill the slot again while `take` works.
        lock.unlock();
        take(index, decoded);
    }
}

Bitmap draw_text(const std::string& text, const std::filesystem::path& font_file, int pixel_size) {
    static const bool ready = TTF_Init() == 0;
    TTF_Font* font = ready ? TTF_OpenFont(font_file.c_str(), pixel_size) : nullptr;
    if (!font) return {};
    // The text is drawn in white, so that a tint can give it any colour later.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    TTF_CloseFont(font);
    return premultiplied(surface).to_bitmap();
}

bool save_png(const Bitmap& bitmap, const std::string& file) {
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    // The cast only satisfies the signature, as saving just reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
