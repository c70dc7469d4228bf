/*
 * Draws and measures text for the HUD displays, which use the width to place icons and badges
 * beside a text.
 */
#include "battle/level/hud/obj_display_base.h"

#include "ui/drawing.h"

void draw_hud_text(rt::Context& c, std::string_view font, double x, double y, std::string_view text,
                   double shadow_offset) {
    c.draw.set_text_style({.font = c.assets.font(font),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    draw_text_outline(c, x, y, text, shadow_offset, rt::c_black);
    c.draw.set_valign(rt::VAlign::Top);
}

double hud_text_width(rt::Context& c, std::string_view font, std::string_view text) {
    // The width is measured in the current font, so the font is set first, and it stays set
    // afterwards.
    c.draw.set_font(c.assets.font(font));
    return c.draw.text_width(text);
}
