// The running engine. It owns the services that `director()`, `audio()` and their kin hand out; there is one at a time.
#pragma once

#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/director.h"

#include <functional>
#include <random>

namespace engine {

/// What the engine needs from the machine under it.
struct Platform {
    std::filesystem::path assets_folder;
    std::uint32_t seed = 1;
    std::unique_ptr<Speaker> speaker;
    std::function<std::unique_ptr<View>(const std::string& name, const SurfaceAttributes&)> open_view;
};

class Runtime {
public:
    explicit Runtime(Platform platform);
    ~Runtime();

    /// Asks the application for its surface and launches it.
    bool launch();

    Assets assets;
    std::mt19937 random;
    Audio audio;
    Scheduler scheduler;
    Director director;
};

} // namespace engine
