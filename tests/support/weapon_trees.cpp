/*
 * Brings a weapon screen up to its open upgrade tree in a fixed order, with view width and
 * equipped weapon first, then the screen and its arrival steps, then the flags and the open
 * request, after which nodes can be looked up and measured.
 */
#include "support/weapon_trees.h"

#include "core/state/globals.h"

namespace test {

namespace {

constexpr int kArrival = 11; // steps from y 576 to the step that builds the cards

} // namespace

OpenTree open_weapon_tree(uitest::UiRig& r, const char* screen, const std::string& equipped,
                          const std::string& flags) {
    const bool arms = std::string(screen) == obj_arms_menu::kTypeName;
    r.g().view_width = static_cast<int>(kTreeViewWidth);
    r.client.command("bhv_sps", {arms ? "a_type" : "m_type", equipped, "setup"});
    OpenTree t;
    t.menu = r.make<obj_weapon_menu>(screen, 0, 576);
    // A screen that could not be made leaves both pointers null, so callers check them first.
    if (!t.menu) return t;
    r.step(kArrival);
    (arms ? r.g().unlocked_arms : r.g().unlocked_missiles) = flags;
    r.in_step([&] { t.menu->on_operation(r.c(), obj_branching_menu::kOpenTreeOp, nullptr); });
    t.view = r.c().world.find_as<obj_weapon_tree_view>(t.menu->tree_view);
    return t;
}

obj_weapon_tree_item* tree_node(rt::Context& c, double id) {
    obj_weapon_tree_item* found = nullptr;
    c.world.for_each(obj_weapon_tree_item::kTypeName, [&](rt::Instance& i) {
        auto* node = dynamic_cast<obj_weapon_tree_item*>(&i);
        // Dead nodes are passed over; of two live nodes with one id, the later visited wins.
        if (node && node->alive() && node->arms_type == id) found = node;
    });
    return found;
}

double box_centre_x(const obj_weapon_tree_item& node) {
    return node.x + obj_weapon_tree_item::kBoxSize / 2;
}

double box_centre_y(const obj_weapon_tree_item& node) {
    // The box hangs kBoxDrop below the node's y, so only the vertical centre adds it.
    return node.y + obj_weapon_tree_item::kBoxDrop + obj_weapon_tree_item::kBoxSize / 2;
}

} // namespace test
