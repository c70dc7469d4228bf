/*
 * Sets the class picture after the base creation, so that the picture stands, and skips all base
 * drawing while the ship is destroyed.
 */
#include "battle/ships/class_ship.h"

void ClassShip::on_create(rt::Context& c) {
    obj_ship_base::on_create(c);
    sprite_index = c.assets.sprite(picture_);
}

void ClassShip::on_draw(rt::Context& c) {
    if (destroyed == 1) return;
    obj_ship_base::on_draw(c);
}
