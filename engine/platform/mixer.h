// The speaker that plays through the machine's sound device.
#pragma once

#include "engine/audio/audio.h"

#include <filesystem>

namespace engine {

/// With no sound device the speaker is silent. Files are decoded on a thread of its own, never in a frame.
std::unique_ptr<Speaker> open_speaker(const std::filesystem::path& assets_folder);

} // namespace engine
