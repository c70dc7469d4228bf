// The carrier hangar's controller: the landing, the refit, the story panel, the launch and the
// showroom's purchases and changes of ship. The room makes one at its set-up.
//
// States: landing (the ship climbs at 40 and brakes by 0.93 every 20 steps, first after 2) until the
// first step with y at most 5730, where it stops and the welcome line shows; landed, where a tap
// anywhere arms the launch 5 steps later; the showroom (`dont_launch` 1), entered by the ships sign or a
// showroom ship and left by "Equip", "Unequip" (the launch allowed again 10 steps later) or the launch
// sign (15); launching, where every launch firing grows the climb (the larger of x 1.25 and 5, capped at
// carrier::kTopLaunchSpeed) and re-arms 20 steps later; sent, once "sm_completePrestige" went out
// the first time the ship passed y 0.
//
// A controller made outside the carrier room or without a landing ship traces once and does nothing.
// Purchases change no balance or `pr_inv` here; a ship asked for counts as owned until the room ends,
// so it is bought once a visit, and a toggle works only while a purchase prompt is open.
#pragma once

#include <array>

#include "runtime/instance.h"

class obj_landing_ship;
class obj_showroom_ship;

class obj_carrier_landing_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_carrier_landing_controller";
    static constexpr const char* kRoomName = "lvl_carrier";

    static constexpr int kBrakeTimer = 0;
    static constexpr int kBrakeFirstSteps = 2;
    static constexpr int kBrakeSteps = 20;
    static constexpr int kLaunchTimer = 1;
    static constexpr int kLaunchArmSteps = 5;
    static constexpr int kLaunchSteps = 20;
    static constexpr int kReleaseTimer = 2; // `dont_launch` back to 0
    static constexpr int kChangeReleaseSteps = 10;
    static constexpr int kSignReleaseSteps = 15;

    static constexpr int kRefitOp = 0;
    static constexpr int kPurchaseOp = 1;

    static constexpr double kLandingSpeed = 40;
    static constexpr double kBrake = 0.93;
    static constexpr double kCameraWidth = 672;

    int phase = 0;
    int dont_launch = 0;
    int is_landing = 1;
    int end_prestige_sent = 0;
    int ship_number = 0;
    std::array<double, 5> scrap_cost{}, crystal_cost{}, core_cost{}; // by ship number

    [[nodiscard]] bool active() const { return active_; }
    // How much of the current line is typed.
    [[nodiscard]] int typed() const { return typed_; }
    [[nodiscard]] obj_landing_ship* landing_ship(rt::Context& c) const;
    // Whether ship n is owned for the showroom's buttons: the server's `pr_inv` says so, or it was asked
    // for in this visit.
    [[nodiscard]] bool owned_for_buttons(rt::Context& c, int number) const;

    // What the signs and the showroom ships report.
    void enter_showroom(rt::Context& c);
    void show_ship(rt::Context& c, const obj_showroom_ship& ship);
    void back_by_launch_sign(rt::Context& c);

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_tap(rt::Context& c, double x, double y) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

private:
    void land(rt::Context& c, obj_landing_ship& ship);
    void launch_firing(rt::Context& c);
    void refit(rt::Context& c);
    void act(rt::Context& c, rt::Instance* caller);
    void buy(rt::Context& c);
    void check(rt::Context& c, rt::Instance* caller, int which);
    void complete_purchase(rt::Context& c);
    void change_ship(rt::Context& c, bool equip);
    // The camera back over the bay, following the ship, with a farewell line.
    void back_to_bay(rt::Context& c, int release_steps);
    void farewell(rt::Context& c);
    void jump_camera(rt::Context& c, double dx);
    void hide_buttons(rt::Context& c);
    void draw_story(rt::Context& c);
    void draw_launch_hint(rt::Context& c);

    bool active_ = false;
    rt::InstanceId ship_ = 0;
    int typed_ = 0;
    int typed_phase_ = 0;
    bool prompt_open_ = false;
    std::array<bool, 5> asked_for_{}; // ships bought in this visit, by number
};
