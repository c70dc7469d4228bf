/*
 * Each helper sets whatever text style, origin or scale it needs and then draws at once, so
 * nothing is kept between calls. The title, icon text and fitted text all measure or place their
 * text with the font that is current at that moment, which is why the style is set before the
 * width is read. draw_fitted_text is the exception: it sets no style and relies on the caller's
 * font, alignment and colour.
 */
#include "screens/loadout/drones/panel_drawing.h"

#include <algorithm>

#include "core/state/globals.h"
#include "screens/loadout/drones/drone_rules.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace drones {

rt::InstanceId make_panel_button(rt::Context& c, rt::InstanceId target, double x, double y, double width,
                                 double height, std::string_view action, std::string_view picture,
                                 int style) {
    auto* b = ui::make_button(c, {.x = x,
                                  .y = y,
                                  .width = width,
                                  .height = height,
                                  .the_object = target,
                                  .action = action,
                                  .label = "",
                                  .picture = picture,
                                  .draw_style = style,
                                  .depth = kPanelButtonDepth});
    return b ? b->id() : -1;
}

void draw_panel_title(rt::Context& c, double panel_x, double panel_y, double panel_width,
                      std::string_view title) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    // The width is measured after the style is set, since it depends on the font. The plate leaves
    // 24 on each side of the text but stays 8 inside each panel edge: in a panel 300 wide, a text
    // of 100 gives 148, and a text of 260 gives 284 instead of 308. Only the plate is capped; the
    // title keeps its size.
    const double plate_w = std::min(panel_width - 16, c.draw.text_width(title) + 48);
    const double cx = panel_x + panel_width / 2;
    draw_sprite_rectangle(c, c.assets.sprite(ui::kNamePlate), 0, cx - plate_w / 2, panel_y + 8,
                          cx + plate_w / 2, panel_y + 44, 12, 12, 12, 12);
    draw_text_outline(c, cx, panel_y + 26, title, 2, rt::c_black);
}

void draw_icon_text(rt::Context& c, const char* sprite, int frame, double x, double y, double scale,
                    std::string_view text, int color) {
    const rt::SpriteId s = c.assets.sprite(sprite);
    double ox = 0, oy = 0;
    // A sprite is drawn around its origin, so the scaled origin is added to make (x, y) the top
    // left corner. Without sprite info the offset stays 0.
    if (const rt::SpriteInfo* info = c.assets.sprite_info(s)) {
        ox = info->origin_x;
        oy = info->origin_y;
    }
    c.draw.sprite_ext(s, frame, x + ox * scale, y + oy * scale, scale, scale, 0, rt::c_white, 1);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = color,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    // Both offsets follow the scale except the fixed gap of 8: at scale 0.5 the text starts 32
    // right of x and 12 below y.
    draw_text_outline(c, x + 48 * scale + 8, y + 24 * scale, text, 2, rt::c_black);
}

void draw_fitted_text(rt::Context& c, double x, double y, std::string_view text, double max_width) {
    const double w = c.draw.text_width(text);
    // Text is only ever shrunk: a width of 200 in a space of 100 gives 0.5, while a width of 80
    // stays at 1.
    const double scale = w > max_width && w > 0 ? max_width / w : 1;
    const int color = c.draw.color();
    c.draw.text_colored(x + 1.5, y + 1.5, text, {.xscale = scale, .yscale = scale}, rt::c_black, 1);
    c.draw.text_colored(x, y, text, {.xscale = scale, .yscale = scale}, color, 1);
}

void draw_drone_icon(rt::Context& c, double type, double x, double y, double size, double alpha) {
    // This check comes before the frame is worked out, so a type without a row never reaches the
    // sprite call. Type 3 uses frame 4.
    if (!row_named(c.g->drone_data, type)) return;
    const double scale = kDroneIconScale * size;
    c.draw.sprite_ext(c.assets.sprite(kDroneIcons), (type - 1) * 2, x, y, scale, scale, 0, rt::c_white,
                      alpha);
}

} // namespace drones
