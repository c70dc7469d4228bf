#include "support/pointer.h"

#include <cmath>
#include <limits>

namespace test {

namespace {

// The runtime's window-to-room mapping is affine on each axis (letterbox, then view 0), so two of its
// points give its inverse up to rounding.
std::pair<double, double> rough_window_point(rt::Context& c, double rx, double ry) {
    constexpr double kSpan = 1000;
    const auto [x0, y0] = c.window_to_room(0, 0);
    const auto [x1, y1] = c.window_to_room(kSpan, kSpan);
    return {(rx - x0) * kSpan / (x1 - x0), (ry - y0) * kSpan / (y1 - y0)};
}

// One coordinate a step of one representable double toward where it maps right.
double nudge(double window_value, double got, double wanted) {
    if (got == wanted) return window_value;
    const double toward =
        got < wanted ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return std::nextafter(window_value, toward);
}

} // namespace

std::pair<double, double> window_point(rt::Context& c, double rx, double ry) {
    auto [wx, wy] = rough_window_point(c, rx, ry);
    for (int tries = 0; tries < 64; ++tries) {
        const auto [gx, gy] = c.window_to_room(wx, wy);
        if (gx == rx && gy == ry) break;
        wx = nudge(wx, gx, rx);
        wy = nudge(wy, gy, ry);
    }
    return {wx, wy};
}

void pointer_edge(rt::Context& c, rt::PointerEdge edge, double rx, double ry) {
    const auto [wx, wy] = window_point(c, rx, ry);
    c.input_queue.pointer(edge, wx, wy);
}

void pointer_down(rt::Context& c, double rx, double ry) {
    pointer_edge(c, rt::PointerEdge::Down, rx, ry);
}

void pointer_move(rt::Context& c, double rx, double ry) {
    pointer_edge(c, rt::PointerEdge::Move, rx, ry);
}

void pointer_up(rt::Context& c, double rx, double ry) {
    pointer_edge(c, rt::PointerEdge::Up, rx, ry);
}

void tap_at(rt::Context& c, double rx, double ry) {
    pointer_down(c, rx, ry);
    c.step();
    pointer_up(c, rx, ry);
    c.step();
}

} // namespace test
