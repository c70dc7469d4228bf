/*
 * Draws the strings the display holds as plain white text, setting the text style once for the
 * whole list.
 */
#include "battle/level/hud/obj_debug_display.h"

#include "ui/ui_look.h"

void obj_debug_display::on_draw(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    for (std::size_t i = 0; i < debug_strings.size(); ++i)
        c.draw.text(x, y + 20 * static_cast<double>(i), debug_strings[i]);
}
