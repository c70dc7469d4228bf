// One row of the SHOP: a Gems product, a Bundles product or a boost, in the tab panel's list.
//
// A row is a scrollable row whose scroll group is its tab's list and whose owner is the tab panel; it
// draws nothing itself: the tab panel draws every row, frame and renderer, on its clipped surface. A
// press acts only inside the row's buy area (see `shop::in_buy_area`), with the row's top at y 253 or
// below, in state 0, not below an open inventory panel and never while a modal dialog is open (the offers'
// buy buttons lie over rows at narrow views). Then a slot of "-1" does nothing, a boost asks for
// confirmation, the phones start the store purchase, and the desktop sends its test purchase.
#pragma once

#include <string>

#include "store/store_renderers.h"
#include "ui/obj_scrollable_panel.h"

class obj_store_item_panel : public obj_scrollable_panel {
public:
    static constexpr const char* kTypeName = "obj_store_item_panel";
    // Sets a Bundles row's state two steps after it is made.
    static constexpr int kStateTimer = 1;
    static constexpr double kStateSteps = 2;
    // A row acts only while its top lies at this y or below.
    static constexpr double kLowestActiveTop = 253;
    static constexpr const char* kBoostSlot = "-2"; // the price slot of every Boosts row

    std::string product_id;
    std::string price_slot;
    std::string product_name;
    std::string boost_name, boost_description, gem_cost, scrap_cost;
    int table_index = 0;
    StoreRenderer renderer = nullptr;
    int bundles_row = 0; // 1 on the Bundles tab, whose rows take their state by the player's stats
    int state = 0;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context&) override {}

    // Draws the row's frame and content with its corner at (left, top).
    void draw_at(rt::Context& c, double left, double top);

private:
    void buy(rt::Context& c);
};
