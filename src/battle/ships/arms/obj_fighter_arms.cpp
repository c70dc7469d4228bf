/*
 * Swaps the base gun's fire order for a plain volley and passes every other order on. The
 * inherited `fire_row` asks the two overrides here for each bullet's damage and critical level.
 */
#include "battle/ships/arms/obj_fighter_arms.h"

#include "battle/ships/arms/gun_rules.h"
#include "battle/ships/munitions/obj_shot.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_readers.h"

void obj_fighter_arms::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kFireOp) {
        fire_volley(c);
        return;
    }
    obj_arms_universal::on_operation(c, op, caller);
}

// The + 1 lets level 0 deal the full `s_dmg`: with `s_dmg` 10 and `f_lvl` 2, a drone's bullet
// deals 30.
double obj_fighter_arms::munition_damage(rt::Context& c, bool) const {
    const double s_dmg = getPlayerStat(c, "s_dmg", _owner);
    if (drone_arms == 1) return s_dmg * (getPlayerStat(c, "f_lvl", _owner) + 1);
    return (getPlayerStat(c, "s_lvl", _owner) + 1) * s_dmg;
}

// Any non-zero level counts as 1; a carrier that is gone or is no `ShotCarrier` gives 0.
double obj_fighter_arms::ship_critical(rt::Context& c) const {
    const auto* carrier = c.world.find_as<ShotCarrier>(_ship);
    return carrier && carrier->_critical != 0 ? 1 : 0;
}

void obj_fighter_arms::fire_volley(rt::Context& c) {
    if (shots_lvl < 1) return; // an unarmed fighter
    for (obj_shot* shot : fire_row<obj_shot>(c, y, kShotSprite, kBulletSpeed)) {
        shot->shot_sprite = shot->sprite_index;
        shot->image_index = fighter_sprite;
    }
}
