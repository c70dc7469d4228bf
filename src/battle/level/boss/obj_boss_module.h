// A module of the boss's wall: a member of the enemy family that the ships' shots, beams, missiles and
// drones damage, with twice the level's hit points.
//
// Its kind is its frame: 1 blank, 3 loot, 5 cannon, 6 the prison frame (a rescue pod docked); the wreck
// shows the frame before it (0 for the prison frame). It keeps the enemy set-up (stacks and their decay,
// the cross-attack overlay, which follows it) but has its own step: it runs its flash down, stops at its
// row once it has passed it, sets `pre_fire` while it holds the boss's next cannon slot and draws in
// front then, blinking blue three steps in twelve. It moves straight down its lane, so its x stays the
// lane's x exactly, and takes the boss's drift only when drawn. Operation 0 fires a shot down the lane.
//
// Its removal reports its address ("bhv_BMD,<address>", unless -1), drops a coin of twice its value and,
// while its boss lives and it is above y 2000, leaves a wreck; a loot wreck carries the stardust or the
// golden drop by its seed. A module dying in the prison frame brings every ship back. The enemy base's
// removal (formation report, level clear, drones) does not run for modules.
#pragma once

#include "battle/level/enemies/obj_enemy_base.h"

class obj_boss_module : public obj_enemy_base {
public:
    static constexpr const char* kTypeName = "obj_boss_module";
    static constexpr int kFireOp = 0;
    static constexpr int kBlankFrame = 1;
    static constexpr int kLootFrame = 3;
    static constexpr int kCannonFrame = 5;
    static constexpr int kPrisonFrame = 6;
    static constexpr double kFirstRowY = 182;
    static constexpr double kRowSpacing = 68;
    static constexpr double kGoneY = 2000; // at or below it a removal leaves no wreck

    int address = -1;
    long long boss_seed = 0;
    rt::InstanceId my_boss = 0;
    double shot_accel = 0;
    int pre_fire = 0;
    int pre_fire_blink = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void fire(rt::Context& c);
    void leave_wreck(rt::Context& c);
    void free_prisoners(rt::Context& c);
};
