// What a particle file says. art/README.md explains each key.
#pragma once

#include "engine/scene/picture.h"

namespace engine {

struct ParticleStyle {
    /// A value, and how far a particle may differ from it either way.
    struct Varied {
        float value = 0;
        float spread = 0;
    };

    std::vector<std::string> picture_names;
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::vector<Colour> colours;
    float burst = 0;
    float rate = 0;
    float duration = 1;
    Varied life{1, 0};
    Varied x;
    Varied y;
    Varied angle{90, 180};
    Varied speed{100, 0};
    Varied size{24, 0};
    Varied spin;
    Point gravity;
    float drag = 0;
    float growth = 1;
    float opacity = 255;
    float fade = 0.4f;
    bool aligned = false;

    float longest_life() const { return life.value + life.spread; }
};

/// Reads a property list, without loading its pictures. Nothing if it is malformed or asks for too much.
std::optional<ParticleStyle> parse_particle_style(std::string_view text);

/// Null if the file is missing or malformed.
std::shared_ptr<const ParticleStyle> load_particle_style(const std::string& name);

} // namespace engine
