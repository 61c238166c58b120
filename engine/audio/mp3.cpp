/*
 * Decides whether a file is sound MP3 data by hopping from frame to frame, each header giving the
 * distance to the next. A leading ID3 tag is skipped, and a trailing tag ends the walk.
 */
#include "engine/audio/audio.h"

#include <array>

namespace engine {

namespace {

unsigned byte_at(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// The length of the layer-3 frame that `bytes` start with, or 0 if they start with none.
std::size_t frame_length(std::string_view bytes) {
    constexpr std::array<unsigned, 16> version_1_kbits{0,   32,  40,  48,  56,  64,  80, 96,
                                                       112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<unsigned, 16> version_2_kbits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<unsigned, 4> version_1_rates{44100, 48000, 32000, 0};
    constexpr std::array<unsigned, 4> rate_divisors{4, 0, 2, 1};

    // The mask tests the remaining sync bits and the layer, and leaves out the version and
    // checksum bits, which may vary.
    if (bytes.size() < 4 || byte_at(bytes, 0) != 0xff || (byte_at(bytes, 1) & 0xe6) != 0xe2) return 0;
    const unsigned divisor = rate_divisors[byte_at(bytes, 1) >> 3 & 3];
    const unsigned rate = version_1_rates[byte_at(bytes, 2) >> 2 & 3];
    const unsigned kbits = (divisor == 1 ? version_1_kbits : version_2_kbits)[byte_at(bytes, 2) >> 4];
    // Reserved or unlisted header values come out of the tables as 0 and must be refused before
    // the division below.
    if (divisor == 0 || rate == 0 || kbits == 0) return 0;
    const unsigned padding = byte_at(bytes, 2) >> 1 & 1;
    // Version 1 at 128 kbit/s and 44100 Hz gives 18432000 / 44100 = 417 bytes, or 418 with
    // padding.
    return (divisor == 1 ? 144'000 : 72'000) * kbits / (rate / divisor) + padding;
}

} // namespace

bool is_whole_mp3(std::string_view bytes) {
    constexpr std::size_t tag_header = 10;
    if (bytes.size() >= tag_header && bytes.starts_with("ID3")) {
        std::size_t length = 0;
        // Tag lengths carry seven bits a byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
        for (std::size_t at = 6; at < tag_header; ++at) length = length << 7 | (byte_at(bytes, at) & 0x7f);
        bytes.remove_prefix(std::min(bytes.size(), tag_header + length));
    }
    do {
        const std::size_t length = frame_length(bytes);
        // A last frame that is cut short fails here, as does a file with no frame at all.
        if (length == 0 || length > bytes.size()) return false;
        bytes.remove_prefix(length);
    } while (!bytes.empty() && !bytes.starts_with("TAG") && !bytes.starts_with("APETAGEX"));
    return true;
}

} // namespace engine
