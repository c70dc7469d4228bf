// The prestige and premium upgrade trees: the toolkit's tree view over the prestige or the premium table.
//
// Its set-up runs its operation 0, which builds one node per table row: node k placed from its grid cell
// (column 10 on the middle of the game's view, row 0 440 below the view's top), then each joined to its
// prerequisite (a bad prerequisite row makes a root, with a trace). The toolkit pans and draws them; the
// connectors get the offsets −55 and −84 and the nodes 50 and 85 (a node is seen 2 left of and 5 above
// its position), nodes far outside the canvas are left out. Over the canvas stand the screen's title
// and, on the prestige tree, the picked totals under the balances, pulsing while not zero. Its depth
// (declared) puts it in front of the screen and behind the currency display, the buttons and the dialogs.
#pragma once

#include "ui/obj_tree_view.h"

class obj_upgrade_tree_view : public obj_tree_view {
public:
    static constexpr double kPathOffsetX = -55, kPathOffsetY = -84;
    static constexpr double kNodeOffsetX = 50, kNodeOffsetY = 85;

    explicit obj_upgrade_tree_view(bool premium_tree) : premium(premium_tree) {}

    const bool premium;
    double cyclic = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context&) override { cyclic += 1; }
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

private:
    void build_nodes(rt::Context& c);
    void join_nodes(rt::Context& c);
    void draw_totals(rt::Context& c);
};

class obj_prestige_tree_view : public obj_upgrade_tree_view {
public:
    static constexpr const char* kTypeName = "obj_prestige_tree_view";
    obj_prestige_tree_view() : obj_upgrade_tree_view(false) {}
};

class obj_premium_tree_view : public obj_upgrade_tree_view {
public:
    static constexpr const char* kTypeName = "obj_premium_tree_view";
    obj_premium_tree_view() : obj_upgrade_tree_view(true) {}
};
