// The checkpoint screen after a boss: the ships fly off, the rewards show, and "Launch!" (or the
// screen's own timer) asks the server for the next level.
//
// `bhv_mStart` opens it (the developer keys Q and A open it too, with no rolls and no grand prestige).
// At once it marks the battle as in transition, so the partners' relayed actions wait, and clears the
// screens, the HUD displays and the guns. Every 5 steps the view darkens by a twentieth and the ships
// and drones climb faster; 101 steps after opening the field is cleared, the title grows in and the
// rewards panel slides in, 24 steps later the next-stage (or grand prestige) panel, and 20 steps after
// that the buttons appear: "Roll for Crystal" from level 139 to 420, "Launch!" otherwise, and "About
// Grand Prestige" from 459 (at 419 after the roll). Each "Launch!" press sends "sm_playerReady", unless
// the fly-off is still running or a loadout screen or the prestige tree is open; the automatic launch
// sends it once, after 900 steps (1800 from 419), and waits another 900 while rolls are left. The
// server's level start changes the room, which ends the screen; grand prestige (three taps on the
// Megadust button, from 419 and only when eligible) goes to the carrier room itself.
//
// The screen is no `obj_gui_basis`: other parts test for its presence (drags, drone drift, missile
// wrap-around, ad offers, the connection watchdog) and must not take it for a menu.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/instance.h"

class obj_checkpoint_transition : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_checkpoint_transition";

    // Timers.
    static constexpr int kFlyOutTimer = 0;  // a fly-out tick
    static constexpr int kLaunchTimer = 1;  // the automatic launch
    static constexpr int kFooterTimer = 3;  // the footer slides in
    static constexpr int kButtonsTimer = 4; // the buttons appear
    static constexpr int kRevealTimer = 5;  // the revealing roll ends
    static constexpr int kSpinTimer = 6;    // a roll that only spins ends
    static constexpr int kFirstTickSteps = 1;
    static constexpr int kTickSteps = 5;
    static constexpr int kFooterSteps = 24;
    static constexpr int kButtonsSteps = 20;
    static constexpr int kRollSteps = 60;
    static constexpr int kTicks = 20;
    static constexpr int kPieFrames = 9;
    // Operations.
    static constexpr int kButtonsOp = 0;    // makes the buttons of the level
    static constexpr int kAboutGrandOp = 3; // makes "About Grand Prestige"
    static constexpr int kTapsToConfirm = 3;

    // --- what the server awarded and allows ------------------------------------------------------
    double won_crystal = 1;
    int eligible = 0;
    std::string show_premium_award = "0";
    double rolls = 0;

    // --- the fly-out and the animations -----------------------------------------------------------
    int ttl_start = kTicks;
    int ttl = kTicks;
    double ship_accel = 1;
    int done_animation = 0;
    int confirm_taps = 0;
    int draw_mode = 0; // 0 rewards, 1 the grand prestige explanation
    int rolling = 0;
    double roll_phase = 0;
    double crystal_actual = 1; // crystal frame when not rolling: 1 crystal, 0 stardust
    std::string crystal_result;
    double old_crystals = 0, old_stardust = 0;
    std::string megadust_upgrades, megadust_stardust, megadust_total;
    std::string prestige_currency_string, premium_currency_string;
    double planet_sprite = 0;
    int title_frame = -1, header_frame = -1, footer_frame = -1; // -1 until each starts
    int pie_frame = 0;
    double scroller_offset = -208;
    rt::InstanceId next_stage = 0;     // "Launch!" or "Roll for Crystal"
    rt::InstanceId grand_prestige = 0; // "About Grand Prestige"
    rt::InstanceId megadust_button = 0;

    // --- the wings of the developer key A (nothing draws them) -------------------------------------
    rt::SpriteId left_wing_sprite = rt::kNone;
    rt::SpriteId right_wing_sprite = rt::kNone;
    int is_auto = 0;

    // --- the hangar cargo report of `bhv_sCT`, by slot (nothing reads it) ---------------------------
    std::array<int, 8> in{};
    std::array<std::string, 8> arms_string{}, missile_string{}, drone_string{}, fighter_string{},
        prestige_string{}, fuel_string{};

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // The cargo line of one hangar slot, as `bhv_sCT` brings it.
    void take_cargo(std::string_view line);

private:
    void fly_out_tick(rt::Context& c);
    void end_fly_out(rt::Context& c);
    void make_buttons(rt::Context& c);
    void make_launch(rt::Context& c);
    void make_about_grand(rt::Context& c);
    // A button of this screen's, centred across the view; its id (0 when it could not be made).
    rt::InstanceId centred_button(rt::Context& c, double width, double top, std::string_view action,
                                  std::string_view label);
    void reveal(rt::Context& c);
    void go(rt::Context& c);
    void start_grand(rt::Context& c);
    void confirm_grand(rt::Context& c);
    void open_gem_offer(rt::Context& c);
    void draw_rewards(rt::Context& c, double cx);
    void draw_grand_panel(rt::Context& c, double cx);
    void draw_next_stage(rt::Context& c, double cx);
};

// The stardust of beating the current level's boss, as the rewards show it: the award times own `pr_x`,
// rounded down.
[[nodiscard]] std::string getPrestigeCurrencyString(rt::Context& c);
