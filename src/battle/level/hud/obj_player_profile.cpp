/*
 * Shows a player as up to three sprites stacked at one point. The maker sets the owner, and the
 * refresh timer then copies that owner's stats into frame numbers, which drawing uses without
 * reading the stats again.
 */
#include "battle/level/hud/obj_player_profile.h"

#include <cmath>

#include "base/number.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "ui/ui_look.h"

double badge_look(const std::string& text) {
    // Text that is no number never reaches the conversion, and an infinite or NaN result also
    // becomes -1, so drawing gets a finite frame.
    if (!base::is_number(text)) return -1;
    const double v = base::to_number(text);
    return std::isfinite(v) ? v : -1;
}

obj_player_profile* make_wingmate_badge(rt::Context& c, const std::string& owner) {
    auto* badge = c.world.create<obj_player_profile>(ui::view_width(c) - 80, c.g->view_height - 130);
    if (!badge) return nullptr;
    badge->owner = owner;
    badge->image_index = getPlayerStat(c, "avr", owner);
    badge->player_name = getPlayerString(c, "userName", owner);
    badge->text_align = 2;
    // The global keeps the badge's id, not a pointer to it.
    c.g->wingmate_profile = badge->id();
    return badge;
}

void obj_player_profile::on_create(rt::Context&) {
    // Replaces the family's first wait of 10 steps; the inherited timer handler then goes on every
    // 10.
    set_timer(kRefreshTimer, 1);
}

void obj_player_profile::refresh(rt::Context& c) {
    player_avatar = getPlayerStat(c, "avr", owner);
    image_index = player_avatar;
    avatar_mask = badge_look(getPlayerString(c, "a_msk", owner));
    avatar_hat = badge_look(getPlayerString(c, "a_hat", owner));
}

void obj_player_profile::on_draw(rt::Context& c) {
    c.draw.sprite(picture(c, "spr_avatar"), image_index, x, y);
    // Frame 0 is a real picture, so the test is against -1. The hat comes last and lies over the
    // mask.
    if (avatar_mask > -1) c.draw.sprite(picture(c, "spr_avatar_mask"), avatar_mask, x, y);
    if (avatar_hat > -1) c.draw.sprite(picture(c, "spr_avatar_hat"), avatar_hat, x, y);
}
