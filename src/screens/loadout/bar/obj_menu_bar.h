// The bottom menu bar: six picture buttons along the bottom edge of a level room (ARMS, MISSILE, DRONE,
// FIGHTER, SPACE, SHOP) that open and close the loadout screens.
//
// It extends the toolkit's menu controller (closing by "close", by a press above the open screen and by
// Backspace) and is built under that type's name, so every menu screen's close button and every dialog
// that names the bar reaches this class. Once a second it re-reads the player's state: the upgrade
// badges, the Shop unlock and which buttons are locked. A locked button shows a notice instead of its
// screen. The prestige and premium screens take the buttons away (operation 1) and give them back
// (operation 2) around themselves. Its developer key A opens the checkpoint screen with the ships'
// pictures as its wings.
#pragma once

#include <array>

#include "screens/loadout/bar/bar_rules.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu_controller.h"

class obj_menu_bar : public obj_menu_controller {
public:
    static constexpr const char* kTypeName = "obj_menu_controller";
    static constexpr int kRefreshTimer = 0;
    static constexpr int kRefreshSteps = 30;
    static constexpr int kToggleOp = 0; // the second form of the toggle, opening at y 128
    static constexpr int kRemoveOp = 1;
    static constexpr int kBuildOp = 2;
    static constexpr double kButtonHeight = 46;
    // Over the screens (-45), under the bar's own badges (the bar draws at -200).
    static constexpr int kButtonDepth = -120;
    static constexpr double kScreenY = 576;

    double button_width = 0;
    std::array<rt::InstanceId, bar::kButtons> buttons{};
    int new_arms = 0, new_missile = 0, new_drone = 0, new_fighter = 0, new_harvest = 0;
    double cyclic = 0, y_bounce = 0;
    double new_scale = 1, scale_delta = 0.1;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    // Backspace as every menu controller has it, and the developer key A, which opens the checkpoint
    // screen over the hidden wave.
    void on_key(rt::Context& c, int code) override;
    bool handle_action(rt::Context& c, rt::Instance* caller) override;

    // The bar's button of that index; null while the buttons are removed.
    [[nodiscard]] obj_kd_button* button(rt::Context& c, int index) const;
    void refresh(rt::Context& c);

private:
    void build_bar(rt::Context& c);
    void remove_bar(rt::Context& c);
    void set_lock_state(rt::Context& c, obj_kd_button& b, int index);
    void shop_unlock(rt::Context& c);
    void toggle(rt::Context& c, rt::Instance* caller, double screen_y);
    void unlock_notice(rt::Context& c, rt::Instance* caller);
    void enter_grind(rt::Context& c);
    void open_rating(rt::Context& c, rt::Instance* caller);
    void open_checkpoint(rt::Context& c);
};
