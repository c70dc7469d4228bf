/*
 * Draws a stretched window, an icon and a label at fixed offsets, so the label starts at x + 124
 * whatever the icon's width.
 */
#include "ui/obj_kd_image_button.h"

#include "runtime/context.h"
#include "ui/drawing.h"

void obj_kd_image_button::on_draw(rt::Context& c) {
    if (draw_spr != rt::kNone)
        draw_sprite_rectangle(c, draw_spr, draw_style, x, y, x + width, y + height, 15, 15, 15, 15);
    c.draw.sprite_ext(draw_icon, draw_index, x + 30, y + height / 2, 1, 1, 0, rt::c_white, 1);
    // Disabling fades only the label; the window and icon stay opaque.
    c.draw.set_text_style({.font = draw_font,
                           .color = label_color(),
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = enabled == 0 ? 0.5 : 1.0});
    c.draw.text(x + 124, y + height / 2, label);
    c.draw.set_alpha(1);
}
