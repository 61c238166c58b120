#include "engine/platform/media.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap to_bitmap(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Colour*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
    }
    for (Colour& pixel : bitmap.pixels) {
        if (pixel.alpha == 255) continue;
        const auto weighted = [&pixel](int value) {
            return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
        };
        pixel = {weighted(pixel.red), weighted(pixel.green), weighted(pixel.blue), pixel.alpha};
    }
    return bitmap;
}

Bitmap decode_png(const std::filesystem::path& file) {
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return {};
    SDL_Surface* surface = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    return to_bitmap(surface);
}

} // namespace

Bitmap decode_picture(const std::filesystem::path& assets_folder, const std::string& name, int density) {
    Bitmap bitmap = density == 2 ? decode_png(assets_folder / "2x" / name) : Bitmap{};
    if (bitmap.pixels.empty()) bitmap = decode_png(assets_folder / name);
    return bitmap;
}

Bitmap draw_text(const std::string& text, const std::filesystem::path& font_file, int pixel_size) {
    static const bool ready = TTF_Init() == 0;
    TTF_Font* font = ready ? TTF_OpenFont(font_file.c_str(), pixel_size) : nullptr;
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    TTF_CloseFont(font);
    return to_bitmap(surface);
}

bool save_png(const Bitmap& bitmap, const std::string& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
