/*
 * Checks a PNG's structure before its texture is requested, so that a damaged file yields no
 * picture. The walk goes chunk by chunk and succeeds only on reaching an intact IEND; the size is
 * then read from the header.
 */
#include "engine/scene/picture.h"

#include "engine/assets.h"
#include "engine/scene/director.h"

#include <zlib.h>

namespace engine {

namespace {

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

std::optional<Size> checked_png_size(std::string_view bytes) {
    // The signature, then the length and type of the header chunk, which puts the width at byte 16
    // and the height at byte 20.
    constexpr std::string_view opening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    constexpr std::size_t framing = 12; // a chunk's length, type and checksum
    constexpr std::uint32_t largest_side = 8192;
    if (!bytes.starts_with(opening)) return {};

    for (std::string_view rest = bytes.substr(8); rest.size() >= framing;) {
        const std::size_t length = big_endian(rest, 0);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (length > rest.size() - framing) break;
        const auto* checked = reinterpret_cast<const Bytef*>(rest.data() + 4);
        // The checksum covers the type and the data but not the length, hence 4 bytes more than
        // the data.
        if (crc32_z(0, checked, length + 4) != big_endian(rest, length + 8)) break;
        if (rest.substr(4, 4) == "IEND") {
            const std::uint32_t width = big_endian(bytes, 16), height = big_endian(bytes, 20);
            if (width == 0 || height == 0 || width > largest_side || height > largest_side) break;
            return Size{static_cast<float>(width), static_cast<float>(height)};
        }
        rest.remove_prefix(length + framing);
    }
    return {};
}

std::shared_ptr<const Picture> load_picture(const std::string& name) {
    return assets().share<Picture>(name, [&]() -> std::shared_ptr<Picture> {
        const std::optional<Size> size = checked_png_size(assets().read(name));
        if (!size) return nullptr;
        return std::make_shared<Picture>(Picture{*size, director().view()->load_texture(name)});
    });
}

} // namespace engine
