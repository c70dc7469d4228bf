// The hangar clock: the one reference time that the eight fighter slots' harvest times are counted
// from, and the countdown text the slot panel shows.
//
// A slot's time is the milliseconds its harvest had left when the reference was set, so every reader
// (the slot panel, the bar's harvest badge) and every writer goes through these functions. A writer that
// moves the reference while other slots keep their times rebases them first, so a running harvest never
// jumps when another slot is updated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/context.h"

struct Globals;

namespace hangar {

inline constexpr int kSlots = 8;

// Codes "0" (no mission) and "7" (flying in the level) have no clock running.
[[nodiscard]] bool mission_running(std::string_view code);

// Milliseconds left of slot j's harvest at `now_ms`.
[[nodiscard]] double remaining_ms(const Globals& g, int slot, std::int64_t now_ms);
[[nodiscard]] double remaining_ms(rt::Context& c, int slot);

// A running harvest has run out once its remaining time is below 0 (not at 0).
[[nodiscard]] bool ran_out(rt::Context& c, int slot);

// Takes the elapsed time off every running slot, then sets the reference to now.
void rebase(rt::Context& c);

// A slot named by the server, when it is a whole number from 0 to 7.
[[nodiscard]] std::optional<int> slot_of(std::string_view text);

// Hours and minutes by floor and seconds rounded (a half second rounds up), joined by ":" without leading
// zeros: 3725000 "1:2:5", 59600 "0:0:60", -5000 "-1:59:55".
[[nodiscard]] std::string hrs_min_sec(double ms);

} // namespace hangar
