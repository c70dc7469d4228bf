// The weapon cards of the ARMS and MISSILE screens.
//
// One card shows one weapon: its name on a plate, its picture, three figures and its gold and powerup
// prices. The screen uses it in three roles: a choice card for each next choice, a large name frame
// behind the detail, confirm and after-purchase views, and a small stats card in front of it. The screen
// fills every field; a card never reads the stats to fill itself. The arms and the missile card differ
// only in their pictures, their second figure and their icons.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "ui/obj_tappable_panel.h"

// The name frame's frame: a nine-slice rim (margin 12) with a clear centre, frame 0 ARMS and 1 MISSILE,
// because the detail view's figure lines lie behind the name frame. The choice cards keep the panel
// window, whose glass hides the divider the screen draws behind them.
inline constexpr const char* kCardFrame = "spr_upgrade_card_frame";

class obj_weapon_card : public obj_tappable_panel {
public:
    // The layout (operation 0): where the figures and prices start.
    static constexpr int kLayoutOp = kTapOp;
    static constexpr int kShakeSteps = 35;

    double my_arms = -1; // weapon id; below 0 no weapon
    std::string arms_name, draw_name;
    double arms_sprite = 0;
    int arms_type = 1; // arms: 1 shot, 0 beam
    std::string arms_damage_string;
    double arms_critical_chance = 0; // arms: extra taps; missiles: steps between missiles
    double arms_critical_mult = 0;
    std::string arms_cost_string;
    double arms_powerups = 0;
    int draw_small = 0;
    int zazz_time = 0, zazz_gold = 0;
    rt::InstanceId buy_button = 0, help_button = 0;
    double midpoint = 218;
    rt::FontId name_font = rt::kNone;

    explicit obj_weapon_card(bool missile) : missile_(missile) {}

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] bool is_missile() const { return missile_; }
    // Shows the weapon's name on the plate, in the medium title font or, for a long name, the small one.
    void set_name_plate(rt::Context& c, const std::string& name);
    // The texts of the second and third figure ("1taps" or "1.50secs", "2x").
    [[nodiscard]] std::string second_figure() const;
    [[nodiscard]] std::string third_figure() const;

private:
    void make_buttons(rt::Context& c);
    void buy(rt::Context& c);
    void help(rt::Context& c);
    void draw_figures(rt::Context& c, double left);
    void draw_prices(rt::Context& c, double left);

    bool missile_;
};

class obj_arms_upgrade_panel : public obj_weapon_card {
public:
    static constexpr const char* kTypeName = "obj_arms_upgrade_panel";
    obj_arms_upgrade_panel() : obj_weapon_card(false) {}
};

class obj_missile_upgrade_panel : public obj_weapon_card {
public:
    static constexpr const char* kTypeName = "obj_missile_upgrade_panel";
    obj_missile_upgrade_panel() : obj_weapon_card(true) {}
};
