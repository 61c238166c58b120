// A picture file's size in points and its texture, shared by all who show it.
#pragma once

#include "engine/view.h"

#include <optional>
#include <string_view>

namespace engine {

struct Picture {
    Size size;
    std::unique_ptr<Texture> texture;
};

/// Null if the file is missing or damaged. The size is known at once; the view decodes the pixels in its own time.
std::shared_ptr<const Picture> load_picture(const std::string& name);

/// The size of a PNG file whose chunks are all there and unharmed.
std::optional<Size> checked_png_size(std::string_view bytes);

} // namespace engine
