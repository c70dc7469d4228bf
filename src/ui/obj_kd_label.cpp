#include "ui/obj_kd_label.h"

#include "runtime/context.h"
#include "ui/ui_look.h"

void obj_kd_label::on_create(rt::Context& c) {
    // A starting font, which the creator can replace afterwards.
    font = c.assets.font(ui::kButtonFont);
}

void obj_kd_label::on_draw(rt::Context& c) {
    c.draw.set_text_style(
        {.font = font, .color = color, .halign = rt::HAlign::Left, .valign = rt::VAlign::Top, .alpha = 1});
    rt::TextBlockOptions opt;
    opt.separation = 24;
    opt.wrap_width = width;
    c.draw.text_ext(x, y, text, opt);
}
