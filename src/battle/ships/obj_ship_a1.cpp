/*
 * Chooses the gold picture ahead of the owner's skin, and skips the base drawing, name label
 * included, while destroyed.
 */
#include "battle/ships/obj_ship_a1.h"

#include "battle/ships/ship_lookup_rules.h"

rt::SpriteId obj_ship_a1::own_picture(rt::Context& c) const {
    if (is_gold_ship(stat(c, "shp_cl"))) return c.assets.sprite(kGoldShipSprite);
    return skin_picture(c);
}

void obj_ship_a1::on_draw(rt::Context& c) {
    if (destroyed == 1) return;
    obj_ship_base::on_draw(c);
}
