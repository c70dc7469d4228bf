// The three player classes the server assigns, in their slot order.
//
// A game has at most one player of each class. Their ships sit in `network_ship` in this order, their
// stats in `playerStats_ds_array`, and a partner's tap "0" to "5" names the class by its remainder of 3.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 3> kPlayerClasses = {"alpha", "beta", "delta"};

// The ship slot of a player class: alpha 0, beta 1, delta 2; -1 for any other text. Asked with every
// partner's tap and every class's stat: the names differ in their first letter, which picks the only
// name to compare, and comparing with a literal needs no call.
[[nodiscard]] inline int player_class_slot(std::string_view player_class) {
    static_assert(kPlayerClasses[0] == "alpha" && kPlayerClasses[1] == "beta" &&
                  kPlayerClasses[2] == "delta");
    if (player_class.empty()) return -1;
    switch (player_class[0]) {
    case 'a':
        return player_class == "alpha" ? 0 : -1;
    case 'b':
        return player_class == "beta" ? 1 : -1;
    case 'd':
        return player_class == "delta" ? 2 : -1;
    default:
        return -1;
    }
}
