// What the boss fight leaves and fires besides the modules: the wrecks, the cannon shots, the rescue
// pods and the body's shadow.
//
// A wreck stands where its module died, follows the boss's drift and shows its drop icon until the
// kill, when operation 0 releases the drop (stardust worth a sixth of the boss's award, rounded up, or
// the golden pick-up; both fall at a steady speed). Wrecks are not members of the enemy family: nothing
// hits them and the watchdog does not count them.
//
// A shot falls straight down its lane and goes below the view. Touching a ship it is removed; the
// client judges only its own ship and the ships it flies itself (`is_auto`): a shield point absorbs
// the hit ("sm_shieldImpact"), otherwise the ship is reported destroyed ("sm_playerDestroyed"), goes
// down, leaves an explosion and (unless the boss is the mini boss) a rescue pod, and the loss check
// runs. A ship in its respawn grace, no boss, or a dead boss: nothing more.
//
// A rescue pod flies at speed 20 to the boss's current prison module and docks when their boxes come
// within 1 unit (the module shows the prison frame); with no prison module it asks the boss for
// another and keeps its course; with no boss it goes.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_kd_boss;

class obj_dead_boss_module : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_dead_boss_module";
    static constexpr int kReleaseOp = 0;

    rt::InstanceId my_boss = 0;
    double target_y = 0;
    rt::SpriteId drop_sprite = rt::kNone;
    const char* drop_object = nullptr; // the pick-up type to make; null for none
    rt::Target my_drop = rt::kUnset;
    int boss_dead = 0;
    int boss_fading = 0;
    int is_dead_module = 1;
    int is_boss_module = 1;
    double x_drift = 0, y_drift = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
};

class obj_boss_shot_new : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_boss_shot_new";
    static constexpr double kBelowView = 50;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_contact(rt::Context& c, rt::Instance& other) override;
};

// A cannon's shot: the cannon sound and a shot from (x, y) straight down at the boss shot speed
// (`boss_shot_speed` of the lower `b_ss`, the level and `accel`).
void fire_boss_shot(rt::Context& c, double x, double y, double accel);

class obj_rescue_module : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_rescue_module";
    static constexpr double kSpeed = 20;
    static constexpr double kDockReach = 1;

    rt::Target target_module = rt::kUnset;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};

class obj_boss_shadow : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_boss_shadow";

    rt::InstanceId my_enemy = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};

// A ship lost in the fight: an explosion at (x, y) and, unless the boss is the mini boss, a rescue pod
// there for the boss's prison module; then the ship's operation 12. The loss check is the caller's.
void lose_ship_in_fight(rt::Context& c, const obj_kd_boss& boss, rt::InstanceId ship, double x, double y);
