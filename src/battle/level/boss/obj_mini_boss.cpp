/*
 * Runs the small boss on the parent's timers, with a row of turrets in place of the wall. A cannon
 * turn leads from the turn counter through the dealt firing order to a column, and from there to a
 * turret id. Once no turret is left in the world the boss is killed, and the parent's timer
 * handler plays the explosions and ends the fight.
 */
#include "battle/level/boss/obj_mini_boss.h"

#include <vector>

#include "battle/level/boss/obj_miniboss_turret.h"
#include "battle/level/effects/obj_white_fade.h"
#include "battle/level/enemies/enemy_rules.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"

namespace {

constexpr const char* kMissileType = "obj_missile";
constexpr int kRed = rt::make_color(255, 0, 0);

} // namespace

void obj_mini_boss::on_create(rt::Context& c) {
    // The parent's creation is not called, so no pressure timer is started here and the drift
    // phases keep their defaults.
    sprite_index = c.assets.sprite(kMiniBossSprite);
    image_speed = 0;
    is_mini = 1;
    target_y = 0;
    // The turrets must exist before the first step, which takes their absence as the win.
    make_turrets(c);
    turret_sequence = deal_firing_order(c.random);
    set_timer(kCannonTimer, kFirstCannonSteps);
}

void obj_mini_boss::make_turrets(rt::Context& c) {
    for (int column = 0; column < kMiniBossTurrets; ++column) {
        // Column 1 sits at the boss's own x and column 0 one spacing to its left.
        const double tx = x + kTurretSpacing * (column - 1);
        auto* turret = c.world.create<obj_miniboss_turret>(tx, y);
        if (!turret) continue;
        turret->my_boss = id();
        turret->column = column;
        turret->row = 0;
        turret->sprite_index = c.assets.sprite(miniboss_turret_sprite(column));
        turret->target_y = column == 1 ? obj_miniboss_turret::kMiddleRestY : obj_miniboss_turret::kSideRestY;
        turret->set_motion(270, kArrivalSpeed);
        my_turrets[static_cast<std::size_t>(column)] = turret->id();
    }
}

void obj_mini_boss::on_destroy(rt::Context& c) {
    obj_kd_boss::on_destroy(c);
    // The parent's lists are not given the turret wrecks here, so they are found by type and
    // owner; wrecks of another boss stay.
    std::vector<rt::Instance*> wrecks;
    c.world.for_each(obj_dead_miniboss_turret::kTypeName, [&](rt::Instance& i) {
        const auto* wreck = dynamic_cast<const obj_dead_miniboss_turret*>(&i);
        if (wreck && wreck->my_boss == id()) wrecks.push_back(&i);
    });
    for (rt::Instance* wreck : wrecks)
        c.world.destroy(wreck);
}

rt::InstanceId obj_mini_boss::next_turret() const {
    const auto turn = static_cast<std::size_t>(current_cannon) % turret_sequence.size();
    const int turret = turret_sequence[turn];
    // An entry outside the turret range yields 0, which stands for no turret.
    if (turret < 0 || turret >= kMiniBossTurrets) return 0;
    return my_turrets[static_cast<std::size_t>(turret)];
}

void obj_mini_boss::on_timer(rt::Context& c, int timer) {
    if (timer == kCannonTimer) {
        take_turn(c);
        return;
    }
    // The kill's explosions and the end after it are the family's.
    obj_kd_boss::on_timer(c, timer);
}

void obj_mini_boss::take_turn(rt::Context& c) {
    if (c.world.find_as<obj_miniboss_turret>(next_turret()))
        c.world.call(next_turret(), obj_miniboss_turret::kFireOp, this);
    // Advances even when no turret fired, so lost turrets leave gaps in the order instead of
    // stalling it.
    current_cannon = current_cannon + 1 >= kFiringOrderLength ? 0 : current_cannon + 1;
    set_timer(kCannonTimer,
              static_cast<double>(miniboss_turn_steps(getHighestPlayerStat(c, "b_si"), c.g->level)));
}

void obj_mini_boss::on_step(rt::Context& c) {
    // Without the dead test the kill would repeat each step and keep re-arming the end timer.
    if (dead == 0 && !c.world.any(obj_miniboss_turret::kTypeName)) kill(c);
    if (vspeed() > 0 && y >= target_y) {
        y = target_y;
        set_speed(0);
    }
    if (_flash_ticks > 0) --_flash_ticks;
    draw_color = flash_is_red(_flash_ticks) ? kRed : rt::c_white;
}

void obj_mini_boss::on_draw(rt::Context& c) {
    if (sprite_index == rt::kNone) return;
    c.draw.sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, draw_color, 1);
}

// Separate from the parent's private kill: it releases no drops, but uses the same two timers.
void obj_mini_boss::kill(rt::Context& c) {
    dead = 1;
    c.g->just_killed_boss = 1;
    c.world.create<obj_white_fade>(0, 0);
    c.world.destroy_all(kMissileType);
    set_timer(kExplosionTimer, 1);
    set_timer(kEndTimer, kEndSteps);
}
