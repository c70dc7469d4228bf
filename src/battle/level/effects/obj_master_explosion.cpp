#include "battle/level/effects/obj_master_explosion.h"

#include "runtime/context.h"

void obj_master_explosion::on_step(rt::Context& c) {
    c.world.destroy(this);
}
