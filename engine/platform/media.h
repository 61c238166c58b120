// Pictures and text as pixels: what the window and the headless back end both need from the SDL libraries.
#pragma once

#include "engine/view.h"

#include <filesystem>
#include <functional>

namespace engine {

/// Pixels as a bitmap has them, left in the decoder's own memory since most go straight on to the GPU.
struct Decoded {
    int width = 0;
    int height = 0;
    std::shared_ptr<const Colour[]> pixels;

    Bitmap to_bitmap() const;
};

/// Decodes a picture from the set for `density`, or failing that from the plain set. Empty if neither can be read.
Decoded decode_picture(const std::filesystem::path& assets_folder, const std::string& name, int density);

/// Decodes on several threads, and hands each picture to `take`, with its index, on the calling thread.
void decode_pictures(const std::filesystem::path& assets_folder, const std::vector<std::string>& names, int density,
                     const std::function<void(std::size_t, const Decoded&)>& take);

/// White text; empty if the font cannot be read.
Bitmap draw_text(const std::string& text, const std::filesystem::path& font_file, int pixel_size);

bool save_png(const Bitmap& bitmap, const std::string& file);

} // namespace engine
