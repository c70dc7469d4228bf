/*
 * Keeps two large currency texts that a timer refreshes, and draws them with one shared font size.
 * The three late currencies take another path: their texts are built anew at each drawing and go
 * through the row helper shared with the level's resource display. `premium_menu` decides in both
 * refreshing and drawing whether anything besides the gems takes part.
 */
#include "battle/level/hud/obj_prestige_resource_display.h"

#include "battle/level/hud/hud_rules.h"
#include "battle/level/hud/obj_display_base.h"
#include "battle/level/hud/obj_resource_display.h"
#include "core/rules/number_format.h"
#include "core/state/stat_readers.h"

namespace {

// The class does not inherit from the HUD family, so it has its own timer number and interval.
constexpr int kRefreshTimer = 0;
constexpr double kRefreshSteps = 10;
constexpr const char* kPremiumScreen = "obj_premium_menu";
constexpr const char* kRowIcons[2] = {"spr_hud_crystal", "spr_hud_cores"};

} // namespace

void obj_prestige_resource_display::on_create(rt::Context&) {
    set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_prestige_resource_display::on_timer(rt::Context& c, int timer) {
    if (timer != kRefreshTimer) return;
    refresh(c);
    // Without a premium screen the timer is not set again, so later refreshes do not overwrite
    // texts written from outside.
    if (c.world.any(kPremiumScreen)) set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_prestige_resource_display::refresh(rt::Context& c) {
    // The size starts at medium, and one amount above 999 makes both texts small: 999 stays
    // medium, 1000 does not. Stardust is skipped when it is not shown, so a hidden amount cannot
    // shrink the gems.
    text_size = 0;
    if (premium_menu == 0) {
        const double stardust = getPlayerStat(c, "c_pr", "self");
        prestige_cur_string = hud_thousands_text(stardust);
        if (stardust > 999) text_size = 1;
    }
    const double gems = getPlayerStat(c, "c_pm", "self");
    premium_cur_string = hud_thousands_text(gems);
    if (gems > 999) text_size = 1;
}

void obj_prestige_resource_display::on_draw(rt::Context& c) {
    const std::string_view font = text_size == 1 ? "fnt_number_small" : "fnt_number_medium";
    if (premium_menu == 0) {
        c.draw.sprite(c.assets.sprite("spr_hud_stardust"), 0, x + 136, y);
        draw_hud_text(c, font, x + 184, y + 32, prestige_cur_string, 4);
    }
    c.draw.sprite(c.assets.sprite("spr_hud_gems"), 0, x + 264, y);
    draw_hud_text(c, font, x + 312, y + 32, premium_cur_string, 4);
    if (premium_menu != 0) return;
    const std::array<std::string, 3> late = late_currency_texts(c);
    // The texts come as Megadust, crystals, cores. The last two form the row, in the order of
    // `kRowIcons`, and Megadust gets its own line below.
    const std::string row[2] = {late[1], late[2]};
    draw_currency_row(c, x, y + 40, y + 62, row, kRowIcons, 2);
    c.draw.sprite_ext(c.assets.sprite("spr_hud_megadust"), 0, x + 4, y + 70, 2, 2, 0, rt::c_white, 1);
    draw_hud_text(c, "fnt_number_small", x + 38, y + 92, late[0], 4);
}
