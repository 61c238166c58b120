/*
 * Draws a particle system as a function of the clock, keeping no list of particles. Each draw
 * works out which numbers may still be alive, seeds a generator from the start time and the
 * number, and computes place, turn, size and colour from the age. The same particle therefore gets
 * the same draws in each frame, as long as they are made in the same order.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <numbers>

namespace engine {

namespace {

constexpr float radians_per_degree = std::numbers::pi_v<float> / 180;

/// One particle's share of chance: the same draws each time that it is asked.
class Dice {
public:
    // The first draw is thrown away, so the seed is stirred once before any result is used.
    explicit Dice(std::uint64_t seed) : state(seed) { next(); }

    float roll(ParticleStyle::Varied varied) {
        // The top 24 bits divided by 2^23 run from 0 to just under 2, and less 1 from -1 to just
        // under 1. A value of 100 with a spread of 20 thus falls between 80 and 120.
        return varied.value + varied.spread * (static_cast<float>(next() >> 8) / (1 << 23) - 1);
    }

    template <class T> const T& pick(const std::vector<T>& choices) { return choices[next() % choices.size()]; }

private:
    std::uint32_t next() {
        state = (state ^ state >> 29) * 0x9e3779b97f4a7c15 + 1;
        return static_cast<std::uint32_t>(state >> 32);
    }

    std::uint64_t state;
};

} // namespace

Particles::Particles(const std::string& file_)
    : file(file_), style(load_particle_style(file_)), started(scheduler().now()),
      duration(style ? style->duration : 0) {}

void Particles::draw(View& view, const Transform& to_window) {
    if (!style) return;
    const double time = to_seconds(scheduler().now() - started);
    const double oldest_birth = time - style->longest_life();

    if (oldest_birth < 0) {
        // Burst particles are all born at the start. Their negative numbers keep their seeds apart
        // from those of the steady stream, which counts from 0.
        for (int i = 1; i <= static_cast<int>(style->burst); ++i) {
            draw_particle(view, to_window, -i, static_cast<float>(time));
        }
    }
    const double newest_birth = duration < 0 ? time : std::min(time, duration);
    // Skips those that must be dead. At 5 seconds, with a rate of 10 and a longest life of 2, it
    // starts at number 30, born at 3 seconds. With a rate of 0 the loop never runs, so nothing is
    // divided by it.
    const auto first = static_cast<std::int64_t>(std::max(0.0, oldest_birth) * style->rate);
    for (std::int64_t i = first; static_cast<double>(i) < newest_birth * style->rate; ++i) {
        draw_particle(view, to_window, i, static_cast<float>(time - static_cast<double>(i) / style->rate));
    }
}

void Particles::draw_particle(View& view, const Transform& to_window, std::int64_t number, float age) const {
    Dice dice(static_cast<std::uint64_t>(started) * 7919 + static_cast<std::uint64_t>(number));
    // Every roll and pick moves the generator on. Adding or reordering one changes all the later
    // draws of the particle.
    const float life = dice.roll(style->life);
    const Picture* picture = dice.pick(style->pictures).get();
    if (age >= life || !picture) return;

    const float heading = dice.roll(style->angle) * radians_per_degree;
    const Point launch = Point{std::cos(heading), std::sin(heading)} * dice.roll(style->speed);
    const Point birthplace{dice.roll(style->x), dice.roll(style->y)};

    // Under drag the launch speed dies away, and gravity's pull settles into a steady fall.
    const bool dragged = style->drag > 0.01f;
    const float speed_left = dragged ? std::exp(-style->drag * age) : 1;
    // The distance covered per unit of launch speed, which is the integral of `speed_left`. With a
    // drag of 1 at an age of 1, `speed_left` is 0.37, this is 0.63 and `fallen` is 0.37. A tiny
    // drag takes the plain formulas, which avoids dividing by almost nothing.
    const float coasted = dragged ? (1 - speed_left) / style->drag : age;
    const float fallen = dragged ? (age - coasted) / style->drag : age * age / 2;
    const Point position = birthplace + launch * coasted + style->gravity * fallen;

    float degrees = 0;
    if (style->aligned) {
        const Point velocity = launch * speed_left + style->gravity * coasted;
        degrees = -std::atan2(velocity.y, velocity.x) / radians_per_degree;
    } else if (style->spin.value != 0 || style->spin.spread != 0) {
        degrees = dice.roll({0, 180});
        degrees -= dice.roll(style->spin) * age;
    }

    const float lived = age / life;
    const float width = dice.roll(style->size) * std::lerp(1.0f, style->growth, lived);
    const float height = width * picture->size.height / picture->size.width;
    // `fade` is the last share of life over which the particle dims. At 0.4, a particle that has
    // lived 0.8 of its life has strength 0.2 / 0.4 = 0.5. With a fade of 0 the division is never
    // reached, since `lived` stays below 1.
    const float strength = 1 - lived < style->fade ? (1 - lived) / style->fade : 1;
    Colour colour = dice.pick(style->colours);
    colour.alpha = static_cast<std::uint8_t>(std::clamp(style->opacity * strength, 0.0f, 255.0f) * tint().alpha / 255);

    // Puts the middle of the picture at the origin, so that it turns and grows about its own
    // centre.
    const Transform centred = Transform::onto({-0.5f, -0.5f, 0.5f, 0.5f});
    view.draw(
        {picture->texture.get(), to_window * Transform::placing(position, degrees, width, height) * centred, colour});
}

} // namespace engine
