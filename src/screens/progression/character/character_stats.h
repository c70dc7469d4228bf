// What the character screen writes as text: the sixteen lines of its Stats panel, the numbers in them
// and the test for a player who has not chosen a display name yet.
//
// A boost stat is a multiplier (1.15 is 15 % more), shown as its gain in per cent. The doubles of those
// sums land a hair off the decimal the player expects ((1.15 - 1) x 100 is 14.999999999999991), so
// every shown value is rounded to 1e-9 before it is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/context.h"

namespace character {

// The groups of the Stats panel, in drawing order, and how many lines each holds.
struct StatGroup {
    std::string_view heading;
    int lines;
};
inline constexpr StatGroup kStatGroups[] = {{"DAMAGE", 8}, {"ECONOMY", 4}, {"DEFENSE", 4}};

// A computed value rounded to 1e-9 (NaN and the infinities give 0), before any form writes it.
[[nodiscard]] double rounded(double value);

// A shown number: rounded to 1e-9, then whole without a fraction, otherwise with two decimals.
[[nodiscard]] std::string shown_number(double value);

// The sixteen lines, each its label followed directly by its value, read from the own stats.
[[nodiscard]] std::vector<std::string> stat_lines(rt::Context& c);

// True while the name still is the one the server gives a new player: it begins with "newplayer",
// exactly and case-sensitively.
[[nodiscard]] bool is_unchosen_name(std::string_view name);

} // namespace character
