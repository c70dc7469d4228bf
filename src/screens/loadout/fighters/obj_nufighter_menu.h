// The FIGHTER screen: the fighter slot panel with its "?" button (while the player owns a fighter
// computer), the fighter computer's panel and the fighter inventory, one above the other.
//
// Opening it asks the server for the fighter inventory ("sm_ui,f") and the hangar data ("sm_getFS"). The
// screen keeps no references to its panels: one of each exists at a time and they are found by type. The
// slot panel is made when the screen arrives, or later, after the first computer is acknowledged, by
// operation 3 (then without the "?" button). The title plate is the FIGHTER frame however the screen was
// opened, so the server's opening by name does not show another screen's plate.
#pragma once

#include <string_view>

#include "ui/obj_menu.h"

class obj_nufighter_menu : public obj_menu {
public:
    static constexpr const char* kTypeName = "obj_nufighter_menu";
    static constexpr int kTitlePlate = 3;
    static constexpr double kPanelLeft = 58, kPanelInset = 116;
    static constexpr double kSlotTop = 92, kSlotHeight = 230;
    static constexpr double kComputerTop = 330, kComputerHeight = 126;
    static constexpr double kInventoryTop = 464, kInventoryHeight = 160;
    static constexpr double kHelpSize = 20, kHelpRight = 91, kHelpTop = 100;

    rt::InstanceId help_button = -1;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    bool make_slot_panel(rt::Context& c);
};

// The server's acknowledgement of a fighter purchase (its slot, "-1" for a computer): after a computer,
// the slot panel shows again, or is made when none exists.
void fighter_purchase_acknowledged(rt::Context& c, std::string_view slot);
