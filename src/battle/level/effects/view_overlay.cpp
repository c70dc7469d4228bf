/*
 * Limits an opacity to the drawable range, then covers the camera's rectangle or, without a
 * visible view, the whole room.
 */
#include "battle/level/effects/view_overlay.h"

#include <algorithm>
#include <cmath>

double overlay_opacity(double opacity) {
    // Clamping would pass NaN through, since its comparisons with NaN are false.
    if (std::isnan(opacity)) return 0;
    return std::clamp(opacity, 0.0, 1.0);
}

void draw_view_overlay(rt::Context& c, int color, double opacity) {
    const double alpha = overlay_opacity(opacity);
    // Finished fades cost no draw call.
    if (alpha <= 0) return;
    const rt::RoomDef& room = c.room();
    const rt::View& view = room.views[0];
    if (room.views_enabled && view.visible) {
        c.draw.rect_colored(view.cam_x, view.cam_y, view.cam_x + view.cam_w, view.cam_y + view.cam_h, false,
                            color, alpha);
        return;
    }
    c.draw.rect_colored(0, 0, room.width, room.height, false, color, alpha);
}
