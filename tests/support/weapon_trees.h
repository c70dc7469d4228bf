// The ARMS and MISSILE upgrade trees opened on a bare screen, for the tree tests.
//
// The screen of the given type arrives with the given weapon equipped (sent as the server sends it),
// then "SEE ALL" opens its tree, as the screen's own action does. Nodes are found by weapon id, and a
// node is tapped on its box's centre.
#pragma once

#include <string>

#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/arms/obj_weapon_tree_item.h"
#include "screens/loadout/arms/obj_weapon_tree_view.h"
#include "support/ui_rig.h"

namespace test {

inline constexpr double kTreeViewWidth = 522;

struct OpenTree {
    obj_weapon_menu* menu = nullptr;
    obj_weapon_tree_view* view = nullptr;
};

// `screen` "obj_arms_menu" or "obj_missile_menu"; `flags` become the screen's reveal flags.
OpenTree open_weapon_tree(uitest::UiRig& r, const char* screen, const std::string& equipped,
                          const std::string& flags);

// The node of weapon `id`, or null.
obj_weapon_tree_item* tree_node(rt::Context& c, double id);
// The room point in the middle of a node's box.
double box_centre_x(const obj_weapon_tree_item& node);
double box_centre_y(const obj_weapon_tree_item& node);

} // namespace test
