/*
 * Keeps a shadow under its drone, looking the drone up by id each step instead of holding a
 * pointer.
 */
#include "battle/ships/drones/obj_drone_shadow.h"

#include "battle/ships/drones/drone_rules.h"
#include "battle/ships/drones/obj_drone.h"

void obj_drone_shadow::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kSprite);
    image_speed = 0;
}

void obj_drone_shadow::on_step(rt::Context& c) {
    const auto* drone = c.world.find_as<obj_drone>(our_drone);
    if (!drone) {
        c.world.destroy(this);
        return;
    }
    // The drone's x leaves out its drift, so it is added here.
    x = drone->x + drone->x_drift;
    y = drone->y + drone_rules::kShadowBelow;
    image_xscale = drone->draw_scale();
    image_yscale = drone->draw_scale();
}
