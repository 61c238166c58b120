// A particle system. Each particle's place is worked out from its number and age as it is drawn, so a system that is
// hidden or spent costs nothing, and drawing or not drawing it never changes the game.
#pragma once

#include "engine/particles/particle_style.h"
#include "engine/scene/node.h"

namespace engine {

class Particles : public Node {
public:
    static constexpr double endless = -1;

    /// Starts at once.
    explicit Particles(const std::string& file_);

    /// For how long after its start it lets particles out.
    void set_duration(double seconds) { duration = seconds; }

    void draw(View& view, const Transform& to_window) override;
    Description describe() const override { return {"particles", file}; }

private:
    void draw_particle(View& view, const Transform& to_window, std::int64_t number, float age) const;

    std::string file;
    std::shared_ptr<const ParticleStyle> style;
    Ticks started;
    double duration;
};

} // namespace engine
