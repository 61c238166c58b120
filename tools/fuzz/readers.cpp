// Feeds arbitrary bytes to one of the engine's file readers, and uses whatever it accepts. tools/fuzz/run builds it.
#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_style.h"
#include "engine/scene/director.h"
#include "engine/skeleton/rig.h"

#include <cstdlib>

using namespace engine;

// The loaders beside the readers refer to these two, but the readers themselves must not need a running engine.
Assets& engine::assets() {
    std::abort();
}

Director& engine::director() {
    std::abort();
}

namespace {

void pose_all(const std::optional<Rig>& rig) {
    if (!rig) return;
    rig->pose(nullptr, 0);
    for (const auto& [name, animation] : rig->animations) rig->pose(&animation, animation.length / 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string reader = std::getenv("READER");
    static const Atlas atlas = parse_atlas(read_file("build/assets/boy&girl.atlas")).value();
    const std::string bytes(data, data + size);

    if (reader == "json") pose_all(parse_rig(bytes, atlas));
    if (reader == "atlas") parse_atlas(bytes);
    if (reader == "plist") parse_particle_style(bytes);
    if (reader == "mp3") is_whole_mp3(bytes);
    if (reader == "png") checked_png_size(bytes);
    return 0;
}
