/*
 * Does the arithmetic of placing things: distances, growing boxes, and transforms that are built,
 * chained, inverted and applied to boxes.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point between(Point a, Point b, float share) {
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
}

void Rect::include(const Rect& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

Transform Transform::placing(Point position, float degrees, float scale_x, float scale_y) {
    // Without a turn the axes stay exact, with no rounding from sine and cosine.
    if (degrees == 0) return {{scale_x, 0}, {0, scale_y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // Positive angles turn clockwise: at 90 degrees and scale 1 the x axis points to (0, -1),
    // straight down.
    return {{cos * scale_x, -sin * scale_x}, {sin * scale_y, cos * scale_y}, position};
}

Transform Transform::onto(const Rect& area) {
    return {{area.width(), 0}, {0, area.height()}, {area.left, area.bottom}};
}

Rect Transform::operator()(const Rect& area) const {
    Rect box;
    // The infinite edges of a default box would turn into NaN when multiplied by a zero in an
    // axis.
    if (area.empty()) return box;
    for (const float x : {area.left, area.right}) {
        for (const float y : {area.bottom, area.top}) {
            const Point corner = (*this)(Point{x, y});
            box.include({corner.x, corner.y, corner.x, corner.y});
        }
    }
    return box;
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the outer origin is added only to the inner origin.
    const auto turn = [this](Point axis) { return x_axis * axis.x + y_axis * axis.y; };
    return {turn(inner.x_axis), turn(inner.y_axis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    // The determinant must not be 0, which it is as soon as either scale is 0.
    const double scale = 1.0 / determinant();
    const Point x = Point{y_axis.y, -x_axis.y} * scale;
    const Point y = Point{-y_axis.x, x_axis.x} * scale;
    return {x, y, x * -origin.x + y * -origin.y};
}

} // namespace engine
