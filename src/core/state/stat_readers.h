// Reading the player stats and the balance values.
//
// Every rule that needs a damage, a chance, a price, a level or a look reads it here by its short key.
// The owner names whose stats: "self" the local player, "alpha", "beta" or "delta" the player flying as
// that class in the current game ("delta" also the AI fighter). A key the store does not hold, or any
// other owner, reads as 0 or as the empty text.
#pragma once

#include <string>
#include <string_view>

#include "core/state/player_classes.h"
#include "core/state/stat_store.h"
#include "runtime/context.h"

// The store an owner name reads: "self" the own store, a class its class store; null otherwise.
[[nodiscard]] const StatStore* stat_store_for_reading(rt::Context& c, std::string_view owner);

[[nodiscard]] double getPlayerStat(rt::Context& c, std::string_view key, std::string_view owner);
[[nodiscard]] std::string getPlayerString(rt::Context& c, std::string_view key, std::string_view owner);
[[nodiscard]] double getBalanceStat(rt::Context& c, std::string_view key);

// The own value, or the human wingmate's when there is one (`wingmate_class` not "") and it is greater
// (highest) or smaller (lowest). The AI fighter is no human wingmate and never counts.
[[nodiscard]] double getHighestPlayerStat(rt::Context& c, std::string_view key);
[[nodiscard]] double getLowestPlayerStat(rt::Context& c, std::string_view key);
