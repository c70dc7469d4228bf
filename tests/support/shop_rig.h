// A client on the loopback server with the SHOP and the offers at hand: the alert rig's level room, a
// monetization controller, the SHOP opened as its openers open it and waited for until its rows have their
// states, presses at room points, and the rows and dialogs found by what they show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/alert_rig.h"

class obj_store_item_panel;
class obj_store_menu;
class obj_monetization_controller;

namespace test {

class ShopRig : public AlertRig {
public:
    explicit ShopRig(int view_width = 522, const std::string& platform = "desktop");
    // Opens the SHOP at (0, 576) titled "SHOP" and waits until its first tab's rows have their states.
    obj_store_menu* open_shop(int start_on_items = 1);
    // The rows of the open tab, in list order.
    [[nodiscard]] std::vector<obj_store_item_panel*> rows();
    [[nodiscard]] std::vector<std::string> products();
    [[nodiscard]] obj_store_menu* shop();
    // A press and its release one step later, at a room point.
    void press(double x, double y);
    // A press at the middle of a row's buy area.
    void press_buy(const obj_store_item_panel& row);
    // Waits for the tab buttons and presses the one with that action, up to its delivery.
    void press_tab(const std::string& action);
    [[nodiscard]] obj_monetization_controller* money();
    // Runs the code inside the next step's per-step phase, as game code runs, and finishes that step.
    void in_step(std::function<void()> run);
};

} // namespace test
