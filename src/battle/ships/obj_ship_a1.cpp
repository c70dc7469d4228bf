#include "battle/ships/obj_ship_a1.h"

void obj_ship_a1::on_draw(rt::Context& c) {
    if (destroyed == 1) return;
    obj_ship_base::on_draw(c);
}
