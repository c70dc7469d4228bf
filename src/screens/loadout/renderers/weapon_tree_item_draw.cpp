/*
 * Both entry points share one routine that works out a node's corner and then lays its pieces down
 * from back to front: connectors, box, icon, help mark. The box and what sits in it are measured
 * from a line kBoxDrop below that corner. Flags on the node choose the pieces, and nothing is
 * written back to it.
 */
#include "screens/loadout/renderers/weapon_tree_item_draw.h"

#include "screens/loadout/arms/obj_weapon_tree_item.h"

namespace {

constexpr double kIconScale = 1.0 / 3;
constexpr double kIconCentre = 28; // from the box's corner, both ways

enum class Sheet { ArmsByKind, Missiles };

void draw_node(rt::Context& c, obj_tree_item& item, int mode, int selected, double ox, double oy,
               Sheet sheet) {
    // A node of any other type is skipped before the draw state is touched.
    auto* node = dynamic_cast<obj_weapon_tree_item*>(&item);
    if (!node) return;
    const double left = mode == 0 ? node->x - ox : 0;
    const double top = mode == 0 ? node->y - oy : 0;
    c.draw.set_alpha(1);
    if (node->has_left == 1) c.draw.sprite(c.assets.sprite(tree_art::kLeftRight), 0, left + 16, top);
    if (node->has_right == 1) c.draw.sprite(c.assets.sprite(tree_art::kLeftRight), 1, left + 40, top);
    if (node->has_side == 1) c.draw.sprite(c.assets.sprite(tree_art::kSide), 0, left + 50, top + 43);
    if (node->has_top == 1) c.draw.sprite(c.assets.sprite(tree_art::kVertical), 0, left + 26, top - 10);
    const double box_top = top + obj_weapon_tree_item::kBoxDrop;
    // Equipped wins over dark: a node that is both gets frame 1, and the tint test below keeps the
    // same order, so its icon stays white.
    const int frame = selected != 0     ? tree_art::kBoxEquipped
                      : node->dark == 1 ? tree_art::kBoxDark
                                        : tree_art::kBoxNormal;
    c.draw.sprite(c.assets.sprite(tree_art::kBox), frame, left, box_top);
    const char* icons = sheet == Sheet::Missiles ? "spr_missiles"
                        : node->beam == "Beam"   ? "spr_beams"
                                                 : "spr_shots";
    const int tint = node->dark == 1 && selected == 0 ? rt::c_black : rt::c_white;
    c.draw.sprite_ext(c.assets.sprite(icons), node->sprite_number, left + kIconCentre, box_top + kIconCentre,
                      kIconScale, kIconScale, 0, tint, 1);
    // Tests dark alone, so an equipped dark node has the bright box and icon but no help mark.
    if (node->dark == 0) c.draw.sprite(c.assets.sprite(tree_art::kHelpMark), 0, left + 42, box_top + 33);
}

} // namespace

void gfx_armsTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int selected, double offset_x,
                          double offset_y) {
    draw_node(c, node, mode, selected, offset_x, offset_y, Sheet::ArmsByKind);
}

void gfx_missileTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int selected, double offset_x,
                             double offset_y) {
    draw_node(c, node, mode, selected, offset_x, offset_y, Sheet::Missiles);
}
