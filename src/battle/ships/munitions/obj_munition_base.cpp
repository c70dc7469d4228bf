/*
 * Supplies the defaults that munitions build on: on_create picks what they touch and hit deals the
 * damage. An override of on_step that skips this one must remove the munition itself.
 */
#include "battle/ships/munitions/obj_munition_base.h"

#include "battle/ships/arms/deal_damage.h"
#include "core/state/globals.h"

void obj_munition_base::on_create(rt::Context& c) {
    image_speed = 0;
    if (const rt::TypeId enemies = c.types.find(kEnemyFamily); enemies != rt::kNoType)
        contact_families = {enemies};
}

void obj_munition_base::on_step(rt::Context& c) {
    if (y < 0 || y > c.g->view_height + kBelowView) c.world.destroy(this);
}

void obj_munition_base::on_contact(rt::Context& c, rt::Instance& other) {
    hit(c, other);
}

void obj_munition_base::hit(rt::Context& c, rt::Instance& enemy) {
    dealDamageXY(c, *this, enemy, "s_dmg", x, y);
}
