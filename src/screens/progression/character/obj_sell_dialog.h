// Scrapping toward a gold loot crate: a dialog whose view lists every drone, fighter and cosmetic item
// the player owns as tiles; each tap puts one piece on the scrap pile until it holds 100.
//
// Nothing is taken until OK, which tells the server each counted tile's card, count and the scrap value
// of one piece (the server checks it); closing sends nothing. "Buy" buys the crate instead, through the
// store. The view destroys only its own tiles; the dialog its view and buttons. A view or a tile whose
// owner is gone removes itself.
#pragma once

#include <string>

#include "ui/obj_modal_dialog.h"
#include "ui/obj_tree_item.h"
#include "ui/obj_tree_view.h"

class obj_sell_tree_item : public obj_tree_item {
public:
    static constexpr const char* kTypeName = "obj_sell_tree_item";
    static constexpr double kWidth = 128, kHeight = 92;

    long long icon = 0;
    int quantity = 0, sold = 0, inv_type = 0;
    double value = 0;
    std::string card;
    rt::InstanceId view = 0;

    void on_step(rt::Context& c) override;
};

class obj_sell_view : public obj_tree_view {
public:
    static constexpr const char* kTypeName = "obj_sell_view";

    rt::InstanceId dialog = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_global_tap(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

private:
    void build(rt::Context& c);
};

class obj_sell_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_sell_dialog";
    static constexpr int kOkTimer = 1;
    static constexpr double kOkSteps = 5, kEnough = 100;

    double scrap = 0;
    rt::InstanceId sell_view = 0, buy_button = 0;

    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void build_buttons(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
};

// Opens the scrap dialog at (16, 160), the view width - 32 by 580.
obj_sell_dialog* open_sell_dialog(rt::Context& c);

// Draws a scrap tile: mode 0 at its place in the view (its position less the view's), any other at the
// canvas origin; an odd shake count moves it 4 to the right.
void gfx_sell_item_draw(rt::Context& c, obj_tree_item& node, int mode, int shake, double view_x,
                        double view_y);
