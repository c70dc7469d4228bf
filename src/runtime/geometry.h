// Distances and directions between points and collision boxes, and the components of a length along a
// direction.
//
// Directions are in degrees, counter-clockwise with y pointing down (0 is right, 90 is up), as motion
// uses them. Ships, enemies and shots move along lanes whose x is compared exactly, so every multiple of
// 90 degrees is exact both ways: its components are exactly 0 and +-length (the cosine of 270 degrees in
// radians is about -1.8e-16, not 0), and a direction straight along an axis is exactly 0, 90, 180 or
// 270. The distance between two boxes is 0 when they touch or overlap, else the length of the shortest
// gap between their edges.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "runtime/instance.h"

namespace rt {

[[nodiscard]] inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// A direction brought into [0, 360); NaN and infinities are 0.
[[nodiscard]] inline double wrap_direction(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double d = std::fmod(degrees, 360.0); // exact, so -90 and 450 land on 270 and 90
    if (d < 0) d += 360.0;
    // A tiny negative angle rounds up to 360; adding 0 turns -0 into 0.
    return d >= 360.0 ? 0.0 : d + 0.0;
}

// The direction from the first point to the second, in [0, 360); 0 for the same point or a NaN.
[[nodiscard]] inline double point_direction(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if ((dx == 0 && dy == 0) || std::isnan(dx) || std::isnan(dy)) return 0;
    if (dy == 0) return dx > 0 ? 0 : 180;
    if (dx == 0) return dy > 0 ? 270 : 90;
    return wrap_direction(std::atan2(-dy, dx) * 180.0 / std::numbers::pi);
}

// A length along a direction, split into its x and y parts (y pointing down).
struct Components {
    double x = 0, y = 0;
};

[[nodiscard]] inline Components lengthdir(double length, double degrees) {
    const double d = wrap_direction(degrees);
    if (d == 0) return {length, 0};
    if (d == 90) return {0, -length};
    if (d == 180) return {-length, 0};
    if (d == 270) return {0, length};
    const double r = d * (std::numbers::pi / 180.0);
    return {length * std::cos(r), -length * std::sin(r)};
}

[[nodiscard]] inline double lengthdir_x(double length, double degrees) {
    return lengthdir(length, degrees).x;
}
[[nodiscard]] inline double lengthdir_y(double length, double degrees) {
    return lengthdir(length, degrees).y;
}

// The gap between two areas; 0 when they overlap or touch. An empty area is infinitely far.
[[nodiscard]] inline double area_distance(const Area& a, const Area& b) {
    if (a.empty() || b.empty()) return std::numeric_limits<double>::infinity();
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::hypot(dx, dy);
}

// The gap between an area and a point; 0 inside it.
[[nodiscard]] inline double area_point_distance(const Area& a, double px, double py) {
    if (a.empty()) return std::numeric_limits<double>::infinity();
    const double dx = std::max({0.0, a.left - px, px - a.right});
    const double dy = std::max({0.0, a.top - py, py - a.bottom});
    return std::hypot(dx, dy);
}

// The gap between the collision boxes of two instances.
[[nodiscard]] inline double instance_distance(const Instance& a, const Instance& b, const Assets& assets) {
    return area_distance(a.box(assets), b.box(assets));
}

} // namespace rt
