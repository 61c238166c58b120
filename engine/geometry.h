// Points, boxes and the transforms between spaces. y points up and a positive angle is clockwise.
#pragma once

#include <limits>
#include <type_traits>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Point(X x_, Y y_) : x(static_cast<float>(x_)), y(static_cast<float>(y_)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

float distance(Point a, Point b);

/// The point that lies `share` of the way from `a` to `b`; exactly `b` at 1.
Point between(Point a, Point b, float share);

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// An upright box whose edges belong to it. The default box is empty: nothing hits it.
struct Rect {
    float left = std::numeric_limits<float>::infinity();
    float bottom = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr bool empty() const { return !(left <= right && bottom <= top); }
    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    constexpr bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }

    /// Grows to take in `other` as well.
    void include(const Rect& other);
};

/// Maps (x, y) to origin + x * x_axis + y * y_axis.
struct Transform {
    Point x_axis{1, 0};
    Point y_axis{0, 1};
    Point origin{};

    /// Scales, then turns, then moves to `position`.
    static Transform placing(Point position, float degrees = 0, float scale_x = 1, float scale_y = 1);
    /// Stretches the unit square over `area`.
    static Transform onto(const Rect& area);

    Point operator()(Point p) const { return origin + x_axis * p.x + y_axis * p.y; }
    /// The upright box around the mapped `area`.
    Rect operator()(const Rect& area) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    Transform inverse() const;
};

} // namespace engine
