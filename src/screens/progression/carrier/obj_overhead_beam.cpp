/*
 * Moves each beam by the ship's current speed, so the beams stand still whenever the ship does and
 * need no state of their own.
 */
#include "screens/progression/carrier/obj_overhead_beam.h"

#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"

void obj_overhead_beam::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(carrier::kBeamSprite);
    image_speed = 0;
}

void obj_overhead_beam::on_step(rt::Context& c) {
    const auto* controller = c.world.first_as<obj_carrier_landing_controller>();
    if (!controller || !controller->active()) return;
    // At the landing speed of 40 a beam moves down 10 a step.
    if (const obj_landing_ship* ship = controller->landing_ship(c)) y += ship->speed() * kParallax;
}
