/*
 * Draws the sign's board and turns a press accepted by the inherited holds() into the controller's
 * enter_showroom; with no controller in the room the press has no effect.
 */
#include "screens/progression/carrier/obj_ships_sign.h"

#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"

void obj_ships_sign::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(carrier::kShipsSignSprite);
}

void obj_ships_sign::on_global_press(rt::Context& c, double px, double py) {
    if (!holds(c, px, py)) return;
    if (auto* controller = c.world.first_as<obj_carrier_landing_controller>()) controller->enter_showroom(c);
}

void obj_ships_sign::on_draw(rt::Context& c) {
    draw_board(c);
}
