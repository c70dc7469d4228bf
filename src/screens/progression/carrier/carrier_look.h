// The carrier hangar's pictures and fonts, by the names the data tables give them, and the room's
// layout: where the bay, the ship's stop, the bots' walks, the showroom and its signs stand.
//
// The layout (documented in this folder's README) keeps everything the player presses or reads between
// y 5300 and 5950: the shortest camera, at 696 wide, is 896 high around the landed ship (5282 to 6178)
// and the story panel covers its bottom 192. The showroom's content stands where the cameras of every
// width show it after the ships sign's jump (1072 to 1106 right of the bay camera).
#pragma once

#include <string_view>

namespace carrier {

inline constexpr std::string_view kBackdropSprite = "spr_carrier_backdrop";
inline constexpr std::string_view kBayDeckSprite = "spr_carrier_bay_deck";
inline constexpr std::string_view kShowroomFloorSprite = "spr_carrier_showroom_floor";
inline constexpr std::string_view kBeamSprite = "spr_overhead_beam";
inline constexpr std::string_view kBotSprite = "spr_prestige_bot";
inline constexpr std::string_view kShipsSignSprite = "spr_ships_sign";
inline constexpr std::string_view kLaunchSignSprite = "spr_launch_sign";
inline constexpr std::string_view kResourceSignSprite = "spr_resource_sign";
inline constexpr std::string_view kBuySignSprite = "spr_buy_sign";
inline constexpr std::string_view kScrapToggleSprite = "spr_carrier_toggle_scrap";
inline constexpr std::string_view kCrystalToggleSprite = "spr_carrier_toggle_crystal";
inline constexpr std::string_view kCoreToggleSprite = "spr_carrier_toggle_core";
inline constexpr std::string_view kPortraitSprite = "spr_carrier_portraits"; // frames A, B, C
inline constexpr std::string_view kStoryPanelSprite = "spr_carrier_story_panel";
// The room shows at 0.64 of its size at 430 wide: bold faces of 20 and more read there.
inline constexpr std::string_view kStoryFont = "fnt_medium";
inline constexpr std::string_view kSignFont = "fnt_button";
inline constexpr std::string_view kPriceFont = "fnt_price";

// The room.
inline constexpr int kRoomWidth = 2400;
inline constexpr int kRoomHeight = 13600;
inline constexpr double kBayX = 560;         // the landing ship's line
inline constexpr double kStopY = 5730;       // the landing ship stops at the first step at or above it
inline constexpr double kShipStartY = 12535; // 6805 below the stop: 14 brakes, then 14.5 a step
inline constexpr double kBeamGap = 900;      // between overhead beams, along the ship's climb
inline constexpr double kBotY = 5790;        // the bots' deck line
inline constexpr double kBotWalk = 150;      // from their posts to the ship's sides
// The showroom: its middle, seen by every width's camera after the jump.
inline constexpr double kShowroomX = 1648;

} // namespace carrier
