#include "screens/loadout/arms/obj_weapon_menu.h"

#include "base/number.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "ui/drawing.h"
#include "ui/obj_kd_button.h"
#include "ui/ui_look.h"

namespace {

// The missile screen's highlight pulses towards violet-blue instead of the menus' crimson.
constexpr int kMissilePulse = rt::make_color(0x32, 0x00, 0xBF);
// Frames of the large button window that style "SEE ALL" for each screen.
constexpr int kArmsTreeStyle = 2;
constexpr int kMissileTreeStyle = 4;
// Title plate frames.
constexpr int kArmsPlate = 0;
constexpr int kMissilePlate = 1;

// Where the detail view's figure lines start, and how far apart they are.
constexpr double kLinesLeft = 74;
constexpr double kLinesTop = 278;
constexpr double kLineGap = 32;
constexpr double kWrapGap = 24;
constexpr double kShadowOffset = 2;

} // namespace

void obj_weapon_menu::on_create(rt::Context& c) {
    obj_branching_menu::on_create(c);
    current_arms = equipped(c);
    on_operation(c, kStatsOp, nullptr);
    menu_type = is_arms() ? "arms" : "missile";
    if (auto* b = dynamic_cast<obj_kd_button*>(c.world.find(tree_button)))
        b->draw_style = is_arms() ? kArmsTreeStyle : kMissileTreeStyle;
    if (!is_arms()) or_base = kMissilePulse;
    nameplate_sprite = is_arms() ? kArmsPlate : kMissilePlate;
}

const base::Table& obj_weapon_menu::table(rt::Context& c) const {
    return is_arms() ? c.g->arms_data : c.g->missile_data;
}

double obj_weapon_menu::equipped(rt::Context& c) const {
    return getPlayerStat(c, is_arms() ? "a_type" : "m_type", "self");
}

double obj_weapon_menu::powerup_price(rt::Context& c, double id) const {
    return weapons::powerup_price(table(c), id, equipped(c));
}

double obj_weapon_menu::gem_price(rt::Context& c, double id) const {
    return weapons::gem_price(table(c), id, equipped(c));
}

void obj_weapon_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kStatsOp) {
        work_out_figures(c);
        return;
    }
    obj_branching_menu::on_operation(c, op, caller);
}

void obj_weapon_menu::work_out_figures(rt::Context& c) {
    if (is_arms()) {
        const weapons::ArmsFigures f =
            weapons::arms_figures(c.g->arms_data, current_arms, getPlayerStat(c, "s_lvl", "self"));
        current_damage_string = f.damage;
        current_taps = f.taps;
        current_mult = f.multiplier;
        weapons::scr_unlock_arms(c, weapons::row_of(current_arms) - 1, false);
        return;
    }
    const weapons::MissileFigures f = weapons::missile_figures(
        c.g->missile_data, current_arms, getPlayerStat(c, "m_lvl", "self"), getPlayerStat(c, "m_ch", "self"));
    current_damage_string = f.damage;
    current_seconds = f.seconds;
    current_mult = f.multiplier;
    current_rof = f.rof;
    current_dps_string = f.dps;
    fire_rate_string = f.fire_rate;
    weapons::scr_unlock_missiles(c, weapons::row_of(current_arms) - 1, false);
}

void obj_weapon_menu::on_draw(rt::Context& c) {
    obj_branching_menu::on_draw(c);
    if (menu_mode == 2) draw_figure_lines(c);
}

void obj_weapon_menu::draw_figure_lines(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    const double left = x + kLinesLeft;
    const double top = y + kLinesTop;
    auto line = [&](double at, const std::string& text) {
        draw_text_outline(c, left, at, text, kShadowOffset, rt::c_black);
    };
    if (is_arms()) {
        // The damage text holds two lines of its own, so every line of the block is 32 apart.
        draw_text_outline_ext(c, left, top, "Base Damage: " + current_damage_string, kShadowOffset,
                              rt::c_black, kLineGap, -1);
        line(top + kLineGap * 2, "Taps per Shot: " + base::format_number(current_taps));
        line(top + kLineGap * 3, "Critical Multiplier: " + base::format_number(current_mult) + "x");
        return;
    }
    draw_text_outline_ext(c, left, top, "Base Damage: " + current_damage_string, kShadowOffset, rt::c_black,
                          kWrapGap, width - 128);
    line(top + 64, "Seconds per Missile:" + base::format_number(current_seconds));
    line(top + 96, "Barrage Multiplier: " + base::format_number(current_mult) + "x");
    line(top + 128, "DPS: " + current_dps_string);
    line(top + 160, "Fire Rate: " + fire_rate_string);
}
