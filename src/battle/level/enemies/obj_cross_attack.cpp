/*
 * Ends the overlay in the first step that no longer finds its enemy.
 */
#include "battle/level/enemies/obj_cross_attack.h"

#include "runtime/context.h"

void obj_cross_attack::on_step(rt::Context& c) {
    if (c.world.find(my_enemy) == nullptr) c.world.destroy(this);
}
