// The confirmation panels of a purchase: pay with powerups, pay with gems, cancel, and the back panel.
//
// The ARMS and MISSILE screens show a powerup panel, a gem panel and a cancel panel for the chosen
// weapon; a card's help shows a back panel; the older DRONE and FIGHTER screens use them too (kind 3 is
// a payment without a price test). The cancel and back panels act on a press inside them; the payment
// panels act only through their buy button, which they build one step after they are made.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "ui/obj_tappable_panel.h"

// The upgrade screens' buy picture: frame 2k is the style of one screen, 2k + 1 its pressed look.
inline constexpr const char* kBuyPicture = "spr_buy_button";
// The small "?" beside a card's figures.
inline constexpr const char* kHelpPicture = "spr_upgrade_help_button";
// The confirmation's cancel panel (240 x 58) and a card's back panel (160 x 52).
inline constexpr const char* kCancelPicture = "spr_cancel_button";
inline constexpr const char* kBackPicture = "spr_upgrade_back_button";
// The back button under a finished purchase (100 x 54).
inline constexpr const char* kPurchaseBackPicture = "spr_purchase_back_button";

class obj_kd_button;
// The "?" (20 x 20) of the cards and the tree dialog at (x, y): it sends "help" to `target`.
obj_kd_button* make_upgrade_help_button(rt::Context& c, double x, double y, rt::InstanceId target, int depth);

class obj_upgrade_confirm_panel : public obj_tappable_panel {
public:
    static constexpr const char* kTypeName = "obj_upgrade_confirm_panel";
    static constexpr int kCancel = 0, kPowerups = 1, kGems = 2, kUntested = 3, kBack = 4;
    static constexpr int kActOp = 0;
    static constexpr int kBuyButtonTimer = 0;
    static constexpr int kShakeSteps = 35;

    int menu_choice = kCancel;
    std::string my_upgrade_type; // "Arms", "Missile", "Drone" or "Fighter"
    double my_arms = 0;          // the item bought, plus 1
    double slot = 0;
    std::string arms_cost_string;
    double arms_powerups = 0; // the price: in gems for kind 2, in powerups otherwise
    int zazz_time = 0, zazz_powerups = 0, zazz_gems = 0;
    rt::InstanceId buy_button = -1; // -1 while none

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    // The shake of the refused price: 4 units right on odd counts, none when that price is not refused.
    [[nodiscard]] double shake(int flag) const {
        return zazz_time > 0 && flag == 1 ? 4.0 * (zazz_time % 2) : 0;
    }

private:
    void reopen_screen(rt::Context& c);
    // Pays with gems (kind 2) or powerups (kinds 1 and 3); false when the price is refused.
    bool pay(rt::Context& c);
    void after_purchase(rt::Context& c);
    void draw_prices(rt::Context& c);
};

// A fighter crossing the view upwards, at twice its size, with that body frame (a new or summoned one).
void start_fighter_fly_in(rt::Context& c, double frame);
