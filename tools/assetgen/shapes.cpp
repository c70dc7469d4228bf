/*
 * Measures how far a point lies from a shape's outline, using plain functions that keep no state.
 * The rectangles are built on the centred box and the sparkle on the polygon. Polygon and segment
 * share a squared-distance helper, so the root is taken once, after the nearest edge is known.
 */
#include "assetgen/shapes.h"

#include "assetgen/dmath.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

double sd_circle(double x, double y, double cx, double cy, double r) {
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
}

double sd_round_box(double x, double y, double cx, double cy, double hw, double hh, double r) {
    // A radius above the smaller half size is cut to it: half sizes 10 and 4 with r 6 give r 4,
    // fully round ends.
    r = std::min({r, hw, hh});
    const double qx = std::fabs(x - cx) - hw + r;
    const double qy = std::fabs(y - cy) - hh + r;
    const double ox = std::max(qx, 0.0);
    const double oy = std::max(qy, 0.0);
    // The root covers points past a corner centre in x or y, the min term points within both; the
    // other term is then 0.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double sd_round_rect(double x, double y, double left, double top, double right, double bottom, double r) {
    return sd_round_box(x, y, (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2,
                        r);
}

double sd_chamfer_rect(double x, double y, double left, double top, double right, double bottom, double c) {
    const double cx = (left + right) / 2;
    const double cy = (top + bottom) / 2;
    const double hw = (right - left) / 2;
    const double hh = (bottom - top) / 2;
    const double box = sd_round_box(x, y, cx, cy, hw, hh, 0);
    // Zero on the line through (hw, hh - c) and (hw - c, hh); dividing by the root of 2 turns the
    // sum into a distance.
    const double diag = (std::fabs(x - cx) + std::fabs(y - cy) - (hw + hh - c)) / std::sqrt(2.0);
    return std::max(box, diag);
}

namespace {

// Squared distance to the segment a-b, so that a polygon takes one square root, not one an edge.
double segment_distance2(double x, double y, Point a, Point b) {
    const double px = x - a.x;
    const double py = y - a.y;
    const double bx = b.x - a.x;
    const double by = b.y - a.y;
    const double len2 = bx * bx + by * by;
    const double h = len2 > 0 ? dm::clamp01((px * bx + py * by) / len2) : 0.0;
    const double dx = px - bx * h;
    const double dy = py - by * h;
    return dx * dx + dy * dy;
}

} // namespace

double sd_segment(double x, double y, Point a, Point b) {
    return std::sqrt(segment_distance2(x, y, a, b));
}

double sd_polygon(double x, double y, const std::vector<Point>& pts) {
    // Also keeps size() - 1 below from wrapping round on an empty list.
    if (pts.size() < 3) return 1e9;
    double best = 1e18;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        best = std::min(best, segment_distance2(x, y, a, b));
        // Even-odd crossing test on a horizontal ray.
        if ((a.y > y) != (b.y > y)) {
            // The ends lie on different sides of y, so b.y - a.y is not 0. From (0, 0) to (10, 10)
            // at y = 4, cross_x is 4.
            const double cross_x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < cross_x) inside = !inside;
        }
    }
    const double d = std::sqrt(best);
    return inside ? -d : d;
}

double sd_ellipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double u = (x - cx) / rx;
    const double v = (y - cy) / ry;
    // Exact for a circle; with rx 20 and ry 10, a point 10 beyond the right tip gives 5.
    return (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
}

double sd_sparkle(double x, double y, double cx, double cy, double r, double waist) {
    // The inner vertices sit w off in both x and y: r 10 and waist 0.18 give 1.8. A waist of 0.5
    // would make a plain diamond.
    const double w = r * waist;
    return sd_polygon(x, y,
                      {{cx, cy - r},
                       {cx + w, cy - w},
                       {cx + r, cy},
                       {cx + w, cy + w},
                       {cx, cy + r},
                       {cx - w, cy + w},
                       {cx - r, cy},
                       {cx - w, cy - w}});
}

} // namespace assetgen
