// The DRONE screen: the drone slot panel (while the player owns a drone computer), the drone computer's
// panel and the drone inventory, one above the other.
//
// Opening it asks the server for the drone inventory ("sm_ui,d"). The screen keeps no references to its
// panels: one of each exists at a time and they find each other by type. The slot panel is made when the
// screen arrives, or later, after the first computer is acknowledged, by operation 3, which does nothing
// before the screen has arrived (a panel made during the rise would stay at the rising height). The title
// plate is the DRONE frame however the screen was opened.
#pragma once

#include <string_view>

#include "ui/obj_menu.h"

class obj_nudrone_menu : public obj_menu {
public:
    static constexpr const char* kTypeName = "obj_nudrone_menu";
    static constexpr int kTitlePlate = 2;
    // Where the panels lie on the screen, and how much narrower than the view they are.
    static constexpr double kPanelLeft = 58, kPanelInset = 116;
    static constexpr double kSlotTop = 92, kSlotHeight = 230;
    static constexpr double kComputerTop = 330, kComputerHeight = 126;
    static constexpr double kInventoryTop = 464, kInventoryHeight = 160;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void make_slot_panel(rt::Context& c);
};

// The server's acknowledgement of a drone purchase (its slot, "-1" for a computer): the computer panel
// leaves its purchase view and the strip shows again; after a computer, the slot panel shows again, or is
// made when none exists.
void drone_purchase_acknowledged(rt::Context& c, std::string_view slot);
