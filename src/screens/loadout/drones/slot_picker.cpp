/*
 * Puts a picked item into a slot strip, either in the slot whose detail is open or in the first
 * free one.
 */
#include "screens/loadout/drones/slot_picker.h"

#include <string>

#include "core/state/stat_readers.h"
#include "screens/loadout/drones/drone_rules.h"

namespace drones {

int pick_into_strip(rt::Context& c, SlotPicker& strip, double id) {
    if (strip.active_slot >= 0) {
        strip.set_candidate(strip.active_slot, id);
        return strip.active_slot;
    }
    for (int j = 0; j < kSlots; ++j) {
        const std::string n = std::to_string(j);
        const double type = getPlayerStat(c, std::string(strip.type_stat()) + n, "self");
        const double level = getPlayerStat(c, std::string(strip.level_stat()) + n, "self");
        // Free slots are judged from the stats, not from the panel's arrays, which may hold a
        // candidate. The active slot and its candidate are set before the detail opens, since the
        // detail shows them.
        if (type < 1 && level > 0) {
            strip.active_slot = j;
            strip.set_candidate(j, id);
            strip.open_detail(c);
            return j;
        }
    }
    strip.all_zazz_time = kPickShakeSteps;
    return -1;
}

} // namespace drones
