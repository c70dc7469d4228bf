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

double obj_fighter_arms::volley_damage(rt::Context& c) const {
    const double s_dmg = getPlayerStat(c, "s_dmg", _owner);
    if (drone_arms == 1) return s_dmg * (getPlayerStat(c, "f_lvl", _owner) + 1);
    return (getPlayerStat(c, "s_lvl", _owner) + 1) * s_dmg;
}

void obj_fighter_arms::fire_volley(rt::Context& c) {
    if (shots_lvl < 1) return; // an unarmed fighter
    const auto* carrier = c.world.find_as<ShotCarrier>(_ship);
    const double critical = carrier && carrier->_critical != 0 ? 1 : 0;
    const double damage = volley_damage(c);
    const rt::SpriteId sheet = c.assets.sprite(kShotSprite);
    for (const double offset : volley_offsets(shots_lvl)) {
        auto* shot = c.world.create<obj_shot>(x + offset, y);
        if (!shot) continue;
        shot->_owner = _owner;
        shot->critical = critical;
        shot->_damage = damage;
        shot->player_shot = drone_arms == 0 ? 1 : 0;
        shot->sprite_index = sheet;
        shot->shot_sprite = sheet;
        shot->image_index = fighter_sprite;
        shot->set_motion(kFireUp, kBulletSpeed);
    }
}
