// The SHOP's rules as plain functions over plain values: which Bundles rows are listed and in which
// state, where a row's buy area lies, the boost dialog's texts, and the desktop's test purchase.
//
// The buy area's edges are the reverse of the usual half-open box: its left and top edges are outside
// it and its right and bottom edges inside. The Bundles tab lists items rows 1 to 6; while the player
// owns Remove Ads, the Ultimate Pack row ("kd.bx.items.10") sells the Ultimate Upgrade (items row 7)
// in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shop {

inline constexpr std::string_view kUltimatePack = "kd.bx.items.10";
inline constexpr std::string_view kRemoveAds = "kd.bx.items.7";
inline constexpr std::string_view kAutopilotPack = "kd.bx.items.6";
inline constexpr std::string_view kAutoFirePack = "kd.bx.items.5";
inline constexpr int kUltimateUpgradeRow = 7; // items row that stands in for the Ultimate Pack

// Row states: buyable, needs auto-fire first, already owned.
inline constexpr int kBuyable = 0;
inline constexpr int kNeedsAutoFire = 1;
inline constexpr int kOwned = 2;

// Whether the Bundles tab lists the candidate with this product, by the player's `af_b` (Remove Ads:
// 1 bought) and `a_f` (auto-fire: 0 none, 1 and 2 auto-fire, 3 to 5 with autopilot).
[[nodiscard]] bool bundle_listed(std::string_view product, double af_b, double a_f);
// Whether a listed Ultimate Pack row sells the Ultimate Upgrade instead.
[[nodiscard]] bool bundle_substituted(std::string_view product, double af_b);
// The state a Bundles row takes two steps after it is made.
[[nodiscard]] int bundle_state(std::string_view product, double af_b, double a_f);

// Whether a point (dx, dy) from a row's top-left corner lies in the buy area of a row so large.
[[nodiscard]] bool in_buy_area(double width, double height, double dx, double dy);

// The boost dialog's body: the gem price when the Megadust price text is exactly "0", else the scrap.
[[nodiscard]] std::string boost_body(std::string_view gem_price, std::string_view scrap_price,
                                     std::string_view description);
// The Gold Bounty's description in the dialog, given 20 times an enemy's gold at the current level.
[[nodiscard]] std::string gold_bounty_description(std::string_view description, double bounty);

// The desktop's test purchase of a product with the three placeholders; none when a placeholder holds
// "," or "#", which would break the message apart.
[[nodiscard]] std::optional<std::string> test_purchase_message(std::string_view product,
                                                               std::string_view token,
                                                               std::string_view signature,
                                                               std::string_view order);
// Whether the test purchase may go to a server of this type: any but the retail one.
[[nodiscard]] bool test_purchase_allowed(std::string_view server_type);

// The boost request for a boost id.
[[nodiscard]] std::string boost_request_message(std::string_view boost_id);

} // namespace shop
