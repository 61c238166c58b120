// Pictures and text as pixels: what the window and the headless back end both need from the SDL libraries.
#pragma once

#include "engine/view.h"

#include <filesystem>

namespace engine {

/// Decodes a picture from the set for `density`, or failing that from the plain set. Empty if neither can be read.
/// Safe to call from several threads at once.
Bitmap decode_picture(const std::filesystem::path& assets_folder, const std::string& name, int density);

/// White text; empty if the font cannot be read.
Bitmap draw_text(const std::string& text, const std::filesystem::path& font_file, int pixel_size);

bool save_png(const Bitmap& bitmap, const std::string& file);

} // namespace engine
