// The local game server's fighter hangar, for the hangar scene: eight slots with their fuel, missions
// and harvest amounts, and five cargo records, answered as the game's server answers them.
//
// Slot 2 starts on a gold harvest that has already run out, so an open FIGHTER screen asks for its result
// ("sm_getFR") until the answer ("bhv_fRes") comes; the slot is idle from then on. "sm_startHarvest"
// starts an hour's harvest, "sm_rf" sends the slot's fighter into the level ("bhv_lf") and "sm_fleave"
// brings it home.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class Hangar {
public:
    Hangar();
    // The answer to a hangar request; nullopt for any other message. `notes` gets a line for the log.
    [[nodiscard]] std::optional<std::string>
    answer(std::string_view name, const std::vector<std::string_view>& f, std::vector<std::string>& notes);
    // The slot records as "bhv_fData" carries them.
    [[nodiscard]] std::string slot_records() const;

private:
    struct Slot {
        std::string fuel = "3", code = "0";
        long long ms = 0;
        long long amount = 0;
        int type = 0; // 0: no fighter
    };
    std::array<Slot, 8> slots_;
};

// The stats of a hangar player: a fighter computer, slots 0 to 6 open, fighters in slots 0 to 3.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> hangar_stats();

} // namespace localserver
