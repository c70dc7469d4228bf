/*
 * Keeps harvest countdowns as stored milliseconds plus one shared reference time, so nothing has
 * to be decremented while time passes. Readers subtract the time elapsed since the reference;
 * rebase folds that elapsed time into the running slots before it moves the reference.
 */
#include "screens/loadout/fighters/hangar_clock.h"

#include <cmath>

#include "base/number.h"
#include "core/state/globals.h"

namespace hangar {

bool mission_running(std::string_view code) {
    return code != "0" && code != "7";
}

double remaining_ms(const Globals& g, int slot, std::int64_t now_ms) {
    if (slot < 0 || slot >= kSlots) return 0;
    // With 60000 stored and a reference 15000 ms in the past, 45000 remain. The result goes
    // negative once the time is over.
    return g.fighter_mission_time[static_cast<std::size_t>(slot)] -
           (static_cast<double>(now_ms) - g.fighter_mission_timer);
}

double remaining_ms(rt::Context& c, int slot) {
    return remaining_ms(*c.g, slot, c.clock().now_ms());
}

bool ran_out(rt::Context& c, int slot) {
    if (slot < 0 || slot >= kSlots) return false;
    // An idle slot holding 0 would drop below 0 as soon as the clock moves on, so slots without a
    // running clock are ruled out first.
    if (!mission_running(c.g->fighter_mission_strings[static_cast<std::size_t>(slot)])) return false;
    return remaining_ms(c, slot) < 0;
}

void rebase(rt::Context& c) {
    Globals& g = *c.g;
    const double now = static_cast<double>(c.clock().now_ms());
    const double elapsed = now - g.fighter_mission_timer;
    for (std::size_t j = 0; j < g.fighter_mission_time.size(); ++j)
        if (mission_running(g.fighter_mission_strings[j])) g.fighter_mission_time[j] -= elapsed;
    g.fighter_mission_timer = now;
}

std::optional<int> slot_of(std::string_view text) {
    const std::optional<long long> whole = base::to_whole_number(text);
    if (!whole || *whole < 0 || *whole >= kSlots) return std::nullopt;
    return static_cast<int>(*whole);
}

std::string hrs_min_sec(double ms) {
    if (!std::isfinite(ms)) return "0:0:0";
    const double hours = std::floor(ms / 3600000);
    // For 3725000, one hour leaves 125000, two minutes leave 5000, and that gives 5 seconds.
    const double minutes = std::floor((ms - hours * 3600000) / 60000);
    const double seconds = std::round((ms - hours * 3600000 - minutes * 60000) / 1000);
    return base::format_number(hours) + ":" + base::format_number(minutes) + ":" +
           base::format_number(seconds);
}

} // namespace hangar
