// The ARMS and MISSILE screens: the equipped weapon's next choices, any weapon's details and the tree.
//
// One screen over the arms or the missile table, on the branching menu base, which already answers
// "SEE ALL", help and back and opens the tree. The screen works out the figures of `current_arms`
// (operation 0), shows the two next choices as cards when it arrives (operations 2 and 3), or the
// details of the equipped weapon when there is none, and draws the figure lines in the detail view. The
// two screens differ only in their table, their powerup stat, their style and the missile figures.
#pragma once

#include <string>

#include "base/table.h"
#include "runtime/instance.h"
#include "screens/loadout/arms/obj_weapon_card.h"
#include "ui/obj_branching_menu.h"

class obj_weapon_menu : public obj_branching_menu {
public:
    enum class Kind { Arms, Missile };

    // Figures of `current_arms`, made by operation 0.
    std::string current_damage_string;
    double current_taps = 0;    // arms: taps per shot
    double current_seconds = 0; // missiles: seconds per missile
    double current_mult = 0;
    double current_rof = 30; // missiles: steps between missiles
    std::string current_dps_string;
    std::string fire_rate_string;

    explicit obj_weapon_menu(Kind kind) : kind_(kind) {}

    void on_create(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool is_arms() const { return kind_ == Kind::Arms; }
    // The screen's weapon table and the id of the weapon the player has equipped.
    [[nodiscard]] const base::Table& table(rt::Context& c) const;
    [[nodiscard]] double equipped(rt::Context& c) const;
    // The powerup and gem price of a weapon for this player (nothing for a side step).
    [[nodiscard]] double powerup_price(rt::Context& c, double id) const;
    [[nodiscard]] double gem_price(rt::Context& c, double id) const;

    // "Arms" or "Missile": what a purchase from this screen upgrades.
    [[nodiscard]] const char* upgrade_type() const { return is_arms() ? "Arms" : "Missile"; }
    // "ARMS" or "MISSILE": the title a fresh screen of this type gets.
    [[nodiscard]] const char* screen_title() const { return is_arms() ? "ARMS" : "MISSILE"; }

    // The screen's card type: "obj_arms_upgrade_panel" or "obj_missile_upgrade_panel".
    [[nodiscard]] const char* card_type() const;

private:
    void work_out_figures(rt::Context& c);
    void reveal(rt::Context& c, double id, bool save);
    // A card of the screen's type at that place and size, laid out (its operation 0 run).
    obj_weapon_card* make_card(rt::Context& c, double left, double top, double w, double h);
    // Fills a card with weapon `id`: its name, picture, figures, gold price and this powerup price.
    void fill_card(rt::Context& c, obj_weapon_card& card, double id, double powerups);
    // The card of the next choice in `column` of the current weapon's row, or none.
    void make_choice_card(rt::Context& c, int column, double top);
    void make_stats_card(rt::Context& c);
    void open_confirm_view(rt::Context& c);
    void open_after_purchase_view(rt::Context& c);
    void make_name_frame(rt::Context& c);
    [[nodiscard]] int live_cards(rt::Context& c);
    void draw_figure_lines(rt::Context& c);

    Kind kind_;
};

class obj_arms_menu : public obj_weapon_menu {
public:
    static constexpr const char* kTypeName = "obj_arms_menu";
    obj_arms_menu() : obj_weapon_menu(Kind::Arms) {}
};

class obj_missile_menu : public obj_weapon_menu {
public:
    static constexpr const char* kTypeName = "obj_missile_menu";
    obj_missile_menu() : obj_weapon_menu(Kind::Missile) {}
};
