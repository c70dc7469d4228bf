/*
 * Turns four stats into a count text, a badge frame and a text width, and draws them in four
 * cells. Refreshing writes these fields and drawing reads them, both through `kind`, so one loop
 * serves the four sets of fields.
 */
#include "battle/level/hud/obj_powerup_display.h"

#include <cmath>

#include "battle/level/hud/hud_rules.h"
#include "core/rules/number_format.h"
#include "core/state/stat_readers.h"
#include "ui/ui_look.h"

// The pointers lead into this display's own fields and are valid as long as it lives. An index
// outside 0 to 2 gets the fighter fields.
obj_powerup_display::Kind obj_powerup_display::kind(int k) {
    switch (k) {
    case 0:
        return {&arms_string, &arms_thirds, &arms_width};
    case 1:
        return {&missile_string, &missile_thirds, &missile_width};
    case 2:
        return {&drone_string, &drone_thirds, &drone_width};
    default:
        return {&fighter_string, &fighter_thirds, &fighter_width};
    }
}

void obj_powerup_display::refresh(rt::Context& c) {
    for (int k = 0; k < 4; ++k) {
        const double v = getPlayerStat(c, kStats[static_cast<std::size_t>(k)], "self");
        // The count is written before it is measured, as the width must fit the new text. A value
        // of 3.5 shows 3, and its fraction goes to the badge; a value that is not finite shows 0.
        const Kind out = kind(k);
        *out.count = getNumberString(std::isfinite(v) ? std::floor(v) : 0);
        *out.frame = hud_fraction_frame(v);
        *out.width = hud_text_width(c, ui::kSmallNumberFont, *out.count);
    }
}

void obj_powerup_display::on_draw(rt::Context& c) {
    const double view_w = ui::view_width(c);
    const rt::SpriteId icons = picture(c, "spr_hud_powerups");
    const rt::SpriteId badge = picture(c, "spr_fraction_badge");
    for (int k = 0; k < 4; ++k) {
        const double left = powerup_cell_left(view_w, k);
        const Kind shown = kind(k);
        c.draw.sprite_ext(icons, k, left + 32, y, 0.66, 0.66, 0, rt::c_white, 1);
        draw_hud_text(c, ui::kSmallNumberFont, left + 52, y, *shown.count, 4);
        // The badge follows the text: a width of 18 puts it at left + 70, or at left + 74 in the
        // last cell.
        const double badge_x = left + 52 + *shown.width + (k == 3 ? 4 : 0);
        c.draw.sprite(badge, *shown.frame, badge_x, y - 2);
    }
}
