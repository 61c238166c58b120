/*
 * Builds the engine's services and lets free functions such as `director()` reach them through one
 * static pointer. It is set once the members are built and cleared on destruction, so those
 * functions may be called only in between.
 */
#include "engine/runtime.h"

#include "engine/application.h"
#include "engine/random.h"

#include <syslog.h>

namespace engine {

namespace {
Runtime* running = nullptr;
}

Runtime::Runtime(Platform platform)
    : assets(std::move(platform.assets_folder)), random(platform.seed), audio(std::move(platform.speaker)),
      director(std::move(platform.open_view)) {
    running = this;
}

Runtime::~Runtime() {
    // Must come while `running` is still set, because releasing the scenes calls scheduler().
    director.release_scenes();
    running = nullptr;
}

bool Runtime::launch() {
    Application* application = Application::current();
    if (!application) return false;
    application->choose_surface_attributes();
    return application->launched();
}

Assets& assets() {
    return running->assets;
}
Audio& audio() {
    return running->audio;
}
Scheduler& scheduler() {
    return running->scheduler;
}
Director& director() {
    return running->director;
}

std::uint32_t random_number() {
    // The generator's type may be wider than 32 bits, but its values are not.
    return static_cast<std::uint32_t>(running->random());
}

int random_between(int low, int high) {
    return std::uniform_int_distribution(low, high)(running->random);
}

void log_debug(const char* tag, const char* text) {
    syslog(LOG_DEBUG, "%s: %s", tag, text);
}

} // namespace engine
