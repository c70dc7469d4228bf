// The store's pictures and fonts by their names in the data tables, and the price text of a slot.
//
// The sheets are indexed by the frame column of the gems, items and boosts tables; a frame outside a
// sheet draws nothing (see `store_frame_drawable`).
#pragma once

#include <string>
#include <string_view>

#include "runtime/context.h"

namespace store_look {

inline constexpr std::string_view kGemSheet = "spr_store_gems";          // 6 frames
inline constexpr std::string_view kPackSheet = "spr_store_packs";        // 12 frames
inline constexpr std::string_view kBoostIcons = "spr_store_boosts";      // 6 frames
inline constexpr std::string_view kStarterPack = "spr_store_starter";    // the starter-pack picture
inline constexpr std::string_view kBuyButton = "spr_store_buy";          // 100 x 36
inline constexpr std::string_view kShowroom = "spr_store_showroom";      // 5 frames
inline constexpr std::string_view kAdPictures = "spr_ads_loot";          // 3 frames
inline constexpr std::string_view kPowerupPictures = "spr_ads_powerups"; // 4 frames
inline constexpr std::string_view kRemoveAdsButton = "spr_ads_remove";
inline constexpr std::string_view kPreviewButton = "spr_ads_preview";
// Reused from the HUD.
inline constexpr std::string_view kGemsIcon = "spr_hud_gems";
inline constexpr std::string_view kShieldBitIcon = "spr_shield_bit_large";
inline constexpr std::string_view kMegadustIcon = "spr_hud_megadust";
// Reused from the store row's frame set.
inline constexpr std::string_view kRowWindow = "spr_store_row_window";
inline constexpr std::string_view kPictureFrame = "spr_store_picture_frame";
inline constexpr std::string_view kTitlePlate = "spr_store_title_plate";

inline constexpr std::string_view kPriceFont = "fnt_price";
inline constexpr std::string_view kMediumFont = "fnt_medium";
inline constexpr std::string_view kTextFont = "fnt_text_small";
inline constexpr std::string_view kTitleFont = "fnt_menu";

// The shown price of a price slot given as table text; "" for a slot outside `costs` or not a number.
[[nodiscard]] std::string price_text(rt::Context& c, std::string_view slot);
// Whether the frame lies inside the sheet (frames outside it are not drawn, rather than wrapped).
[[nodiscard]] bool store_frame_drawable(rt::Context& c, rt::SpriteId sheet, double frame);
// A sheet's frame stretched into a box, or nothing for a frame outside the sheet.
void draw_store_frame(rt::Context& c, std::string_view sheet, double frame, double x, double y, double w,
                      double h);

} // namespace store_look
