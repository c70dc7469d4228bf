// The ARMS and MISSILE upgrade trees: every weapon of the table as a node on the tree's fixed grid.
//
// "SEE ALL" makes the view over the screen's cards and asks it to build its nodes (kBuildNodesOp): one
// per table row the grid holds, filled from the row, the reveal flags and the equipped weapon as they
// stand at that moment, then all shifted together so the equipped weapon's node sits in the middle of
// the canvas (19 units left of it in the missile tree). The toolkit's view pans and draws them with the
// tree's node renderer. The two trees differ only in their table, grid, flags and renderer.
#pragma once

#include "screens/loadout/arms/weapon_tree_grid.h"
#include "ui/obj_tree_view.h"

class obj_weapon_tree_item;

class obj_weapon_tree_view : public obj_tree_view {
public:
    explicit obj_weapon_tree_view(weapons::Tree tree) : tree_(tree) {}

    void on_create(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    [[nodiscard]] weapons::Tree tree() const { return tree_; }

private:
    void build_nodes(rt::Context& c);
    void fill_node(rt::Context& c, obj_weapon_tree_item& node, long long index, long long equipped);

    weapons::Tree tree_;
};

class obj_arms_tree_view : public obj_weapon_tree_view {
public:
    static constexpr const char* kTypeName = "obj_arms_tree_view";
    obj_arms_tree_view() : obj_weapon_tree_view(weapons::Tree::Arms) {}
};

class obj_missile_tree_view : public obj_weapon_tree_view {
public:
    static constexpr const char* kTypeName = "obj_missile_tree_view";
    obj_missile_tree_view() : obj_weapon_tree_view(weapons::Tree::Missiles) {}
};
