// The boss: a body that carries a wall of fifteen modules, three lanes wide and five rows deep.
//
// `bhv_spawn_boss` makes it above the view and it drops to its resting height at speed 50. Timer 2 turns
// the cannons over: the module in slot `current_cannon` fires and the turn passes, then the timer is
// re-armed from the cycle length (`boss_rules.h`), so before `b_si` arrives every cannon turn is one
// step apart. Timer 3 raises both pressure counters every 30 steps. Each step the body's drift phases
// advance (back to 0 past 360 radians) and every wreck and live module takes its drift; once every
// module is a wreck the boss is killed: the white fade, the missiles gone, an explosion every 5 steps,
// the wrecks' drops released, and 150 steps later "sm_LC,<level>" and the end.
//
// `live_modules` keeps the live modules in address order and `dead_modules` the wrecks in the order they
// died. Operation 0 removes the wall (wrecks, then modules, each moved to y 3000; a module still reports
// its address unless it is -1); operation 1 ends the fight (modules, wrecks, the body); operation 5
// chooses another prison module; operation 6 is the loss check (`boss_loss_check`). The alert bar gets
// operation 14 with `alert_type` on this caller: 10 the grind alert, 11 the return-to-boss alert.
#pragma once

#include <array>
#include <vector>

#include "core/state/ship_ops.h"
#include "runtime/instance.h"
#include "ui/caller_fields.h"

class obj_kd_boss : public rt::Instance, public ui::CallerFields {
public:
    static constexpr const char* kTypeName = "obj_kd_boss";

    static constexpr int kExplosionTimer = 0; // the kill's explosions
    static constexpr int kEndTimer = 1;       // the level clear after the kill
    static constexpr int kCannonTimer = 2;
    static constexpr int kPressureTimer = 3;
    static constexpr int kFirstCannonSteps = 90;
    static constexpr int kPressureSteps = 30;
    static constexpr int kExplosionSteps = 5;
    static constexpr int kEndSteps = 150;

    static constexpr int kRemoveWallOp = boss_ops::kRemoveWall;
    static constexpr int kEndOp = boss_ops::kEnd;
    static constexpr int kChoosePrisonOp = boss_ops::kChoosePrison;
    static constexpr int kLossCheckOp = boss_ops::kLossCheck;

    static constexpr double kArrivalSpeed = 50;
    static constexpr double kShadowBelow = 48;

    double target_y = 0;
    int dead = 0;
    int is_mini = 0;
    std::vector<rt::InstanceId> live_modules;
    std::vector<rt::InstanceId> dead_modules;
    int core_max = 9;
    rt::Target prison_module = rt::kUnset;
    std::array<rt::InstanceId, 9> cannons{};
    int current_cannon = 0;
    int shot_interval_reduce = 0;
    int shot_speed_increase = 0;
    int modules_remaining = 0;
    double _x_cycle = 0, _y_cycle = 0;
    double x_drift = 0, y_drift = 0;
    int boss_index = 0; // the level's boss index; its looks follow it mod 4

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // The look of the level's boss: index mod 4.
    [[nodiscard]] int look() const { return ((boss_index % 4) + 4) % 4; }

private:
    void fire_cannon(rt::Context& c);
    void kill(rt::Context& c);
    void remove_wall(rt::Context& c);
    void end_fight(rt::Context& c);
    void choose_prison(rt::Context& c);
};

// Ends every boss and mini boss without a word to the server: every module is silenced first (address -1
// reports nothing), then every boss clears its wall and goes. The grind and a confirmed prestige end a
// fight so.
void end_bosses_quietly(rt::Context& c, rt::Instance* caller);

// The body's picture, its shadow's and the module sets by look.
inline constexpr const char* kBossSprite = "spr_boss";
inline constexpr const char* kBossShadowSprite = "spr_boss_shadow";
[[nodiscard]] const char* boss_module_sprite(int look);

// Run when a ship is lost: when no ship of the family on this client is still flying, every boss of
// the family removes its wall and goes, and "sm_resetBoss" is sent. Nothing happens without a boss.
void boss_loss_check(rt::Context& c);
