// What the bottom menu bar decides from the player's state: which buttons are open and which upgrade
// badges light up.
//
// Kept apart from the bar object so the rules read as the tables they are, and the tests can check
// them without a room. A DRONE or FIGHTER computer level of -1 (none installed) compares with the
// table's header line, whose text reads as 0: then every affordable level lights the badge.
#pragma once

#include <array>
#include <string_view>

#include "base/table.h"
#include "runtime/context.h"

namespace bar {

inline constexpr int kButtons = 6;
enum Button { kArms = 0, kMissile, kDrone, kFighter, kSpace, kShop };

struct ButtonRow {
    std::string_view title;  // the button's uiTextValue and the screen's menu_title
    std::string_view screen; // the type it opens
    std::string_view unlock_name, unlock_level;
    std::string_view notice;       // sprite shown in the locked notice
    std::string_view wide, narrow; // open pictures
};

inline constexpr std::array<ButtonRow, kButtons> kRows{{
    {"ARMS", "obj_arms_menu", "", "", "", "spr_bar_arms_wide", "spr_bar_arms"},
    {"MISSILE", "obj_missile_menu", "Missile Menu", "20", "spr_unlock_missile", "spr_bar_missile_wide",
     "spr_bar_missile"},
    {"DRONE", "obj_nudrone_menu", "Drone Menu", "40", "spr_unlock_drone", "spr_bar_drone_wide",
     "spr_bar_drone"},
    {"FIGHTER", "obj_nufighter_menu", "Fighter Menu", "60", "spr_unlock_fighter", "spr_bar_fighter_wide",
     "spr_bar_fighter"},
    {"SPACE", "obj_social_menu", "Space Menu", "-1", "spr_notice_space", "spr_bar_space_wide",
     "spr_bar_space"},
    {"SHOP", "obj_store_menu", "Shop Menu", "90", "spr_notice_shop", "spr_bar_shop_wide", "spr_bar_shop"},
}};
inline constexpr std::string_view kLockedWide = "spr_bar_locked_wide";
inline constexpr std::string_view kLocked = "spr_bar_locked";

// Whether the button opens its screen, by the own `u_p` and the prestige count.
[[nodiscard]] bool button_open(rt::Context& c, int index);

// The upgrade badges of ARMS, MISSILE, DRONE and FIGHTER.
[[nodiscard]] bool arms_badge(const base::Table& data, double type, double gold, double powerups);
[[nodiscard]] bool cost_badge(const base::Table& costs, double installed, double gold, double powerups,
                              bool last_row_counts);
[[nodiscard]] std::array<bool, 4> upgrade_badges(rt::Context& c);
// A hangar mission has ended and waits to be collected.
[[nodiscard]] bool harvest_badge(rt::Context& c);

// The wide pictures when the button width is nearer 100 than 76.
[[nodiscard]] inline bool wide_pictures(double button_width) {
    return button_width - 76 > 100 - button_width;
}

} // namespace bar
