// The rules of the prestige and premium upgrade trees, as pure functions over plain values: where a node
// stands, which prerequisite row a table cell names, when a node is open, when a pick fits the balance,
// which buttons a node dialog offers, the look a confirmed prestige gives the ship, and the byte forms of
// the upgrade messages.
//
// Both tables share their columns. Node k is row k + 1 (row 0 is the header); a premium node's index is its
// id − 500. A prerequisite cell holds the prerequisite's row, 0 for a root; a row outside the table or the
// node's own row makes a root too (the caller traces it). The client checks no pick beyond the balance
// test: the server refuses what it does not accept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace upgrades {

inline constexpr int kName = 0, kId = 1, kCard = 2, kDescription = 3, kGridX = 4, kGridY = 5,
                     kPrerequisite = 6, kStardustPrice = 7, kGemPrice = 8, kIcon = 12;
inline constexpr long long kPremiumIdBase = 500;
// The ship nodes of the prestige tree, lowest tier first; picking one gives tiers 2 to 5.
inline constexpr long long kShipNodes[4] = {0, 5, 15, 27};
inline constexpr double kNodeSize = 64;
inline constexpr int kShakeSteps = 60;

struct Place {
    double x = 0, y = 0;
};
// A node's first place on the plane: column 10 on the middle of a view `view_width` wide, row 0 440 below
// the tree view's top, higher rows higher.
[[nodiscard]] Place node_place(double view_x, double view_y, double view_width, double grid_x, double grid_y);

// The prerequisite's node index named by a prerequisite cell of node `node` in a table of `count` nodes;
// none for a root. `bad` is set when the cell names a row outside the table or the node itself.
[[nodiscard]] std::optional<long long> prerequisite_of(double cell, long long node, long long count,
                                                       bool& bad);

// Open: fixed unlocked at building, or the prerequisite owned or picked now.
[[nodiscard]] constexpr bool is_open(int unlocked, int prerequisite_status) {
    return unlocked == 1 || prerequisite_status != 0;
}

// A pick fits while what is picked in that currency plus its price is within the balance; equal passes.
[[nodiscard]] constexpr bool pick_fits(double picked_total, double price, double balance) {
    return !(picked_total + price > balance);
}

// The balance left after the picks, as the currency display shows it: floor(balance − total), whole.
[[nodiscard]] std::string remaining_text(double balance, double total);

// Which buttons a prestige node dialog offers for a node's status (0, 1 or 2), prices and icon frame text.
struct DialogButtons {
    bool gold_ship = false;
    bool gem = false, stardust = false; // the price rows' buttons
    bool unbuy = false;                 // those buttons read "Unbuy" (status 2) instead of "Buy"
    bool operator==(const DialogButtons&) const = default;
};
[[nodiscard]] DialogButtons prestige_dialog_buttons(int status, double stardust_price, double gem_price,
                                                    std::string_view icon);
// The icon frame texts of the ship nodes: "0" to "3".
[[nodiscard]] bool is_ship_icon(std::string_view icon);

// The tier the highest picked ship node gives (2 to 5), 0 with none picked; `picked(node)` says whether a
// node is picked.
template <class Picked> [[nodiscard]] int picked_ship_tier(Picked&& picked) {
    for (int i = 3; i >= 0; --i)
        if (picked(kShipNodes[i])) return i + 2;
    return 0;
}
// Whether an own `shp_cl` replaces the tier look: exactly 1 to 4.
[[nodiscard]] bool class_replaces_look(double ship_class);

// The messages, without the player class and terminator the sender appends.
[[nodiscard]] std::string pick_message(std::string_view letter, std::string_view card);
[[nodiscard]] std::string prestige_message(bool to_one);
[[nodiscard]] std::string premium_purchase_message(std::string_view card);
inline constexpr std::string_view kOwnedListRequest = "sm_ui,c";

} // namespace upgrades
