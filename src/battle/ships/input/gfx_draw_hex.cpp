/*
 * Draws the closed outline through the corners that `hex_corners` returns.
 */
#include "battle/ships/input/gfx_draw_hex.h"

#include "battle/ships/input/hex_shape.h"

void gfx_drawHex(rt::Context& c, double x, double y, double r) {
    const auto corners = hex_corners(x, y, r);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const HexCorner& a = corners[k];
        // The modulo joins corner 5 back to corner 0.
        const HexCorner& b = corners[(k + 1) % corners.size()];
        c.draw.line(a.x, a.y, b.x, b.y, kHexLineWidth);
    }
}
