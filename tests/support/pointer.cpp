#include "support/pointer.h"

#include <algorithm>

namespace test {

std::pair<double, double> room_to_window(rt::Context& c, double rx, double ry) {
    const rt::View& v = c.view(0);
    double sx = rx, sy = ry;
    // A room whose view has no camera draws room units straight onto the surface.
    if (c.room().views_enabled && v.visible && v.port_w > 0 && v.port_h > 0 && v.cam_w > 0 && v.cam_h > 0) {
        sx = v.port_x + (rx - v.cam_x) * v.port_w / v.cam_w;
        sy = v.port_y + (ry - v.cam_y) * v.port_h / v.cam_h;
    }
    const double sw = c.surface_width(), sh = c.surface_height();
    const double ww = c.window().width(), wh = c.window().height();
    const double scale = std::min(ww / sw, wh / sh);
    return {(ww - sw * scale) / 2 + sx * scale, (wh - sh * scale) / 2 + sy * scale};
}

namespace {

void edge(rt::Context& c, rt::PointerEdge e, double x, double y) {
    const auto [wx, wy] = room_to_window(c, x, y);
    c.input_queue.pointer(e, wx, wy);
}

} // namespace

void pointer_down(rt::Context& c, double x, double y) {
    edge(c, rt::PointerEdge::Down, x, y);
}

void pointer_move(rt::Context& c, double x, double y) {
    edge(c, rt::PointerEdge::Move, x, y);
}

void pointer_up(rt::Context& c, double x, double y) {
    edge(c, rt::PointerEdge::Up, x, y);
}

} // namespace test
