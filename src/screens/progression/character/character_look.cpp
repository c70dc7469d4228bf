/*
 * Reads the player's looks from the stat store, draws them in framed boxes and handles a press on
 * the auto-fire box. The drawing functions take the looks as arguments, usually the copies filled
 * by read_copies; only the ship's class is read while drawing. The auto-fire picture and its press
 * test use the same size constants, so what is seen and what reacts cover the same area.
 */
#include "screens/progression/character/character_look.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/ships/ship_looks.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace character {

namespace {

constexpr int kBoxDark = rt::make_color(0x14, 0x10, 0x18);
constexpr const char* kAutoFireSheet = "spr_autofire"; // modes 0 to 5

// NaN fails the comparisons and 2.5 fails the floor test, so a value that passes can be cast to an
// array index.
bool is_mode(double mode) {
    return mode >= 0 && mode <= 5 && mode == std::floor(mode);
}

// The mode a press gives; 0 for one a press does not step.
int next_auto_fire(double mode) {
    // Entry i is the mode that follows mode i: 4 gives 5, and 5 goes back to 3.
    constexpr int kNext[] = {0, 2, 1, 4, 5, 3};
    return is_mode(mode) ? kNext[static_cast<int>(mode)] : 0;
}

} // namespace

void CharacterCopies::read_copies(rt::Context& c) {
    player_avatar = getPlayerStat(c, "avr", "self");
    avatar_hat = badge_look(getPlayerString(c, "a_hat", "self"));
    avatar_mask = badge_look(getPlayerString(c, "a_msk", "self"));
    // A base of 10 at level 3 gives 13, the number draw_ship_picture looks up when the class has
    // no picture.
    ship_skin = getPlayerStat(c, "sh_sk", "self") + getPlayerStat(c, "sh_lvl", "self");
    autofire_index = getPlayerStat(c, "a_f", "self");
}

rt::InstanceId add_screen_button(rt::Context& c, rt::InstanceId owner, std::vector<rt::InstanceId>& buttons,
                                 const ScreenButton& b) {
    constexpr int kButtonDepth = -50;
    // The music target is the controller's type, found by its name, so no instance of it is needed
    // here.
    const rt::Target target = b.to_music ? c.types.find(obj_music_controller::kTypeName) : owner;
    auto* made = ui::make_button(c, {.x = b.left,
                                     .y = b.top,
                                     .width = b.width,
                                     .height = b.height,
                                     .the_object = target,
                                     .action = b.action,
                                     .label = b.label,
                                     .icon = b.icon.empty() ? std::nullopt : std::optional(b.icon),
                                     .depth = kButtonDepth});
    if (!made) return 0;
    made->draw_index = b.icon_frame;
    // The owner finds its buttons again through this list, as obj_character_menu does to slide and
    // to destroy them.
    buttons.push_back(made->id());
    return made->id();
}

void draw_framed_box(rt::Context& c, double left, double top, double w, double h) {
    const rt::SpriteId frame = c.assets.sprite(ui::kPictureFrame);
    const int m = window_sprite_margin(c, frame);
    c.draw.rect_colored(left, top, left + w, top + h, false, kBoxDark, 1);
    // The frame reaches 4 units past the box on every side, so pictures later stretched over the
    // full w x h do not cover that outer border.
    draw_sprite_rectangle(c, frame, 0, left - 4, top - 4, left + w + 4, top + h + 4, m, m, m, m);
}

void draw_pilot_picture(rt::Context& c, PilotLooks looks, double left, double top, double size) {
    draw_framed_box(c, left, top, size, size);
    c.draw.sprite_stretched(c.assets.sprite("spr_avatar"), looks.avatar, left, top, size, size);
    // A look of -1 means nothing is worn. The hat is drawn last and so lies over the mask.
    if (looks.mask > -1)
        c.draw.sprite_stretched(c.assets.sprite("spr_avatar_mask"), looks.mask, left, top, size, size);
    if (looks.hat > -1)
        c.draw.sprite_stretched(c.assets.sprite("spr_avatar_hat"), looks.hat, left, top, size, size);
}

void draw_ship_picture(rt::Context& c, double ship_skin, double left, double top, double w, double h) {
    draw_framed_box(c, left, top, w, h);
    const double ship_class = getPlayerStat(c, "shp_cl", "self");
    rt::SpriteId ship = class_ship_look(c, ship_class);
    // The skin is used only when the class gives no picture. isfinite keeps out NaN, which clamp
    // would pass on, and the clamp keeps the value in range, since casting a double too large for
    // the integer type is undefined.
    if (ship == rt::kNone && std::isfinite(ship_skin))
        ship = scr_getShipSkinSprite(c, static_cast<long long>(std::floor(std::clamp(ship_skin, -1.0, 1e6))));
    const rt::SpriteInfo* info = c.assets.sprite_info(ship);
    // Without a usable picture the empty framed box remains; this also keeps a zero size out of
    // the divisions below.
    if (!info || info->width <= 0 || info->height <= 0) return;
    // The picture at its own proportions, as large as the box allows.
    const double scale = std::min((w - 24) / info->width, (h - 24) / info->height);
    const double pw = info->width * scale, ph = info->height * scale;
    c.draw.sprite_stretched(ship, 0, left + (w - pw) / 2, top + (h - ph) / 2, pw, ph);
}

void draw_auto_fire_box(rt::Context& c, double left, double top, double mode) {
    draw_framed_box(c, left, top, kAutoFireWidth, kAutoFireHeight);
    // Frames wrap, so a mode outside the sheet would show another mode's picture: none is drawn.
    if (!is_mode(mode)) return;
    c.draw.sprite_stretched(c.assets.sprite(kAutoFireSheet), mode, left, top, kAutoFireWidth,
                            kAutoFireHeight);
}

bool in_auto_fire_box(double px, double py, double left, double top) {
    return px >= left && px < left + kAutoFireWidth && py >= top && py < top + kAutoFireHeight;
}

void press_auto_fire_box(rt::Context& c, double& shown) {
    const double mode = getPlayerStat(c, "a_f", "self");
    if (mode == 0) {
        const char* opener =
            getPlayerStat(c, "af_b", "self") > 0 ? "open_ultimate_upgrade_offer" : "open_ultimate_pack_offer";
        // An opener that is not registered under this name leaves the press without effect.
        if (rt::Script open = c.g->offer_openers.find(opener)) open(c, {});
        return;
    }
    const int next = next_auto_fire(mode);
    // A stored mode outside 0 to 5, or with a fraction, also comes back as 0: nothing is shown,
    // stored or sent.
    if (next == 0) return;
    shown = next;
    // The store is written without waiting for an answer, so the next press starts from the new
    // mode: two quick presses at 3 send 4 and then 5.
    bhv_sps(c, "a_f", static_cast<double>(next), "setup");
    gNetworkInput(c, "sm_sAF," + std::to_string(next) + "#");
}

} // namespace character
