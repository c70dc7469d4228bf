/*
 * Turns table values into a price text or a drawn frame, and answers with an empty text or no
 * drawing when the value does not index anything.
 */
#include "store/store_look.h"

#include <cmath>

#include "base/number.h"
#include "core/state/globals.h"

namespace store_look {

std::string price_text(rt::Context& c, std::string_view slot) {
    if (!base::is_number(slot)) return "";
    const double n = base::to_number(slot);
    const auto& costs = c.g->costs;
    // Written as !(n >= 0), the test also rejects NaN. With 10 costs, "9" is read while "10", "-1"
    // and "2.5" give "".
    if (!(n >= 0) || n >= static_cast<double>(costs.size()) || n != std::floor(n)) return "";
    return costs[static_cast<std::size_t>(n)];
}

bool store_frame_drawable(rt::Context& c, rt::SpriteId sheet, double frame) {
    const rt::SpriteInfo* info = c.assets.sprite_info(sheet);
    if (!info || !std::isfinite(frame) || frame < 0 || frame != std::floor(frame)) return false;
    return frame < static_cast<double>(info->frames);
}

void draw_store_frame(rt::Context& c, std::string_view sheet, double frame, double x, double y, double w,
                      double h) {
    const rt::SpriteId s = c.assets.sprite(sheet);
    if (!store_frame_drawable(c, s, frame)) return;
    c.draw.sprite_stretched(s, frame, x, y, w, h);
}

} // namespace store_look
