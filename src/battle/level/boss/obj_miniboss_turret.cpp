/*
 * A turret runs the whole enemy step first and then changes what it must: no drift, a blink
 * counter, and a look at its mini boss to see whether the turn is its own. That look raises
 * `pre_fire`, which depth and drawing read until operation 0 fires and lowers it. The mini boss is
 * held by id and looked up at each use, so turrets and wrecks notice when it has gone. On removal
 * a turret hands its picture and that id to a wreck.
 */
#include "battle/level/boss/obj_miniboss_turret.h"

#include <array>
#include <vector>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_mini_boss.h"
#include "battle/level/enemies/enemy_rules.h"
#include "battle/ships/drops/obj_drops.h"
#include "battle/ships/obj_ship_base.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"

namespace {

constexpr const char* kShipFamily = "obj_ship_base";
constexpr int kRed = rt::make_color(255, 0, 0);
constexpr int kAutopilotFire = 3; // the auto-fire setting that also steers the ship
// The blink counter wraps at a multiple of the blink period, so its rhythm never breaks.
constexpr int kBlinkWrap = obj_miniboss_turret::kBlinkEvery * 4096;

} // namespace

const char* miniboss_turret_sprite(int column) {
    constexpr std::array<const char*, kMiniBossTurrets> sprites = {
        "spr_last_guy_left_gun", "spr_last_guy_middle_gun", "spr_last_guy_right_gun"};
    // A column outside the three falls back to 1, the middle gun, so the array is never read out
    // of range.
    return sprites[static_cast<std::size_t>(column >= 0 && column < kMiniBossTurrets ? column : 1)];
}

void obj_miniboss_turret::on_create(rt::Context& c) {
    obj_enemy_base::on_create(c);
    image_index = kTurretFrame;
    image_speed = 0;
    pre_fire = 0;
    pre_fire_blink = 0;
    drifts = 0;
    // The enemy set-up must run before this, as it gives the value multiplied here: 50 hit points
    // become 1000. The text is then made again from the new value.
    _hp *= kHitPointsMultiple;
    _hp_string = getNumberString(_hp);
}

void obj_miniboss_turret::on_step(rt::Context& c) {
    obj_enemy_base::on_step(c);
    // The enemy step may have ended this turret, so nothing below runs for one that is gone.
    if (!alive()) return;
    x_drift = 0;
    y_drift = 0;
    pre_fire_blink = (pre_fire_blink + 1) % kBlinkWrap;
    auto* boss = c.world.find_as<obj_mini_boss>(my_boss);
    if (boss && boss->next_turret() == id()) pre_fire = 1;
    depth = pre_fire == 1 ? kWarningDepth : kRestDepth;
    // Only a running flash is copied. A turret that is not flashing therefore leaves alone a flash
    // another turret has passed on.
    if (boss && _flash_ticks > 0) boss->_flash_ticks = _flash_ticks;
}

void obj_miniboss_turret::on_draw(rt::Context& c) {
    if (sprite_index == rt::kNone) return;
    const bool flash = pre_fire == 1 && pre_fire_blink % kBlinkEvery == 0;
    const int tint = flash_is_red(_flash_ticks) ? kRed : rt::c_white;
    c.draw.sprite_ext(sprite_index, flash ? kFiringFrame : image_index, x, draw_y(), 1, 1, 0, tint,
                      image_alpha);
}

void obj_miniboss_turret::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op == kFireOp) fire(c);
}

void obj_miniboss_turret::fire(rt::Context& c) {
    pre_fire = 0;
    // The ships are moved before the shot is made, so those that dodge have had their lane
    // operation by the time it exists.
    dodge(c);
    fire_boss_shot(c, x, y, 0);
}

void obj_miniboss_turret::dodge(rt::Context& c) {
    std::vector<obj_ship_base*> in_lane;
    c.world.for_each(kShipFamily, [&](rt::Instance& i) {
        auto* ship = dynamic_cast<obj_ship_base*>(&i);
        // The match is exact: a ship between two lanes, even slightly off this turret's x, is not
        // asked to dodge.
        if (!ship || ship->x != x) return;
        if (ship->is_auto == 1 || getPlayerStat(c, "a_f", ship->_owner) == kAutopilotFire)
            in_lane.push_back(ship);
    });
    // The moves run after the walk over the ships has ended. A ship in the leftmost lane goes
    // right and any other goes left, so one in the centre ends up on the left and one on the right
    // in the centre.
    for (obj_ship_base* ship : in_lane) {
        const bool leftmost = ship->x == ship->left_lane;
        c.world.call(ship->id(), leftmost ? ship_ops::kLaneRight : ship_ops::kLaneLeft, this);
    }
}

void obj_miniboss_turret::on_destroy(rt::Context& c) {
    end_cross_attack(c);
    if (c.world.find_as<obj_mini_boss>(my_boss)) {
        auto* wreck = c.world.create<obj_dead_miniboss_turret>(x, y);
        wreck->my_boss = my_boss;
        wreck->sprite_index = sprite_index;
        wreck->target_y = target_y;
    }
    c.world.create<obj_gold_new>(x, y)->gold_val = gold_val;
    reset_drones_and_share_kill(c);
}

// --- wreck -------------------------------------------------------------------------------------------

void obj_dead_miniboss_turret::on_create(rt::Context&) {
    image_index = obj_miniboss_turret::kWreckFrame;
    image_speed = 0;
}

void obj_dead_miniboss_turret::on_step(rt::Context& c) {
    // The mini boss takes its wrecks along when it goes; one left without it goes on its own.
    if (!c.world.find_as<obj_mini_boss>(my_boss)) c.world.destroy(this);
}

void obj_dead_miniboss_turret::on_draw(rt::Context& c) {
    if (sprite_index == rt::kNone) return;
    c.draw.sprite(sprite_index, obj_miniboss_turret::kWreckFrame, x, y);
}
