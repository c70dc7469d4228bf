// The critical roll of a shot.
//
// Criticals are decided when a ship fires, not when its shots land: the ship's critical chance in percent
// becomes a critical level (0 none, 1, 2, ...) that the ship keeps and every bullet or beam segment of the
// volley copies. Every whole hundred of the chance is one certain level; what is left is tried once
// against a whole number drawn from 0 to 100 inclusive (101 values, so a chance of 99.5 is already a
// certain critical). The draw is local: what reaches the partners is the outcome, never the draw.
#pragma once

#include <string_view>

#include "base/random.h"

// The level is never larger than this, however large the chance the server sends: beyond some billion
// percent the game would only multiply damage by a number nobody can read.
inline constexpr int kMaxCriticalLevel = 1'000'000'000;

// The critical level of a chance, given the draw (a whole number from 0 to 100). A chance of 0 or less is
// level 0; 100 is exactly 1; 150 is 1, or 2 when the draw is below 50; 250 is 2, or 3 below 50.
[[nodiscard]] int critical_level(double chance, long long draw);

// The same with the draw taken from the local generator: exactly one draw, whatever the chance.
[[nodiscard]] int roll_critical(double chance, base::Random& random);

// A critical level sent by the server as text (a partner's shot): whole numbers only, cut toward zero;
// a negative level or junk text is a normal shot.
[[nodiscard]] int critical_level_of_text(std::string_view text);
