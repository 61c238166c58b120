/*
 * Turns a share of time into a share of the way. Curves with two halves are built by mirroring a
 * one-way curve, and `eased` settles both ends before choosing one.
 */
#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f; // a tenth of the way

float back(float time, float pull) {
    return time * time * ((pull + 1) * time - pull);
}

float elastic(float time) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (time - 1)) * std::cos((time - 1) * 2 * pi / period);
}

/// Follows `curve` over the first half, and its mirror image over the second.
template <class Curve> float in_and_out(float time, Curve curve) {
    // At 0.25 this gives curve(0.5) / 2. The halves meet at 0.5 provided that curve(1) is 1.
    return time < 0.5f ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
}

} // namespace

float eased(Ease ease, float time) {
    // The ends are exact because of these tests: `elastic` is not quite 0 at 0, and `step` arrives
    // only through the second.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
    case Ease::linear: return time;
    case Ease::smooth: return (1 - std::cos(time * pi)) / 2;
    case Ease::in: return time * time;
    case Ease::out: return time * (2 - time);
    case Ease::step: return 0;
    case Ease::back_in: return back(time, overshoot);
    case Ease::back_out: return 1 - back(1 - time, overshoot);
    case Ease::back_in_out: return in_and_out(time, [](float t) { return back(t, overshoot * 1.525f); });
    case Ease::elastic_in_out: return in_and_out(time, elastic);
    }
    return time;
}

} // namespace engine
