/*
 * Shows the details of a game or fighter chosen on the map and sends the player's request to join
 * it. bhv_gmdata and open_fighter_window each create a window, fill in its fields and only then
 * send it kBuildOp, because building reads those fields to make the buttons. Button presses come
 * back through on_operation as action texts, which handle_action turns into closing or a server
 * message. The fighter window reuses the base window's building, closing and frame, and replaces
 * its picture and its request.
 */
#include "screens/progression/social/map_windows.h"
#include "screens/progression/social/close_cross.h"

#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "battle/level/hud/quick_alert_fields.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "screens/progression/social/map_overlays.h"
#include "screens/progression/social/obj_map.h"
#include "screens/progression/social/obj_map_item.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/drawing.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kAvatar = "spr_avatar";
constexpr const char* kMask = "spr_avatar_mask";
constexpr const char* kHat = "spr_avatar_hat";
constexpr const char* kFighterBody = "spr_fighter_body";
constexpr double kPortrait = 64;
constexpr double kWindowLeftOfCentre = 128, kWindowBelowMap = 160;

// A missing field and one that is no number both give -1, the value the drawing code takes as
// nothing to draw.
int whole(const std::vector<std::string>& f, std::size_t i) {
    if (i >= f.size()) return -1;
    return static_cast<int>(base::to_whole_number(f[i]).value_or(-1));
}

bool fighter_type_known(int type) {
    return type >= 1 && type <= 6;
}

void draw_name_plate(rt::Context& c, double left, double top, double w, const std::string& name) {
    draw_sprite_rectangle(c, c.assets.sprite(ui::kNamePlate), 0, left, top, left + w, top + 34, 18, 18, 18,
                          18);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle});
    c.draw.text(left + w / 2, top + 17, name);
    c.draw.reset_state();
}

// The frame reaches 6 units past the 64-unit portrait on each side, 76 in all, so its border lies
// around the picture.
void draw_portrait_frame(rt::Context& c, double left, double top) {
    draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, left - 6, top - 6, left + kPortrait + 6,
                          top + kPortrait + 6, 15, 15, 15, 15);
}

void draw_avatar(rt::Context& c, double left, double top, int avatar, int mask, int hat) {
    draw_portrait_frame(c, left, top);
    // The order matters: the mask goes over the avatar and the hat over both. A negative frame
    // leaves its layer out.
    if (avatar >= 0) c.draw.sprite(c.assets.sprite(kAvatar), avatar, left, top);
    if (mask >= 0) c.draw.sprite(c.assets.sprite(kMask), mask, left, top);
    if (hat >= 0) c.draw.sprite(c.assets.sprite(kHat), hat, left, top);
}

void draw_body(rt::Context& c, double left, double top, int frame) {
    draw_portrait_frame(c, left, top);
    if (frame < 0) return;
    c.draw.sprite_ext(c.assets.sprite(kFighterBody), frame, left + kPortrait / 2, top + kPortrait / 2, 0.55,
                      0.55, 0, rt::c_white, 1);
}

// Looks up the fighter's picture frame in column 1 of the row numbered like its type. An unknown
// type, a table too short for it or an unreadable cell gives -1, which leaves the frame empty.
int body_frame(rt::Context& c, int type) {
    if (!fighter_type_known(type)) return -1;
    const base::Table& t = c.g->fighter_data;
    if (static_cast<std::size_t>(type) >= t.rows()) return -1;
    return static_cast<int>(base::to_whole_number(t.at(type, 1)).value_or(-1));
}

// Column 0 of the same row holds the name; a type outside 1 to 6 or past the table's end gives an
// empty text.
std::string fighter_name(rt::Context& c, int type) {
    const base::Table& t = c.g->fighter_data;
    if (!fighter_type_known(type) || static_cast<std::size_t>(type) >= t.rows()) return "";
    return t.at(type, 0);
}

double window_top(rt::Context& c) {
    const obj_map* map = the_map(c);
    return (map ? map->y : 0) + kWindowBelowMap;
}

} // namespace

// Takes a level index counted from 0, so 0 gives " I" and 4 gives " V". The leading space lets the
// result be appended straight to a name; an index outside 0 to 8 adds nothing.
std::string fighter_numeral(int level) {
    static const char* const kNumerals[] = {" I", " II", " III", " IV", " V", " VI", " VII", " IIX", " IX"};
    if (level < 0 || level > 8) return "";
    return kNumerals[level];
}

void obj_map_window::on_create(rt::Context&) {
    depth = kDepth;
}

// The buttons are instances of their own, so the window has to take them along or they would stay
// on the screen without it.
void obj_map_window::on_destroy(rt::Context& c) {
    c.world.destroy(c.world.find(close_button));
    c.world.destroy(c.world.find(join_button));
}

void obj_map_window::on_step(rt::Context& c) {
    if (!the_map(c)) c.world.destroy(this);
}

void obj_map_window::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildOp)
        build(c);
    else if (op == rt::kActionOp)
        handle_action(c, caller_text(caller, "action"));
}

void obj_map_window::build(rt::Context& c) {
    close_button = make_close_cross(c, *this, x + width - 6, y + 6, kDepth - 1);
    // joinable chooses the button: 1 joins a player's game, 2 calls a fighter, and any other value
    // leaves only the cross.
    if (joinable != 1 && joinable != 2) return;
    const double w = joinable == 1 ? 160 : 200;
    // The x is worked back from the right edge, so both button widths end 12 units inside the
    // window.
    if (auto* b = ui::make_button(c, {.x = x + width - w - 12,
                                      .y = y + height - 60,
                                      .width = w,
                                      .height = 48,
                                      .the_object = id(),
                                      .action = joinable == 1 ? "join" : "join_auto",
                                      .label = joinable == 1 ? "Join Game" : "Call Fighter",
                                      .depth = kDepth - 1}))
        join_button = b->id();
}

void obj_map_window::handle_action(rt::Context& c, const std::string& action) {
    if (action == "close") {
        // Puts back the mode that bhv_gmdata changed when it opened the window.
        if (obj_map* map = the_map(c)) map->map_mode = map_mode_normal;
        c.world.destroy(this);
        return;
    }
    // The game may have left the map while the window was open. Without a live marker the press
    // does nothing and the window stays.
    if (action != "join" || !c.world.find_as<obj_map_item>(active_item)) return;
    // The window goes with the screen: its tag and level are kept first.
    const std::string tag = game_tag, level = game_level;
    c.g->join_game_tag = tag;
    c.g->join_game_level = level;
    close_every_menu(c);
    gNetworkInput(c, "sm_join," + tag + "," + level);
    show_quick_alert(c, "Connecting with player, please wait!", kQuickAlertFighter);
}

void obj_map_window::draw_frame(rt::Context& c) {
    draw_sprite_rectangle(c, c.assets.sprite(ui::kDialogWindow), 0, x, y, x + width, y + height, 24, 24, 24,
                          24);
}

void obj_map_window::on_draw(rt::Context& c) {
    draw_frame(c);
    // The plate starts 104 units in, after the margin, portrait and gap, and ends 32 before the
    // right edge. Its top is 15 below the portrait's, which centres the 34-high plate on the
    // 64-high picture.
    const double plate_w = width - 48 - kPortrait - 24;
    draw_avatar(c, x + 24, y + 52, player_1_avatar, player_1_mask, player_1_hat);
    draw_name_plate(c, x + 24 + kPortrait + 16, y + 67, plate_w, player_1_name);
    if (player_2_name.empty()) return;
    // An avatar of -1 marks the second ship as a fighter, and its mask field then holds the
    // fighter type. If that field is missing too, body_frame gives -1 and only the empty frame is
    // drawn.
    if (player_2_avatar == -1)
        draw_body(c, x + 24, y + 148, body_frame(c, player_2_mask));
    else
        draw_avatar(c, x + 24, y + 148, player_2_avatar, player_2_mask, player_2_hat);
    draw_name_plate(c, x + 24 + kPortrait + 16, y + 163, plate_w, player_2_name);
}

void obj_map_fighter_window::build(rt::Context& c) {
    // Every fighter window offers the call: the server answers it with the fighter or a refusal.
    joinable = 2;
    obj_map_window::build(c);
    // The numeral is appended to the stored name, so the build operation must reach a fighter
    // window just once; a second would add it again.
    player_1_name += fighter_numeral(fighter_level);
}

void obj_map_fighter_window::handle_action(rt::Context& c, const std::string& action) {
    // Closing and other actions keep the base window's handling; only the call is answered here.
    // Type 3 at level index 4 sends "sm_getFighter,3,4", and the window stays open while the
    // answer is awaited.
    if (action != "join_auto") {
        obj_map_window::handle_action(c, action);
        return;
    }
    gNetworkInput(c, "sm_getFighter," + std::to_string(fighter_type) + "," + std::to_string(fighter_level));
    show_quick_alert(c, "Connecting with fighter, please wait!", kQuickAlertFighter);
}

void obj_map_fighter_window::on_draw(rt::Context& c) {
    draw_frame(c);
    draw_name_plate(c, x + 24, y + 52, width - 48, player_1_name);
    const double side = 160;
    draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, x + (width - side) / 2, y + 100,
                          x + (width + side) / 2, y + 100 + side, 15, 15, 15, 15);
    // The body is drawn at its full size from the middle of the 160-unit frame, unlike the 0.55
    // scale used beside a player.
    if (fighter_sprite >= 0)
        c.draw.sprite(c.assets.sprite(kFighterBody), fighter_sprite, x + width / 2, y + 100 + side / 2);
}

void open_fighter_window(rt::Context& c, int fighter_type, int level_index) {
    auto* w =
        c.world.create<obj_map_fighter_window>(ui::view_width(c) / 2 - kWindowLeftOfCentre, window_top(c));
    if (!w) return;
    // The height must be set before the build, since the call button is placed 60 units above the
    // window's bottom.
    w->height = obj_map_fighter_window::kFighterHeight;
    w->fighter_type = fighter_type;
    w->fighter_sprite = body_frame(c, fighter_type);
    w->fighter_level = level_index;
    w->level_index = level_index;
    w->player_1_name = fighter_name(c, fighter_type);
    w->joinable = 2;
    w->on_operation(c, obj_map_window::kBuildOp, nullptr);
}

void close_map_windows(rt::Context& c) {
    c.world.destroy_all<obj_map_window>();
}

// Answers a request for one game's data. The fields are joinable, then name, avatar, mask and hat
// of the first player, then the same four for the second; the tag and level come as separate
// arguments. An answer is dropped when the map or the marker it was asked for is gone.
void bhv_gmdata(rt::Context& c, const rt::ScriptArgs& a) {
    obj_map* map = the_map(c);
    if (!map || !c.world.find_as<obj_map_item>(map->active_item)) return;
    const std::vector<std::string> f = base::string_split("@", a[0], true);
    // Six fields reach as far as the second player's name, the last one indexed directly. The
    // three after it go through whole(), which tolerates their absence.
    if (f.size() < 6) {
        c.log("game data with fewer than six fields was ignored");
        return;
    }
    remove_map_notices(c);
    map->map_mode = map_mode_status;
    auto* w =
        c.world.create<obj_map_window>(ui::view_width(c) / 2 - kWindowLeftOfCentre, map->y + kWindowBelowMap);
    if (!w) return;
    w->joinable = f[0] == "1" ? 1 : 0;
    w->active_item = map->active_item;
    w->game_tag = std::string(a[1]);
    w->game_level = std::string(a[2]);
    w->player_1_name = f[1];
    w->player_1_avatar = whole(f, 2);
    w->player_1_mask = whole(f, 3);
    w->player_1_hat = whole(f, 4);
    // "x" stands for no second player: the name stays empty, and on_draw stops after the first.
    if (f[5] != "x") {
        w->player_2_name = f[5];
        w->player_2_avatar = whole(f, 6);
        w->player_2_mask = whole(f, 7);
        w->player_2_hat = whole(f, 8);
    }
    w->on_operation(c, obj_map_window::kBuildOp, nullptr);
}

// A failed join closes the map windows; the arguments are not read.
void bhv_jfail(rt::Context& c, const rt::ScriptArgs&) {
    close_map_windows(c);
}

// Adds both window types and the two server commands, whose handlers create or close those
// windows.
void register_map_windows(rt::Context& c) {
    c.types.define<obj_map_window>();
    c.types.define<obj_map_fighter_window>();
    const rt::ScriptEntry commands[] = {TB_SCRIPT(bhv_gmdata), TB_SCRIPT(bhv_jfail)};
    c.scripts.add(commands);
}
