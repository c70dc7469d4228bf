/*
 * Passes the contact to hit before destroying the munition, so hit still works on a live instance.
 */
#include "battle/ships/munitions/obj_shot_base.h"

void obj_shot_base::on_contact(rt::Context& c, rt::Instance& other) {
    hit(c, other);
    c.world.destroy(this);
}
