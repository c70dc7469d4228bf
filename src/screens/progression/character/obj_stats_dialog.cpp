/*
 * Turns the pilot's raw stats into readable bonus lines and shows them in a plain dialog. Opening
 * the dialog composes the whole text once and stores it as the body, and drawing only prints that
 * string, so a stat that changes meanwhile shows up at the next opening. The raw values come in
 * different forms, such as multipliers, totals that include the equipped arms, and values that
 * shrink as the bonus grows, and each line converts its own.
 */
#include "screens/progression/character/obj_stats_dialog.h"

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/progression/character/character_stats.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr int kArmsCritChanceCol = 3, kArmsCritMultipleCol = 4;
constexpr int kDialogDepth = -160; // in front of the battle's beams

double self_stat(rt::Context& c, const char* key) {
    return getPlayerStat(c, key, "self");
}

// A cell of the equipped arms' row; 0 for arms the table does not hold.
double arms_base(rt::Context& c, int col) {
    // The stat arrives as a double, so it must be a whole number in range before it can be a row.
    // The range is tested first because casting an oversized double is undefined, and the negated
    // form also catches NaN. Row 0 is skipped: arms type 2 reads row 3.
    const double a_type = self_stat(c, "a_type");
    if (!(a_type >= 0 && a_type < 1e6) || a_type != static_cast<double>(static_cast<long long>(a_type)))
        return 0;
    const auto row = static_cast<long long>(a_type) + 1;
    const std::string& cell = c.g->arms_data.at(row, col);
    return base::is_number(cell) ? base::to_number(cell) : 0;
}

// A multiplier as a rounded percentage over the neutral 1: 1.25 gives 25, and 1 gives 0.
std::string boost(rt::Context& c, const char* key) {
    return getNumberString(character::rounded((self_stat(c, key) - 1) * 100));
}

} // namespace

std::string scr_getStatsString(rt::Context& c) {
    using character::shown_number;
    // Three conversions recur here. Multipliers lose their 1, so a g_x of 1.2 reads 20%. The
    // critical stats lose the arms' own share, so a c_ch of 12 with arms giving 5 reads +7%.
    // Reductions are taken from a fixed start, so a b_tr of 3 reads 5 - 3 = 2 taps.
    const std::string lines[] = {
        "Prestige Count: " + shown_number(c.g->prestige_count),
        "Gold Bonus: " + shown_number((self_stat(c, "g_x") - 1) * 100) + "%",
        "Crit Chance Bonus: +" + shown_number(self_stat(c, "c_ch") - arms_base(c, kArmsCritChanceCol)) + "%",
        "Arms Damage Bonus: +" + boost(c, "ad_x") + " %",
        "Barrage Chance Bonus: +" + shown_number(self_stat(c, "m_ch")) + "%",
        "Missle Damage Bonus: +" + boost(c, "md_x") + " %", // verbatim
        "Drone Damage Bonus: +" + boost(c, "dd_x") + "%",
        "*Fuel Bonus: +" + shown_number(self_stat(c, "f_b")),
        "*Crit Multiple Bonus: X " + shown_number(self_stat(c, "c_mp") - arms_base(c, kArmsCritMultipleCol)),
        "*Boss Fire Rate Reduction : " + shown_number(self_stat(c, "b_si") / 30) + " seconds", // verbatim
        "*Boss Fire Speed Reduction : " + shown_number(10 - self_stat(c, "b_ss")),             // verbatim
        "*Barrage Missiles Bonus: +" + shown_number(self_stat(c, "mc_mp")),
        "*Gold Powerup Chance: " + shown_number(self_stat(c, "g_pch")) + "%",
        "*Beam Charge Reduction: -" + shown_number(5 - self_stat(c, "b_tr")) + " taps",
        "* Found on rare items Only", // verbatim
    };
    std::string out;
    // The break goes before each line but the first, so the text does not end in an empty line.
    for (const std::string& l : lines)
        out += (out.empty() ? "" : "\n") + l;
    return out;
}

obj_stats_dialog* open_stats_dialog(rt::Context& c) {
    auto* d = c.world.create<obj_stats_dialog>(16, 160);
    if (!d) return nullptr;
    d->width = ui::view_width(c) - 32;
    d->height = 480;
    d->depth = kDialogDepth;
    d->title_string = "Item Stats";
    d->body_string = scr_getStatsString(c);
    d->draw_things = 0;
    return d;
}

// Replaces the base's buttons without calling it, which leaves the corner close as the only one
// built here.
void obj_stats_dialog::build_buttons(rt::Context& c) {
    build_corner_close(c, x + width - 32, y - 2);
}

void obj_stats_dialog::on_draw(rt::Context& c) {
    // Resets the alpha first, so a fade left over from an earlier draw does not carry into this
    // window.
    c.draw.set_alpha(1);
    draw_sprite_rectangle(c, c.assets.sprite(ui::kDialogWindow), 0, x, y, x + width, y + height, 38, 38, 38,
                          38);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top});
    draw_text_outline(c, x + width / 2, y + 24, title_string, 2, rt::c_black);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    c.draw.text_ext(x + 24, y + 72, body_string, {.wrap_width = ui::view_width(c) - 48});
}
