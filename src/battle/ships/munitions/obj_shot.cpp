/*
 * Draws the bullet unrotated and untinted; a non-zero critical enlarges just the drawn picture.
 */
#include "battle/ships/munitions/obj_shot.h"

void obj_shot::on_draw(rt::Context& c) {
    const double scale = critical != 0 ? kCriticalScale : 1;
    c.draw.sprite_ext(shot_sprite, image_index, x, y, scale, scale, 0, rt::c_white, 1);
}
