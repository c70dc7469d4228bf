// Signed distance functions of the shapes the art is built from.
//
// Each returns the distance from (x, y) to the shape's edge in logical pixels, negative inside. Union is
// min, intersection max, a band of width w around an edge is |d| - w / 2. The canvas turns a distance
// into coverage, so every shape is anti-aliased for free, and rims, glows and bevels are bands and
// fall-offs of the same number.
#pragma once

#include <vector>

namespace assetgen {

struct Point {
    double x = 0, y = 0;
};

[[nodiscard]] double sd_circle(double x, double y, double cx, double cy, double r);
// Box centred on (cx, cy) with half sizes hw, hh and corner radius r.
[[nodiscard]] double sd_round_box(double x, double y, double cx, double cy, double hw, double hh, double r);
// Box given by its edges, corner radius r.
[[nodiscard]] double sd_round_rect(double x, double y, double left, double top, double right, double bottom,
                                   double r);
// Box with its corners cut off at 45 degrees, c pixels along each edge.
[[nodiscard]] double sd_chamfer_rect(double x, double y, double left, double top, double right, double bottom,
                                     double c);
// Unsigned distance to the segment a-b.
[[nodiscard]] double sd_segment(double x, double y, Point a, Point b);
// Closed polygon (any winding, may be concave).
[[nodiscard]] double sd_polygon(double x, double y, const std::vector<Point>& pts);
// An axis-aligned ellipse, near enough to a true distance for shapes this round.
[[nodiscard]] double sd_ellipse(double x, double y, double cx, double cy, double rx, double ry);
// A four-pointed sparkle reaching r from its centre, its waist `waist` x r from it.
[[nodiscard]] double sd_sparkle(double x, double y, double cx, double cy, double r, double waist = 0.18);

} // namespace assetgen
