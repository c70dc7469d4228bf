// The mini boss of level 419: a body with three gun turrets, one in each lane, and no module wall.
//
// It belongs to the boss family, so every test for a boss fight holds while it lives, its cannon shots
// follow the boss's shot rules (shields, losses, the loss check and "sm_resetBoss") and its `is_mini`
// keeps a lost ship from launching a rescue pod. `bhv_spawn_miniboss` makes it above the view; set-up
// makes the turrets at x - 154, x and x + 154, deals the firing order with this client's own generator
// (so the clients of one game fire in orders of their own) and arms the first turn 90 steps on. Each turn
// the turret whose number stands at `current_cannon` fires if it still stands, else the turn passes, and
// the timer is re-armed from `b_si` (`miniboss_turn_steps`).
//
// Once no turret is left it is killed: the white fade, the missiles gone, an explosion every 5 steps on
// its picture, and 150 steps later "sm_LC,<level>" and the end (operation 1, which it shares with the
// family). Whenever it goes, by that end, the checkpoint, a loss or a grind, its wrecks go with it; live
// turrets stay behind as ordinary enemies and no longer fire.
#pragma once

#include <array>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "runtime/draw.h"

class obj_mini_boss : public obj_kd_boss {
public:
    static constexpr const char* kTypeName = "obj_mini_boss";
    static constexpr double kRestY = 260;
    static constexpr double kTurretSpacing = 154;

    std::array<rt::InstanceId, kMiniBossTurrets> my_turrets{};
    FiringOrder turret_sequence{};
    int _flash_ticks = 0;
    int draw_color = rt::c_white;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;

    // The turret whose turn is next (0 when it is gone).
    [[nodiscard]] rt::InstanceId next_turret() const;

private:
    void make_turrets(rt::Context& c);
    void take_turn(rt::Context& c);
    void kill(rt::Context& c);
};

inline constexpr const char* kMiniBossSprite = "spr_last_guy";
