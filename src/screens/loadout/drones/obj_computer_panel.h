// The computer panel of the DRONE and FIGHTER screens: the computer's level, its damage and the price of
// the next level (normal view), and the purchase of that level with gold and powerups or gold and gems
// (purchase view, which grows over the slot panel's place).
//
// `computer_stat` ("d_cmp" or "f_cmp") selects the cost table, the powerup stat, the message's kind and the
// slot panel. Level L is row L + 1 of the cost table and the next level row L + 2. With no computer (-1)
// the current damage reads "0" and the prices are row 1's; at the maximum the normal view has no
// "upgrade" button and no price line. A purchase sends one request per opening of the purchase view: the
// buy buttons then take no press until the server's acknowledgement or "cancel" closes the view. Nothing
// changes locally: the server's stats stand.
#pragma once

#include <string>

#include "ui/obj_tappable_panel.h"

class obj_computer_panel : public obj_tappable_panel {
public:
    static constexpr const char* kTypeName = "obj_computer_panel";
    static constexpr int kBuildControlsOp = 1, kRemoveControlsOp = 2;
    // Timers: the level read every 10 steps, and the first build one step after the set-up.
    static constexpr int kReadTimer = 1, kFirstBuildTimer = 2;
    static constexpr int kReadSteps = 10;
    static constexpr double kPurchaseGrowth = 238;
    static constexpr int kShakeSteps = 35;
    static constexpr int kNormalView = 0, kPurchaseView = 1;

    std::string computer_name = "Drone Computer";
    std::string computer_stat = "d_cmp";
    std::string computer_sprite = "spr_drone_computer";
    int powerup_type = 2; // frame of the powerup icons
    double computer_level = -1;
    int max_computer_level = 0;
    int panel_mode = kNormalView;
    int hide = 0;
    rt::InstanceId ok_button = -1, cancel_button = -1, buy_powerups_button = -1, buy_gems_button = -1;
    std::string arms_cost_string = "1.0B";
    std::string arms_powerups = "32";
    std::string current_damage_string, next_damage_string;
    int zazz_type = -1;
    int zazz_time = 0, zazz_gold = 0, zazz_powerups = 0;
    int all_zazz_time = 0;
    int requested = 0; // 1 once this opening of the purchase view has sent its request

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    // Leaves the purchase view, as the server's acknowledgement does: the controls go, the normal view
    // comes back down, the controls are built again.
    void leave_purchase_view(rt::Context& c);

private:
    void read_level(rt::Context& c);
    void build_controls(rt::Context& c);
    void remove_controls(rt::Context& c);
    void enter_purchase_view(rt::Context& c);
    void buy(rt::Context& c, bool gems);
    void draw_normal(rt::Context& c);
    void draw_purchase(rt::Context& c);
    void draw_picture(rt::Context& c, double level, double left, double top);
};

// Shows or hides the slot panel of a level stat, building or removing its controls.
void show_slot_panel(rt::Context& c, std::string_view level_stat, bool show);

// The server's acknowledgement of a purchase of that computer kind: every computer panel of the level stat
// in its purchase view returns to its normal view, and its slot panel shows again with its controls.
void return_computer_panels(rt::Context& c, std::string_view level_stat);
