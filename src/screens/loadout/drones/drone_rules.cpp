/*
 * These functions work out table rows, strip offsets, grid cells and display texts from their
 * arguments alone; the only stored data is two constant computer records. The figure lines go
 * through row_named first, so a type with no row yields no lines and no cell is read for it.
 * drag_step and clamp_scroll work as a pair: the first may step past a limit, the second brings
 * the offset back.
 */
#include "screens/loadout/drones/drone_rules.h"

#include <cmath>

#include "base/number.h"
#include "base/whole.h"

namespace drones {

std::optional<long long> row_named(const base::Table& table, double value) {
    // NaN, infinities and fractions drop out before the conversion, so 2.5 names no row.
    if (!std::isfinite(value) || value != std::trunc(value)) return std::nullopt;
    const long long row = base::to_whole(value);
    if (row < 1 || static_cast<std::size_t>(row) >= table.rows()) return std::nullopt;
    return row;
}

double clamp_scroll(double scroll_x) {
    if (scroll_x < kScrollMin) return kScrollMin;
    if (scroll_x > 0) return 0;
    return scroll_x;
}

DragStep drag_step(double scroll_x, double d) {
    // A drag from -600 by 10 is applied and gives -610, which clamping makes -604. From there a
    // further d of 5 is refused, while -10 gives -594.
    const bool blocked = (scroll_x <= kScrollMin && d >= 0) || (scroll_x >= 0 && d <= 0);
    if (blocked) return {false, scroll_x};
    return {true, scroll_x - d};
}

std::vector<std::string> detail_lines(const base::Table& drone_data, double type, double computer) {
    const std::optional<long long> row = row_named(drone_data, type);
    if (!row) return {};
    auto cell = [&](int col) { return base::to_number(drone_data.at(*row, col)); };
    // Delays are in steps, 30 to a second: delay 60 with cut 3 at computer level 4 reads 2 and
    // then 1.6 seconds.
    const double delay = cell(kDelay), cut = cell(kDelayCut), shots = cell(kShots), gain = cell(kShotsGain);
    std::vector<std::string> lines = {
        "Shot Delay: " + base::format_number(delay / 30) + "sec(" +
            base::format_number((delay - computer * cut) / 30) + ")sec",
        "Delay Reduce Per Lvl: -" + base::format_number(cut / 30) + "sec",
        "Shots: " + base::format_number(shots + computer * gain),
        "Shot Gain Per Lvl: +" + drone_data.at(*row, kShotsGain),
    };
    const std::string& rarity = drone_data.at(*row, kRarity);
    if (rarity == "C") lines.emplace_back("Rarity: Common");
    if (rarity == "U") lines.emplace_back("Rarity: Uncommon");
    if (rarity == "R") lines.emplace_back("Rarity: Rare");
    return lines;
}

int inventory_entry_at(double rx, double ry, double panel_width, double panel_height, int length) {
    if (rx < 0 || ry < 0 || rx >= panel_width || ry >= panel_height) return -1;
    if (rx < kGridLeft || ry < kGridTop) return -1;
    const auto column = static_cast<long long>(std::floor((rx - kGridLeft) / kCell));
    const auto row = static_cast<long long>(std::floor((ry - kGridTop) / kCell));
    // Without this, a tap right of the sixth cell would count as the next row's first. A point 120
    // right and 100 down is column 2, row 1, entry 8.
    if (column >= kGridColumns) return -1;
    const long long entry = row * kGridColumns + column;
    return entry < length ? static_cast<int>(entry) : -1;
}

std::string quantity_text(int quantity) {
    return quantity > 9 ? std::to_string(quantity) : "x" + std::to_string(quantity);
}

const Computer& computer_of(std::string_view level_stat) {
    static constexpr Computer kDrone{"d_cmp", "d_lvl", "Drone", "obj_nudrone_panel", "obj_nudrone_menu", 18};
    static constexpr Computer kFighter{
        "f_cmp", "f_lvl", "Fighter", "obj_nufighter_panel", "obj_nufighter_menu", 17};
    return level_stat == "f_cmp" ? kFighter : kDrone;
}

std::string fighter_fuel_text(double capacity, int slot, double flvl5, double flvl6, double flvl7) {
    // Each of slots 5 to 7 gets the sum of all three levels, not just its own.
    const double mega = slot >= 5 && slot <= 7 ? flvl5 + flvl6 + flvl7 : 0;
    return base::format_number(capacity + mega);
}

} // namespace drones
