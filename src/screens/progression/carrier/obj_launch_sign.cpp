/*
 * Draws its board and passes a press on it to the controller, which does the actual return to the
 * bay.
 */
#include "screens/progression/carrier/obj_launch_sign.h"

#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"

void obj_launch_sign::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(carrier::kLaunchSignSprite);
}

void obj_launch_sign::on_global_press(rt::Context& c, double px, double py) {
    // Presses anywhere on the screen arrive here, so those off the board are dropped.
    if (!holds(c, px, py)) return;
    if (auto* controller = c.world.first_as<obj_carrier_landing_controller>())
        controller->back_by_launch_sign(c);
}

void obj_launch_sign::on_draw(rt::Context& c) {
    draw_board(c);
}
