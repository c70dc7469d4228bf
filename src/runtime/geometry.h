// Distances and directions between points and collision boxes.
//
// Directions are in degrees, counter-clockwise with y pointing down (0 is right, 90 is up), as motion
// uses them. The distance between two boxes is 0 when they touch or overlap, else the length of the
// shortest gap between their edges.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/instance.h"

namespace rt {

[[nodiscard]] inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// The direction from the first point to the second, in [0, 360); 0 for the same point.
[[nodiscard]] inline double point_direction(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    const double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360.0 : d;
}

// The gap between two areas; 0 when they overlap or touch. An empty area is infinitely far.
[[nodiscard]] inline double area_distance(const Area& a, const Area& b) {
    if (a.empty() || b.empty()) return INFINITY;
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::hypot(dx, dy);
}

// The gap between an area and a point; 0 inside it.
[[nodiscard]] inline double area_point_distance(const Area& a, double px, double py) {
    if (a.empty()) return INFINITY;
    const double dx = std::max({0.0, a.left - px, px - a.right});
    const double dy = std::max({0.0, a.top - py, py - a.bottom});
    return std::hypot(dx, dy);
}

// The gap between the collision boxes of two instances.
[[nodiscard]] inline double instance_distance(const Instance& a, const Instance& b, const Assets& assets) {
    return area_distance(a.box(assets), b.box(assets));
}

} // namespace rt
