/*
 * Moves a text across the view and shows a pulsing badge that opens a screen. The step handlers
 * change the roll and the scale, and the draw handlers turn them into positions. The badge's
 * ticker inherits the text roll and still runs it, but its own drawing shows no text.
 */
#include "battle/level/hud/tickers.h"

#include <cmath>

#include "core/state/menu_fields.h"
#include "ui/drawing.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

namespace {

constexpr std::string_view kTickerFont = "fnt_ticker";
constexpr const char* kPrestigeScreen = "obj_prestige_menu";

rt::FontId ticker_font(rt::Context& c, rt::FontId chosen) {
    // A font set back to none after creation falls back here, for measuring as well as for
    // drawing.
    return chosen != rt::kNone ? chosen : c.assets.font(kTickerFont);
}

} // namespace

void obj_text_ticker::on_create(rt::Context& c) {
    msg_font = c.assets.font(kTickerFont);
    _x_roll = c.room().width - x;
}

void obj_text_ticker::on_step(rt::Context& c) {
    // The font is set before measuring so that the width matches the drawn text.
    c.draw.set_font(ticker_font(c, msg_font));
    // The roll is an offset from x. With x = 16 and a text 200 wide it restarts below -216, when
    // the text's right end has passed 0; in a view 480 wide it restarts at 464, which draws at
    // 480.
    if (_x_roll < -(c.draw.text_width(msg_text) + x))
        _x_roll = ui::view_width(c) - x;
    else
        _x_roll -= kRollSpeed;
}

void obj_text_ticker::on_draw(rt::Context& c) {
    c.draw.set_text_style({.font = ticker_font(c, msg_font),
                           .color = msg_color,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    draw_text_outline(c, x + _x_roll, y + 32, msg_text, 4, rt::c_black);
    c.draw.set_text_style({.color = rt::c_white, .valign = rt::VAlign::Top});
}

void obj_prestige_ticker::on_step(rt::Context& c) {
    obj_text_ticker::on_step(c);
    // The sine advances one radian a step, so a pulse takes about 6.3 steps and the scale stays
    // within 1/12 of 1.
    pres_scale = 1 + std::sin(cyclic) / 12;
    cyclic += 1;
}

void obj_prestige_ticker::on_draw(rt::Context& c) {
    draw_sprite_rectangle(c, c.assets.sprite(ui::kButtonWindow), 3, x, y, x + kSize, y + kSize, 15, 15, 15,
                          15);
    c.draw.sprite_ext(c.assets.sprite("spr_prestige_button"), 0, ui::view_width(c) - 32, y + 32, pres_scale,
                      pres_scale, 0, rt::c_white, 1);
}

void obj_prestige_ticker::on_global_tap(rt::Context& c, double px, double py) {
    // The handler also gets taps outside the window, so those are dropped first.
    if (!rt::Area{x, y, x + kSize, y + kSize}.contains(px, py)) return;
    // Menus are closed before the new screen is made, so that it is not closed with them.
    close_every_menu(c);
    if (rt::Instance* screen = c.world.create(kPrestigeScreen, 0, 0))
        if (auto* titled = dynamic_cast<MenuTitleFields*>(screen)) titled->menu_title = "Base";
    // The ticker goes even if the screen could not be made. This comes last, after its own fields
    // have been read.
    c.world.destroy(this);
}
