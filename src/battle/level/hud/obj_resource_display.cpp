/*
 * Formats the player's currencies on the refresh timer and lays them out from both edges of the
 * view. Gold and the late currencies start from the display's x, while stardust and gems are
 * placed back from the right edge by their measured widths. Two helpers, for the late currencies'
 * texts and for a row of icons with texts, also serve the prestige screen's display, so a change
 * to them shows in both places.
 */
#include "battle/level/hud/obj_resource_display.h"

#include "battle/level/hud/hud_rules.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "ui/ui_look.h"

namespace {

// The order must match `late_currency_texts`, since the row pairs icons and texts by index.
constexpr const char* kLateIcons[3] = {"spr_hud_megadust", "spr_hud_crystal", "spr_hud_cores"};

} // namespace

std::array<std::string, 3> late_currency_texts(rt::Context& c) {
    return {getNumberString(getPlayerStat(c, "c_scr", "self")),
            getNumberString(getPlayerStat(c, "c_cry", "self")),
            getNumberString(getPlayerStat(c, "c_crs", "self"))};
}

// `texts` and `icons` must each hold at least `count` entries; a count of 0 draws nothing.
void draw_currency_row(rt::Context& c, double x, double y_icon, double y_text, const std::string* texts,
                       const char* const* icons, int count) {
    double icon_x = x + 4;
    for (int k = 0; k < count; ++k) {
        c.draw.sprite_ext(c.assets.sprite(icons[k]), 0, icon_x, y_icon, 2, 2, 0, rt::c_white, 1);
        draw_hud_text(c, ui::kSmallNumberFont, icon_x + 34, y_text, texts[k], 4);
        // With x = 8 the first icon is at 12 and its text at 46; a text 20 wide puts the next icon
        // at 64 and its text at 98.
        icon_x += 32 + hud_text_width(c, ui::kSmallNumberFont, texts[k]);
    }
}

void obj_resource_display::refresh(rt::Context& c) {
    prestige_cur_string = hud_thousands_text(getPlayerStat(c, "c_pr", "self"));
    premium_cur_string = hud_thousands_text(getPlayerStat(c, "c_pm", "self"));
    eg_cur_strings = late_currency_texts(c);
    // The test is on the formatted text, so an amount counts once it no longer shows as "0".
    for (const std::string& text : eg_cur_strings)
        if (text != "0") has_eg_cur = 1;
}

void obj_resource_display::on_draw(rt::Context& c) {
    const double view_w = ui::view_width(c);
    const std::string_view font = ui::kSmallNumberFont;
    c.draw.sprite_ext(picture(c, "spr_hud_gold"), 0, x + 4, y + 6, 2.0 / 3, 2.0 / 3, 0, rt::c_white, 1);
    draw_hud_text(c, font, x + 34, y + 27, c.g->gold_string, 4);
    if (has_eg_cur == 1) draw_currency_row(c, x, y + 40, y + 62, eg_cur_strings.data(), kLateIcons, 3);

    // The 16 is the gap to the right edge: in a view 480 wide, a text 40 wide gives 56, so it
    // starts at 424, ends at 464 and has its icon at 392.
    const double p = hud_text_width(c, font, prestige_cur_string) + 16;
    const double g = hud_text_width(c, font, premium_cur_string) + 16;
    c.draw.sprite_ext(picture(c, "spr_hud_stardust"), 0, view_w - 32 - p, y + 38, 2.0 / 3, 2.0 / 3, 0,
                      rt::c_white, 1);
    draw_hud_text(c, font, view_w - p, y + 54, prestige_cur_string, 4);
    c.draw.sprite_ext(picture(c, "spr_hud_gems"), 0, view_w - 32 - g, y + 6, 2.0 / 3, 2.0 / 3, 0, rt::c_white,
                      1);
    draw_hud_text(c, font, view_w - g, y + 22, premium_cur_string, 4);
}
