// A row of the older FIGHTER screen: one hangar slot with its fighter, cargo and fuel, its Join or Leave
// button and its Upgrade button. A press in the Upgrade area upgrades (operation 0); a tap in the join
// area joins or leaves (operation 1), a tap elsewhere in the Upgrade area upgrades again. Nothing below
// the inventory panel's top edge is taken. The confirmation's top row is of this type too, and takes
// neither: no button is drawn on it.
#pragma once

#include "ui/obj_scrollable_panel.h"

class obj_fighter_upgrade_panel : public obj_scrollable_panel {
public:
    static constexpr const char* kTypeName = "obj_fighter_upgrade_panel";
    static constexpr int kUpgradeOp = 0, kJoinOp = 1;

    // The join area, from the row's top left.
    double second_button_left = 32, second_button_right = 136, second_button_top = 50,
           second_button_bottom = 240;

    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_tap(rt::Context& c, double px, double py) override;

    [[nodiscard]] bool in_join_area(double px, double py) const;
    [[nodiscard]] bool in_upgrade_area(double px, double py) const;
};
