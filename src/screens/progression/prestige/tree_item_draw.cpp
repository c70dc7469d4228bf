/*
 * Draws nodes and connectors for the toolkit's canvas through four entry functions, which cast the
 * toolkit's item to an upgrade node and share one routine for nodes and one for connectors. Status
 * and openness are looked up at each draw, so a pick or purchase shows without anyone telling the
 * renderer. Nodes subtract their offsets while connectors add theirs, so a change to one pair of
 * offsets has to be matched in the other.
 */
#include "screens/progression/prestige/tree_item_draw.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/prestige/upgrade_look.h"
#include "ui/drawing.h"
#include "ui/obj_tree_view.h"
#include "ui/ui_look.h"

namespace {

constexpr double kCentre = 27; // the frame's centre from the drawing point
constexpr double kLabelTop = 60, kLabelBottom = 96;
constexpr double kPathWidth = 12;
constexpr int kPrestigeLit = rt::make_color(0xBD, 0xFF, 0xFB),
              kPrestigeDark = rt::make_color(0x1C, 0x40, 0x44);
constexpr int kPremiumLit = rt::c_white, kPremiumDark = rt::make_color(0x5F, 0x25, 0x78);
constexpr int kLabelPlate = rt::make_color(0x10, 0x0C, 0x12);

void draw_node(rt::Context& c, obj_upgrade_tree_item& n, int mode, int shake, double ox, double oy) {
    // Example with the tree view's offsets: in mode 0 a node at (100, 200) with 50 and 85 is drawn
    // from (50, 115), its frame centred at (77, 142). Its connector, with −55 and −84, ends at
    // (77, 148), so it meets the frame in its middle column, 6 below the centre.
    double px = mode == 0 ? n.x - ox : 0, py = mode == 0 ? n.y - oy : 0;
    if (shake % 2 != 0) px += 4;
    const int status = n.status(c);
    // Premium nodes count as open here, so they always show their icon and name; their
    // prerequisite is checked only on buying.
    const bool open = n.premium || n.open(c);
    const int frame = node_frame(open, status);
    const auto frames = n.premium ? upgrade_look::kPremiumFrames : upgrade_look::kPrestigeFrames;
    c.draw.set_alpha(1);
    c.draw.sprite(c.assets.sprite(frames), frame, px + kCentre, py + kCentre);
    if (open) {
        double scale = n.premium ? 1 : 2;
        // The pulse runs on the node's own step counter and keeps the scale between about 1.92 and
        // 2.08.
        if (!n.premium && status == 2) scale += std::sin(n.cyclic) / 12;
        const auto icons = n.premium ? upgrade_look::kPremiumIcons : upgrade_look::kPrestigeIcons;
        // The icon frame is kept as the table's text; text that is no finite number draws frame 0.
        const double icon = base::to_number(n.icon_index);
        c.draw.sprite_ext(c.assets.sprite(icons), std::isfinite(icon) ? icon : 0, px + kCentre, py + kCentre,
                          scale, scale, 0, rt::c_white, 1);
    }
    const std::string label = frame == 0 ? std::string("?????") : n.name_string;
    c.draw.set_text_style({.font = c.assets.font(upgrade_look::kLabelFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle});
    // The width is measured in the font set just above, so the style has to be set first. A label
    // 80 wide gets a plate 90 wide, 5 to spare on each side.
    const double half = c.draw.text_width(label) / 2 + 5;
    c.draw.rect_colored(px + kCentre - half, py + kLabelTop, px + kCentre + half, py + kLabelBottom, false,
                        kLabelPlate, 0.85);
    c.draw.set_color(rt::c_white);
    c.draw.text(px + kCentre, py + (kLabelTop + kLabelBottom) / 2, label);
}

void draw_path(rt::Context& c, obj_upgrade_tree_item& n, double ox, double oy, int lit, int dark) {
    const auto* before = c.world.find_as<obj_upgrade_tree_item>(n.req_targ);
    // A root finds itself here, and a missing prerequisite is replaced by the node, so both ends
    // fall together.
    const obj_upgrade_tree_item& to = before ? *before : n;
    // 32 is half the node's side of 64, which makes both ends node centres before the offsets.
    const double x1 = n.x + 32 + ox, y1 = n.y + 32 + oy, x2 = to.x + 32 + ox, y2 = to.y + 32 + oy;
    // A connector wholly outside the canvas would draw nothing; the software renderer still pays for it.
    if (const auto* view = c.world.find_as<obj_tree_view>(n.tree_view)) {
        const double reach = kPathWidth / 2;
        // A line is left out only if both ends lie beyond the same edge, with half its width
        // allowed for. On a canvas 400 wide, ends at x 410 and 500 are skipped, since 410 is above
        // 406; ends at −10 and 500 are drawn, as the line may cross the canvas.
        if (std::max(x1, x2) < -reach || std::min(x1, x2) > view->width + reach ||
            std::max(y1, y2) < -reach || std::min(y1, y2) > view->height + reach)
            return;
    }
    c.draw.set_color(n.status(c) != 0 ? lit : dark);
    c.draw.set_alpha(1);
    c.draw.line(x1, y1, x2, y2, kPathWidth);
}

} // namespace

int node_frame(bool open, int status) {
    // The status is tested first, so an owned or picked node keeps frame 2 even if its
    // prerequisite no longer opens it.
    if (status == 1 || status == 2) return 2;
    return open ? 1 : 0;
}

// Same body as the premium renderer, because draw_node picks frames and icons by the node's own
// `premium`. An item that is no upgrade node draws nothing.
void gfx_prestigeTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int shake, double ox,
                              double oy) {
    if (auto* n = dynamic_cast<obj_upgrade_tree_item*>(&node)) draw_node(c, *n, mode, shake, ox, oy);
}

void gfx_premiumTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int shake, double ox, double oy) {
    if (auto* n = dynamic_cast<obj_upgrade_tree_item*>(&node)) draw_node(c, *n, mode, shake, ox, oy);
}

// The mode and shake count are ignored, so a connector never gets the 4 of an odd count; it does
// follow a refused node, whose real position moves. Unlike the nodes, the tree's colours are
// chosen here and passed on.
void gfx_prestigeTreeItemPathDraw(rt::Context& c, obj_tree_item& node, int, int, double ox, double oy) {
    if (auto* n = dynamic_cast<obj_upgrade_tree_item*>(&node))
        draw_path(c, *n, ox, oy, kPrestigeLit, kPrestigeDark);
}

void gfx_premiumTreeItemPathDraw(rt::Context& c, obj_tree_item& node, int, int, double ox, double oy) {
    if (auto* n = dynamic_cast<obj_upgrade_tree_item*>(&node))
        draw_path(c, *n, ox, oy, kPremiumLit, kPremiumDark);
}
