// The pictures and fonts of the upgrade screens, by name in the sprite and font tables.
#pragma once

#include <string_view>

namespace upgrade_look {

inline constexpr std::string_view kPrestigeFrames = "spr_prestige_node";    // 3 frames, 64 x 64
inline constexpr std::string_view kPremiumFrames = "spr_premium_node";      // 3 frames, 64 x 64
inline constexpr std::string_view kPrestigeIcons = "spr_prestige_icons";    // 27 frames, 30 x 30
inline constexpr std::string_view kPremiumIcons = "spr_premium_icons";      // 24 frames, 54 x 54
inline constexpr std::string_view kTopBar = "spr_upgrade_top_bar";          // the screens' top strip
inline constexpr std::string_view kIconBox = "spr_upgrade_icon_box";        // the dialog's picture box
inline constexpr std::string_view kOrDivider = "spr_upgrade_or";            // between the two prices
inline constexpr std::string_view kGoldShipIcon = "spr_gold_ship_icon";     // "Gold Ship"
inline constexpr std::string_view kGetGemsIcon = "spr_get_gems_icon";       // "Get Gems"
inline constexpr std::string_view kChooserPictures = "spr_upgrade_chooser"; // 0 prestige, 1 premium
inline constexpr std::string_view kStardustIcon = "spr_hud_stardust";
inline constexpr std::string_view kGemIcon = "spr_hud_gems";
inline constexpr std::string_view kLabelFont = "fnt_text_smallest";

inline constexpr int kScreenColor = 0x231C22; // behind the tree, as dark as its canvas

} // namespace upgrade_look
