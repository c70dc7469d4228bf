/*
 * Computes node positions, prerequisites, dialog buttons and message strings for the upgrade trees
 * from its arguments alone. Nothing here keeps state or sends anything, so callers may use the
 * functions in any order. Table cells and balances arrive as doubles, and non-finite ones are
 * caught before they become an index or a text.
 */
#include "screens/progression/prestige/upgrade_rules.h"

#include <cmath>

#include "base/number.h"

namespace upgrades {

Place node_place(double view_x, double view_y, double view_width, double grid_x, double grid_y) {
    return {view_x + 128 + 128 * grid_x - 1134 + (view_width + 72 - 768) / 2, view_y + 440 - 128 * grid_y};
}

std::optional<long long> prerequisite_of(double cell, long long node, long long count, bool& bad) {
    bad = false;
    if (!std::isfinite(cell) || cell < 1) return std::nullopt;
    const double row = std::floor(cell);
    // The header is row 0, so the last valid row equals `count`. Node 4 is row 5: a cell of 5 on
    // it is bad, while 2.7 floors to row 2 and gives node 1.
    if (row > static_cast<double>(count) || row == static_cast<double>(node + 1)) {
        bad = true;
        return std::nullopt;
    }
    return static_cast<long long>(row) - 1;
}

std::string remaining_text(double balance, double total) {
    const double left = std::floor(balance - total);
    return base::format_number(std::isfinite(left) ? left : 0);
}

bool is_ship_icon(std::string_view icon) {
    return icon == "0" || icon == "1" || icon == "2" || icon == "3";
}

DialogButtons prestige_dialog_buttons(int status, double stardust_price, double gem_price,
                                      std::string_view icon) {
    DialogButtons b;
    // Status 1 returns with every button off, whatever the prices.
    if (status == 1) return b;
    b.unbuy = status == 2;
    if (gem_price > 0) {
        b.gem = true;
        b.gold_ship = is_ship_icon(icon);
    }
    b.stardust = stardust_price > 0;
    return b;
}

bool class_replaces_look(double ship_class) {
    return ship_class == 1 || ship_class == 2 || ship_class == 3 || ship_class == 4;
}

std::string pick_message(std::string_view letter, std::string_view card) {
    return "sm_prpt," + std::string(letter) + std::string(card);
}

std::string prestige_message(bool to_one) {
    return to_one ? "sm_cNPUg,zero" : "sm_cNPUg,normal";
}

std::string premium_purchase_message(std::string_view card) {
    return "sm_bpti,g," + std::string(card);
}

} // namespace upgrades
