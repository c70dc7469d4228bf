#include "battle/level/hud/obj_player_profile.h"

#include <cmath>

#include "base/number.h"
#include "core/state/stat_readers.h"

double badge_look(const std::string& text) {
    if (!base::is_number(text)) return -1;
    const double v = base::to_number(text);
    return std::isfinite(v) ? v : -1;
}

void obj_player_profile::on_create(rt::Context&) {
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
    if (avatar_mask > -1) c.draw.sprite(picture(c, "spr_avatar_mask"), avatar_mask, x, y);
    if (avatar_hat > -1) c.draw.sprite(picture(c, "spr_avatar_hat"), avatar_hat, x, y);
}
