// Fixtures for the FIGHTER screen's tests: the DRONE screen's rig (a client on the loopback server,
// signed in as "beta", pressing like a player) opening the FIGHTER screen over a set of fighter stats, with
// the fake clock at hand and the hangar's slots filled by the server's own commands.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/drone_screen.h"

class obj_nufighter_menu;
class obj_nufighter_panel;

namespace test {

// A player with a fighter computer, slots 0 to 5 open, a fighter of type 2 in slot 3 and one of type 1 in
// slot 6, plus `more` stats.
[[nodiscard]] std::vector<std::pair<std::string, std::string>>
hangar_stats(const std::vector<std::pair<std::string, std::string>>& more = {});

class FighterScreenRig : public DroneScreenRig {
public:
    explicit FighterScreenRig(const std::vector<std::pair<std::string, std::string>>& stats = hangar_stats());

    // Opens the screen at the bar's height and steps until it has arrived and laid out its panels.
    obj_nufighter_menu* open_fighters();
    [[nodiscard]] obj_nufighter_panel* fighter_slots();
    void advance(std::int64_t ms);
    // Presses slot j's strip button and steps until its detail opens; false without one.
    bool open_slot(int j);
};

} // namespace test
