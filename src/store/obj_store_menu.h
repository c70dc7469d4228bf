// The SHOP: a menu screen with three tabs, Bundles, Gems and Boosts, each a list in a tab panel.
//
// It reports itself seen as it opens. One step after it has arrived it makes its three tab buttons
// (toggle buttons whose state 0 marks the selected tab) and opens Bundles, or Gems when its opener set
// `start_on_items` to 0. Opening a tab, the selected one included, makes a new tab panel that replaces the
// old one, so the list starts afresh from its top; the title plate shows the tab's frame (5, 6, 7 in tab
// order). Destroying the screen removes its tab buttons and the tab panel with its rows.
#pragma once

#include <array>

#include "ui/obj_menu.h"

class obj_store_menu : public obj_menu {
public:
    static constexpr const char* kTypeName = "obj_store_menu";
    static constexpr int kTabsTimer = 1;
    static constexpr double kTabsSteps = 1;
    static constexpr double kTabWidth = 91, kTabHeight = 35, kTabsTop = 97, kTabSide = 56;
    static constexpr double kPanelLeft = 46, kPanelTop = 80;
    static constexpr int kFirstTabPlate = 5;

    int start_on_items = 1;
    std::array<rt::InstanceId, 3> tab_buttons{};
    rt::InstanceId tab_panel = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void make_tabs(rt::Context& c);
    void open_tab(rt::Context& c, int tab);
};
