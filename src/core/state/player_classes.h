// The three player classes the server assigns, in their slot order.
//
// A game has at most one player of each class. Their ships sit in `network_ship` in this order, their
// stats in `playerStats_ds_array`, and a partner's tap "0" to "5" names the class by its remainder of 3.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 3> kPlayerClasses = {"alpha", "beta", "delta"};
