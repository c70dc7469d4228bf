/*
 * Draws the frame from four pieces: the upper two ignore the display's own place, the lower two
 * follow its y.
 */
#include "battle/level/hud/obj_hud.h"

#include "ui/ui_look.h"

void obj_hud::on_draw(rt::Context& c) {
    const double view_w = ui::view_width(c);
    if (draw_top == 1) {
        c.draw.sprite(picture(c, "spr_hud_left"), 0, x, y + 42);
        c.draw.sprite(picture(c, "spr_hud_slider"), 0, view_w, y + 42);
    }
    c.draw.sprite(picture(c, "spr_top_hud_fixed"), 0, 0, 0);
    c.draw.sprite(picture(c, "spr_top_hud_slider"), 0, view_w, 0);
}
