// The small dialog a tap on a tree node opens: the weapon's name, picture, figures and prices.
//
// The node fills it in the step it is made. One step later it builds the modal close button (no OK) and
// a "?" that leads into the screen's detail view of the weapon: the tree and every tree dialog close,
// and a back button under the details reopens the screen. "close" closes every dialog, the tree stays.
#pragma once

#include <string>

#include "ui/obj_modal_dialog.h"

class obj_weapon_tree_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_weapon_tree_dialog";
    // Where the "?" sits from the dialog's corner, and the top of the back button under the details.
    static constexpr double kHelpLeft = 266;
    static constexpr double kHelpTop = 84;
    static constexpr double kBackTop = 776;

    std::string beam; // "Beam", "Shot" or "Missile": which picture sheet
    double weapon_index = 0;
    double current_arms = 0; // the weapon id
    std::string damage_string, critical_string, multiplier_string;
    std::string gold_cost_string, powerup_cost_string;
    rt::InstanceId help_button = 0;

    void on_destroy(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
    void build_buttons(rt::Context& c) override;

private:
    void open_details(rt::Context& c);
    void draw_figures(rt::Context& c);
    void draw_prices(rt::Context& c);
};
