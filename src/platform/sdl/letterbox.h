// Where the view's picture sits in a window of any size.
//
// The application surface is scaled by the same factor in both directions until it touches the
// window's edges, and centred; the rest of the window is black bars. The pointer mapping of the runtime
// undoes exactly this placement, so a tap lands where the player sees it.
#pragma once

#include <algorithm>

namespace platform {

struct Letterbox {
    double x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] double scale(double view_width) const { return view_width > 0 ? width / view_width : 0; }
};

[[nodiscard]] inline Letterbox letterbox(double window_w, double window_h, double view_w, double view_h) {
    if (!(window_w > 0) || !(window_h > 0) || !(view_w > 0) || !(view_h > 0)) return {};
    const double s = std::min(window_w / view_w, window_h / view_h);
    const double w = view_w * s, h = view_h * s;
    return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

} // namespace platform
