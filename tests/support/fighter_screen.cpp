/*
 * Reuses the DRONE screen's rig to drive the FIGHTER screen: the stats go to the base class, and
 * the menu is created directly and stepped until its panels can be looked up and pressed.
 */
#include "support/fighter_screen.h"

#include "screens/loadout/fighters/obj_nufighter_menu.h"
#include "screens/loadout/fighters/obj_nufighter_panel.h"

namespace test {

std::vector<std::pair<std::string, std::string>>
hangar_stats(const std::vector<std::pair<std::string, std::string>>& more) {
    std::vector<std::pair<std::string, std::string>> stats{
        {"f_cmp", "0"}, {"f_type3", "2"}, {"f_type6", "1"}};
    // The loop gives `f_flvl0` to `f_flvl6` the value "1" and `f_flvl7` "0".
    for (int j = 0; j < 8; ++j)
        stats.emplace_back("f_flvl" + std::to_string(j), j <= 6 ? "1" : "0");
    // Added last, so a key repeated in `more` comes after its default.
    stats.insert(stats.end(), more.begin(), more.end());
    return stats;
}

FighterScreenRig::FighterScreenRig(const std::vector<std::pair<std::string, std::string>>& stats)
    : DroneScreenRig(stats) {}

obj_nufighter_menu* FighterScreenRig::open_fighters() {
    auto* menu = c().world.create<obj_nufighter_menu>(0, obj_menu::kOpeningY);
    step(12);
    return menu;
}

obj_nufighter_panel* FighterScreenRig::fighter_slots() {
    return c().world.first_as<obj_nufighter_panel>();
}

// Moves the fake clock without running a step.
void FighterScreenRig::advance(std::int64_t ms) {
    w.n.t().platform().clock.advance(ms);
}

// `j` must be an index into the strip's buttons; without a panel nothing is pressed.
bool FighterScreenRig::open_slot(int j) {
    obj_nufighter_panel* p = fighter_slots();
    return p && press(p->strip.buttons[static_cast<std::size_t>(j)]);
}

} // namespace test
