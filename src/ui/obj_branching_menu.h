// The common base of the ARMS and MISSILE screens.
//
// It shows upgrade cards for the two branches that follow the equipped item (built by the derived
// screen's kBuildFirstOp and kBuildSecondOp), a "SEE ALL" button that swaps the cards for the whole upgrade
// tree, a help button that shows the item's details, and back buttons that rebuild the screen from scratch.
// Its action handler (rt::kActionOp) takes "tree", "close" and "help"; kOpenTreeOp opens the tree. Modes: 0
// cards, 1 confirm, 2 details, 4 tree. Derived screens supply the other operations named below and pass
// the action handler and kOpenTreeOp on to this base.
#pragma once

#include <string>

#include "ui/obj_menu.h"

class obj_branching_menu : public obj_menu {
public:
    static constexpr const char* kTypeName = "obj_branching_menu";
    // Operations the derived screens supply (besides kBuildFirstOp and kBuildSecondOp, the two branch
    // cards, and kAfterPurchaseOp, the back button after a purchase): the current stats, the confirm view
    // and the two details panels. kOpenTreeOp and the action handler are this base's.
    static constexpr int kStatsOp = 0;
    static constexpr int kConfirmOp = 1;
    static constexpr int kDetailsFirstOp = 7;
    static constexpr int kDetailsSecondOp = 8;
    static constexpr int kOpenTreeOp = 9;

    std::string menu_type; // "arms" or "missile", set by the derived screen
    int draw_or = 0;       // 1 draws the "or" between two branch cards
    int no_buttons = 0;    // set by the derived screen when no further upgrade exists
    rt::InstanceId tree_button = 0;
    rt::InstanceId help_button = 0;
    rt::InstanceId back_button = 0;
    rt::InstanceId tree_view = 0;
    double current_arms = 0; // the equipped arms or missile id

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    // The action handler's cases.
    void show_tree(rt::Context& c);
    void go_back(rt::Context& c, rt::Instance* caller);
    void show_details(rt::Context& c);
    // kOpenTreeOp: the tree view in place of the cards.
    void open_tree(rt::Context& c);
    // A back button centred at `top` that reopens the screen by its type; its id, or 0.
    rt::InstanceId make_back_button(rt::Context& c, double top);

private:
    [[nodiscard]] std::string back_title() const;
};
