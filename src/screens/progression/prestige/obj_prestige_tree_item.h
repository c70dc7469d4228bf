// A node of the prestige or the premium upgrade tree: one row of its table.
//
// Its tree view fills it as it builds the tree: the index into its tree's status array (`icon`), card,
// name, description, both prices, icon frame, its prerequisite (`req_targ`, itself for a root), the nodes
// whose prerequisite it is (`children`, row order) and whether the prerequisite was owned then
// (`unlocked`, never computed again). A tap on its 64 x 64 square opens its tree's node dialog at (16, 128)
// when no dialog is open, the node stands above the view's bottom strip (y below the view's height), the
// point lies inside the view's canvas and, on the prestige tree, the node is open. A refused purchase
// shakes it for 60 steps: 4 left on even counts, 4 right on odd ones, so it ends where it started.
// Operation 3 un-picks it (status 0).
#pragma once

#include <string>
#include <vector>

#include "core/state/node_status.h"
#include "ui/obj_tree_item.h"

class obj_upgrade_tree_item : public obj_tree_item {
public:
    static constexpr int kResetOp = 3;

    explicit obj_upgrade_tree_item(bool premium_tree) : premium(premium_tree) {
        width = 64;
        height = 64;
    }

    const bool premium;
    long long icon = 0; // the node index into its status array
    std::string card, name_string, description_string, icon_index;
    double prestige_cost = 0, premium_cost = 0;
    rt::InstanceId req_targ = 0;
    std::vector<rt::InstanceId> children;
    int unlocked = 0;
    double cyclic = 0;
    rt::InstanceId tree_view = 0;

    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_global_tap(rt::Context& c, double px, double py) override;

    [[nodiscard]] int status(rt::Context& c) const;
    void set_status(rt::Context& c, int value) const;
    // Open: unlocked, or the prerequisite owned or picked now (a root always).
    [[nodiscard]] bool open(rt::Context& c) const;
    // Whether a tap at the point would open the dialog now.
    [[nodiscard]] bool takes_tap_at(rt::Context& c, double px, double py) const;

private:
    void open_dialog(rt::Context& c);
};

// The status array of a tree.
[[nodiscard]] NodeStatus& statuses_of(rt::Context& c, bool premium);

class obj_prestige_tree_item : public obj_upgrade_tree_item {
public:
    static constexpr const char* kTypeName = "obj_prestige_tree_item";
    obj_prestige_tree_item() : obj_upgrade_tree_item(false) {}
};

class obj_premium_tree_item : public obj_upgrade_tree_item {
public:
    static constexpr const char* kTypeName = "obj_premium_tree_item";
    obj_premium_tree_item() : obj_upgrade_tree_item(true) {}
};
