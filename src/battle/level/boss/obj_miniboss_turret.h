// The mini boss's gun turrets and the wrecks they leave.
//
// A turret is a member of the enemy family, so the ships' shots, beams, missiles and drones hurt it as
// any enemy; it has twenty times an enemy's hit points while `_hp_max` keeps the enemy's value, so the
// cross-attack overlay shows its health bar only once it is down to a twentieth. It keeps the enemy step
// (its column's lane, its rest height, the hit flash, the overlay) without the wobble, and passes its hit
// flash on to its mini boss. While its number holds the mini boss's next turn it sets `pre_fire`: it is
// drawn in front of everything then, with the firing flash frame one step in four. Operation 0 fires:
// the cannon sound, every ship this client steers for itself (or whose owner flies auto-fire with
// autopilot) standing in its lane steps one lane aside at once without a message, and a boss shot falls
// down the lane.
//
// Its removal is its own, not the enemy's: a wreck where it stood (only while its mini boss lives), a
// coin of the level's enemy value, every drone choosing its lane again, and its cell's kill shared.
#pragma once

#include <string_view>

#include "battle/level/enemies/obj_enemy_base.h"

class obj_miniboss_turret : public obj_enemy_base {
public:
    static constexpr const char* kTypeName = "obj_miniboss_turret";
    static constexpr int kFireOp = 0;
    static constexpr int kWreckFrame = 0;
    static constexpr int kTurretFrame = 1;
    static constexpr int kFiringFrame = 2;
    static constexpr int kHitPointsMultiple = 20;
    static constexpr double kSideRestY = 277;
    static constexpr double kMiddleRestY = 378;
    static constexpr int kRestDepth = 1;
    static constexpr int kWarningDepth = -10;
    static constexpr int kBlinkEvery = 4; // the firing flash frame on the blink steps divisible by this

    rt::InstanceId my_boss = 0;
    int pre_fire = 0;
    int pre_fire_blink = 0;
    int drifts = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

protected:
    [[nodiscard]] std::string_view picture() const override { return "spr_last_guy_middle_gun"; }

private:
    void fire(rt::Context& c);
    void dodge(rt::Context& c);
};

// Where a turret died: its picture's wreck frame, drawn plainly until the mini boss goes.
class obj_dead_miniboss_turret : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_dead_miniboss_turret";

    rt::InstanceId my_boss = 0;
    double target_y = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

// The pictures of the three turrets by column (0 left, 1 middle, 2 right).
[[nodiscard]] const char* miniboss_turret_sprite(int column);
