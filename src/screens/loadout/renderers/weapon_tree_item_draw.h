// The node renderers of the ARMS and MISSILE upgrade trees.
//
// The tree view calls one for every node, onto its canvas: the connectors towards the node's next
// choices, its box (highlighted for the equipped weapon, dimmed for one not yet met), the weapon's icon
// at a third of its size (a black silhouette on a dark node that is not equipped) and, on a node the
// player has met, the help mark that says a tap shows more. The two differ only in the icon's sheet:
// the beam or shot sheet by the arms node's kind, or the missile sheet.
#pragma once

#include <string_view>

#include "runtime/context.h"

class obj_tree_item;

namespace tree_art {
inline constexpr std::string_view kBox = "spr_dark_tree_item";
inline constexpr std::string_view kLeftRight = "spr_leftright_dark_tree"; // frame 0 left, 1 right
inline constexpr std::string_view kSide = "spr_tree_side_dark";
inline constexpr std::string_view kVertical = "spr_tree_vertical_dark";
inline constexpr std::string_view kHelpMark = "spr_dark_tree_help";
// Box frames.
inline constexpr int kBoxNormal = 0;
inline constexpr int kBoxEquipped = 1;
inline constexpr int kBoxDark = 2;
} // namespace tree_art

// Mode 0 draws the node at its position less the offset; any other mode at (0, 0).
void gfx_armsTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int selected, double offset_x,
                          double offset_y);
void gfx_missileTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int selected, double offset_x,
                             double offset_y);
