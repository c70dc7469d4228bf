/*
 * Runs one game's marker on the map: decodes its skin and fighter letters, moves or removes it
 * each step, draws it and answers taps. Its fields are filled in from outside, and the step acts
 * on them: current at 0 ends the marker and takes its game out of the shared map_data table, while
 * climb_remaining lifts it. A tap leads either to a server request, which also changes the map's
 * mode, or straight to a fighter's window.
 */
#include "screens/progression/social/obj_map_item.h"

#include <array>
#include <cctype>
#include <utility>

#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "screens/progression/social/map_overlays.h"
#include "screens/progression/social/map_windows.h"
#include "screens/progression/social/obj_map.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kSheet = "spr_map_item";
constexpr const char* kBadges = "spr_map_badge";
constexpr int kJoinBadge = 0, kOwnBadge = 1;
constexpr double kFrameHalf = 16; // the joinable frame is 32 wide
constexpr int kJoinGreen = rt::make_color(0x3F, 0xF0, 0x8A);
constexpr int kOwnCyan = rt::make_color(0x38, 0xD8, 0xFF);

// The letters that are not digits, with their frames and fighter types.
constexpr std::array<std::pair<char, std::pair<int, int>>, 15> kLetters{{
    {'a', {10, -1}},
    {'b', {11, -1}},
    {'c', {12, -1}},
    {'d', {13, -1}},
    {'e', {14, -1}},
    {'f', {18, 1}},
    {'g', {15, 2}},
    {'h', {16, 3}},
    {'i', {17, 4}},
    {'j', {19, 5}},
    {'k', {20, 6}},
    {'l', {21, -1}},
    {'m', {22, -1}},
    {'n', {23, -1}},
    {'o', {24, -1}},
}};

// Gives frame and fighter type together: "7" gives {7, -1} and "f" gives {18, 1}. Empty or longer
// text and characters outside the table, capitals included, give {-1, -1}.
std::pair<int, int> letter_entry(std::string_view letter) {
    if (letter.size() != 1) return {-1, -1};
    const char l = letter[0];
    if (l >= '0' && l <= '9') return {l - '0', -1};
    for (const auto& [key, entry] : kLetters)
        if (key == l) return entry;
    return {-1, -1};
}

void square(rt::Context& c, double cx, double cy, double half, int color) {
    c.draw.rect_colored(cx - half, cy - half, cx + half, cy + half, true, color, 1);
}

} // namespace

int scr_getSkinFromLetter(std::string_view letter) {
    return letter_entry(letter).first;
}

int scr_getFighterTypeFromLetter(std::string_view letter) {
    return letter_entry(letter).second;
}

// The marker must not be used after this call, which is why on_step returns right behind it.
void explode_marker(rt::Context& c, obj_map_item& marker) {
    c.world.create<obj_map_explosion>(marker.x, marker.y);
    c.world.destroy(&marker);
}

void explode_every_marker(rt::Context& c) {
    c.world.for_each(obj_map_item::kTypeName, [&](rt::Instance& i) {
        if (auto* m = dynamic_cast<obj_map_item*>(&i)) explode_marker(c, *m);
    });
}

void obj_map_item::on_create(rt::Context& c) {
    depth = kDepth;
    sprite_index = c.assets.sprite(kSheet);
    // Keeps the sheet from animating by itself; on_draw picks the frames from skin and wingmate.
    image_speed = 0;
}

void obj_map_item::on_step(rt::Context& c) {
    if (!the_map(c)) {
        c.world.destroy(this);
        return;
    }
    // The cast is needed because isdigit is undefined for negative char values. A tag "3x" gives
    // level_index 3; an empty tag or one that starts with a letter gives -1.
    const bool digit = !game_tag.empty() && std::isdigit(static_cast<unsigned char>(game_tag[0])) != 0;
    level_index = digit ? game_tag[0] - '0' : -1;
    if (current == 0) {
        // The screen resets the table when it closes or changes band, so it may be gone while a
        // marker is still here.
        if (c.g->map_data) c.g->map_data->erase(game_tag);
        explode_marker(c, *this);
        return;
    }
    // Going up lowers y. A remainder that is not whole still costs a full step: 2.5 takes three
    // steps and lifts the marker 3 units.
    if (climb_remaining > 0) {
        y -= 1;
        climb_remaining -= 1;
    }
}

void obj_map_item::on_draw(rt::Context& c) {
    // The fraction is cut off, so 2.7 counts as 2. Values 1 and 2 get one green frame, 3 and 4 a
    // double cyan one, and any other value neither frame nor badge.
    const auto j = static_cast<long long>(joinable);
    const rt::SpriteId badges = c.assets.sprite(kBadges);
    int badge = -1;
    if (j == 1 || j == 2) {
        square(c, x, y, kFrameHalf, kJoinGreen);
        badge = kJoinBadge;
    } else if (j == 3 || j == 4) {
        square(c, x, y, kFrameHalf, kOwnCyan);
        square(c, x, y, kFrameHalf + 3, kOwnCyan);
        badge = kOwnBadge;
    }
    // A negative frame would read as frame 0: nothing is drawn for a letter the sheet lacks.
    if (skin >= 0) c.draw.sprite(sprite_index, skin, x, y);
    if (wingmate >= 0) c.draw.sprite(sprite_index, wingmate, x + kWingmateOffset, y);
    if (badge >= 0) c.draw.sprite(badges, badge, x - kFrameHalf, y + kFrameHalf);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Bottom});
    c.draw.text(x, y - kFrameHalf - 2, game_level);
    c.draw.reset_state();
}

void obj_map_item::on_tap(rt::Context& c, double, double) {
    obj_map* map = the_map(c);
    if (!map || map->map_mode != map_mode_normal) return;
    show_map_notice(c, obj_space_wait_dialog::kRetrieving);
    if (is_auto == 0) {
        // A game tagged "x1" at level "120" sends "sm_status,x1,120"; the level goes back as the
        // text that was received.
        gNetworkInput(c, "sm_status," + game_tag + "," + game_level);
        map->active_item = id();
        // Out of normal mode, the check at the top drops further taps, so active_item keeps naming
        // the marker that was asked about.
        map->map_mode = map_mode_status_init;
        return;
    }
    // A fighter that no window can show (no type, or no level digit) opens nothing.
    if (fighter_type >= 1 && fighter_type <= 6 && level_index >= 0)
        open_fighter_window(c, fighter_type, level_index);
}
