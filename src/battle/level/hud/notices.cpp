/*
 * Draws two kinds of short notice over play and lets each destroy itself when its timer runs out.
 * Both share one window sprite, whose frame tells the kinds apart, and one text style. The two
 * show functions make a notice and hand it back, or null when none was made.
 */
#include "battle/level/hud/notices.h"

#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr std::string_view kNoticeWindow = "spr_notice_window";
constexpr double kMargin = 15;

void draw_notice_window(rt::Context& c, int frame, double x1, double y1, double x2, double y2) {
    draw_sprite_rectangle(c, c.assets.sprite(kNoticeWindow), frame, x1, y1, x2, y2, kMargin, kMargin, kMargin,
                          kMargin);
}

void notice_text(rt::Context& c, double x, double y, const std::string& text) {
    // The whole style is set for each text, so nothing drawn earlier shows through in a notice.
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    draw_text_outline_ext(c, x, y, text, 2, rt::c_black, 20, kNoticeWrap);
}

} // namespace

void obj_player_joined_alert::on_create(rt::Context&) {
    set_timer(0, kNoticeSteps);
}

void obj_player_joined_alert::on_timer(rt::Context& c, int timer) {
    if (timer == 0) c.world.destroy(this);
}

// A partner who just joined gets one line; otherwise a heading and the name stand 20 apart.
void obj_player_joined_alert::on_draw(rt::Context& c) {
    draw_notice_window(c, kFrame, x, y, x + 256, y + 64);
    if (joined == 1) {
        notice_text(c, x + 8, y + 8, player_name + " joined!");
        return;
    }
    notice_text(c, x + 8, y + 8, "Playing with: ");
    notice_text(c, x + 8, y + 28, player_name);
}

void obj_quick_alert::on_create(rt::Context&) {
    set_timer(0, kNoticeSteps);
}

void obj_quick_alert::on_timer(rt::Context& c, int timer) {
    if (timer == 0) c.world.destroy(this);
}

void obj_quick_alert::on_draw(rt::Context& c) {
    // Here alert_color picks the window's frame, such as kFailure, and is not a drawing colour.
    draw_notice_window(c, alert_color, x, y, x + width, y + height);
    notice_text(c, x + 8, y + 8, alert_text);
}

obj_quick_alert* show_quick_notice(rt::Context& c, const std::string& text, int color) {
    return dynamic_cast<obj_quick_alert*>(show_quick_alert(c, text, color));
}

obj_player_joined_alert* show_joined_notice(rt::Context& c, const std::string& name, bool joined) {
    // Half the window's width of 256 is taken off to centre it; on_create reads neither field, so
    // both can be filled in afterwards.
    auto* notice = c.world.create<obj_player_joined_alert>(ui::view_width(c) / 2 - 128, 128);
    if (!notice) return nullptr;
    notice->player_name = name;
    notice->joined = joined ? 1 : 0;
    return notice;
}
