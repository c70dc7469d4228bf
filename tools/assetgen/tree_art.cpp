// The weapon upgrade trees' pictures: the node box in its three looks, the connectors that join a node
// to its next choices, and the help mark of a node the player has met.
//
// The boxes are 56 square with a 4 pixel margin, and the nodes stand 38 across a column and 64 up a
// tier, so the connectors are sized to run from a box's visible edge into the next box on the grid: the
// vertical one straight up, the two halves of the branch up one column to either side (both halves meet
// over the box's centre, so the branch picture's origin is its middle), the side one across to the
// sibling two columns right.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

using namespace palette;

constexpr double kBoxMargin = 4;
// Connector colours: a steel-blue line with a lighter core, quiet beside the boxes.
constexpr std::uint32_t kLink = 0x2f7fae;
constexpr std::uint32_t kLinkCore = 0x8fdcff;
constexpr double kLinkHalf = 2.0; // half the line's width

// A connector's line: a bright core over a darker edge.
void paint_link(Canvas& c, const Sdf& path) {
    const Sdf line = [&](double x, double y) { return path(x, y) - kLinkHalf; };
    paint_fill(c, line, rgb(kLink), rgb(kLink), 0, c.height());
    const Sdf core = [&](double x, double y) { return path(x, y) - kLinkHalf * 0.45; };
    paint_fill(c, core, rgb(kLinkCore, 0.85), rgb(kLinkCore, 0.85), 0, c.height());
}

struct BoxLook {
    std::uint32_t fill_top, fill_bottom, rim, glow;
    double glow_strength;
};

// Normal, equipped, dark.
constexpr std::array<BoxLook, 3> kBoxLooks = {
    BoxLook{kPanelLight, kPanel, kCyan, kCyanGlow, 0.45},
    BoxLook{0x3a3f7a, 0x1d2456, kGold, kGold, 0.9},
    BoxLook{0x2a3048, 0x1c2136, 0x46557a, 0x46557a, 0},
};

SpriteDef tree_box() {
    return {"spr_dark_tree_item", 56, 56, 3, 0, 0, 3, [](Canvas& c, int f) {
                const BoxLook& look = kBoxLooks[static_cast<std::size_t>(f)];
                const double lo = kBoxMargin, hi = 56 - kBoxMargin;
                const Sdf box = [=](double x, double y) { return sd_chamfer_rect(x, y, lo, lo, hi, hi, 7); };
                if (look.glow_strength > 0) paint_glow(c, box, rgb(look.glow, look.glow_strength), 4);
                paint_fill(c, box, rgb(look.fill_top), rgb(look.fill_bottom), lo, hi);
                // A faint inner disc the weapon icon sits on; on the dark box a pale one, so that the
                // silhouette of a weapon not yet met reads against it.
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, 28, 28, 15); };
                if (f == 2)
                    paint_fill(c, disc, rgb(0x5a6486, 0.7), rgb(0x48506e, 0.6), 13, 43);
                else
                    paint_fill(c, disc, rgb(kSpaceDeep, 0.55), rgb(kSpaceDeep, 0.35), 13, 43);
                paint_rim(c, box, rgb(look.rim), f == 1 ? 2.6 : 1.8);
                paint_bevel(c, box, 2, f == 2 ? 0.08 : 0.25, 0.3, 2.5);
                if (f != 2) paint_gloss(c, box, lo, 26, 0.18);
            }};
}

// Frame 0 the left half, frame 1 the right half; drawn 24 apart with the origin at the middle, they
// meet over the box's centre.
SpriteDef branch_halves() {
    return {"spr_leftright_dark_tree", 24, 20, 2, 12, 0, 4, [](Canvas& c, int f) {
                const bool left = f == 0;
                // In frame pixels: the stem rises from the box at the frame's inner edge, the bar runs
                // out, and the riser climbs into the next box up one column.
                const double stem_x = left ? 22 : 2, far_x = left ? 6 : 18;
                const Sdf path = [=](double x, double y) {
                    return std::min({sd_segment(x, y, {stem_x, 22}, {stem_x, 10}),
                                     sd_segment(x, y, {stem_x, 10}, {far_x, 10}),
                                     sd_segment(x, y, {far_x, 10}, {far_x, -2})});
                };
                paint_link(c, path);
            }};
}

SpriteDef side_link() {
    return {"spr_tree_side_dark", 32, 8, 1, 0, 0, 4, [](Canvas& c, int) {
                paint_link(c, [](double x, double y) { return sd_segment(x, y, {-2, 3}, {34, 3}); });
            }};
}

SpriteDef vertical_link() {
    return {"spr_tree_vertical_dark", 4, 32, 1, 0, 0, 4, [](Canvas& c, int) {
                paint_link(c, [](double x, double y) { return sd_segment(x, y, {2, -2}, {2, 34}); });
            }};
}

SpriteDef help_mark() {
    return {"spr_dark_tree_help", 10, 10, 1, 0, 0, 4, [](Canvas& c, int) {
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, 5, 5, 4.4); };
                paint_fill(c, disc, rgb(kCyan), rgb(0x1f8fc0), 0, 10);
                Lettering mark("?", {8, 1.6, 0, 1.5});
                mark.centre_on(5, 5.2);
                paint_fill(
                    c, [&](double x, double y) { return mark.sdf(x, y); }, rgb(0xffffff), rgb(kIce), 0, 10);
            }};
}

} // namespace

std::vector<SpriteDef> tree_sprites() {
    return {tree_box(), branch_halves(), side_link(), vertical_link(), help_mark()};
}

} // namespace assetgen
