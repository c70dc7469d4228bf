// The DRONE screen's rules as pure functions: the strip's offset and its drag, the detail's figure lines,
// the inventory grid's tap geometry and quantity texts, and what a computer panel reads for each computer.
//
// The strip holds eight slots 116 apart and scrolls between 0 and -604 whatever the view width, so slot 7
// stays a few units clipped at the narrowest view and the strip over-scrolls into empty space at the widest.
// A drag step that would push past a limit already reached is not applied, and the strip stays anchored
// until the pointer comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"

namespace drones {

inline constexpr int kSlots = 8;
inline constexpr double kSlotPitch = 116;
inline constexpr double kScrollStart = -30;
inline constexpr double kScrollMin = -604;

// The uninstall price the detail shows, and the powerups the uninstall really asks for.
inline constexpr double kUninstallPriceShown = 4;
inline constexpr double kUninstallPowerupsNeeded = 8;

// Columns of the drone table.
inline constexpr int kName = 0, kDelay = 1, kDelayCut = 2, kShots = 3, kShotsGain = 4, kRarity = 5, kIcon = 8;

// The table row a server value names: a whole number naming a row of the table (the header excluded).
[[nodiscard]] std::optional<long long> row_named(const base::Table& table, double value);

// The offset held between the two limits.
[[nodiscard]] double clamp_scroll(double scroll_x);

// One step of a drag by d (the anchor's x less the pointer's): whether it is applied, and the offset then
// (unclamped, as the strip applies it before clamping).
struct DragStep {
    bool applied = false;
    double scroll_x = 0;
};
[[nodiscard]] DragStep drag_step(double scroll_x, double d);

// A slot's x on the strip, from the panel's left edge.
[[nodiscard]] inline double slot_button_x(double panel_x, int slot, double scroll_x) {
    return panel_x - 2 + kSlotPitch * slot + scroll_x;
}

// The detail's figure lines for a drone type at a computer level: shot delay, its cut, shots, their gain
// and the rarity (none for a letter other than "C", "U" or "R"). Empty for a type with no row.
[[nodiscard]] std::vector<std::string> detail_lines(const base::Table& drone_data, double type,
                                                    double computer);

// The inventory grid: six 50-unit cells a row, from 12 right and 43 below the panel's corner. The entry
// whose cell holds the point (relative to the panel's corner), or -1; only the part inside the panel counts.
inline constexpr int kGridColumns = 6;
inline constexpr double kCell = 50, kGridLeft = 12, kGridTop = 43;
[[nodiscard]] int inventory_entry_at(double rx, double ry, double panel_width, double panel_height,
                                     int length);

// A quantity as the grid writes it: "x" and the number up to 9, the bare number above.
[[nodiscard]] std::string quantity_text(int quantity);

// What a computer panel reads for its computer, chosen by its level stat.
struct Computer {
    std::string_view level_stat;   // "d_cmp" or "f_cmp"
    std::string_view powerup_stat; // "d_lvl" or "f_lvl"
    std::string_view kind;         // "Drone" or "Fighter"
    std::string_view slot_panel;   // "obj_nudrone_panel" or "obj_nufighter_panel"
    std::string_view screen;       // "obj_nudrone_menu" or "obj_nufighter_menu"
    int max_level = 0;             // 18 or 17
};
[[nodiscard]] const Computer& computer_of(std::string_view level_stat);

// The fuel text of a fighter picked into slot s: its fuel capacity, plus the three mega slots' fuel levels
// for slots 5 to 7.
[[nodiscard]] std::string fighter_fuel_text(double capacity, int slot, double flvl5, double flvl6,
                                            double flvl7);

} // namespace drones
