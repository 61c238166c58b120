// The engine on a desktop: a window, the sound device and the wall clock.
#pragma once

#include "engine/runtime.h"

namespace engine {

/// Its view will be a window of the given size. Opening that throws `std::runtime_error` if it cannot be done.
Platform desktop_platform(const std::filesystem::path& assets_folder, Size window_size, std::uint32_t seed);

/// Runs and draws the launched application's frames, sleeping between them, until it ends.
void run_in_real_time();

} // namespace engine
