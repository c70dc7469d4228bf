#include "screens/loadout/arms/obj_buy_shine.h"

#include "runtime/context.h"

void obj_buy_shine::on_step(rt::Context& c) {
    alpha -= 0.1;
    // Ten tenths taken from 1 leave a trace above 0, so the eleventh step is the first at or below it.
    if (alpha <= 0) c.world.destroy(this);
}

void obj_buy_shine::on_draw(rt::Context& c) {
    c.draw.rect_colored(x, y, x + width, y + height, false, rt::c_white, alpha);
}

void cover_with_shine(rt::Context& c, double x, double y, double width, double height) {
    if (auto* shine = c.world.create<obj_buy_shine>(x, y)) {
        shine->width = width;
        shine->height = height;
    }
}
