// A running game on the planet map: its level, its ships' skins or its fighter, and whether it can be
// joined.
//
// A marker stands at its column and at the height of its game's level, and only ever climbs towards a new
// height, 1 unit a step. A marker the latest list no longer holds leaves an explosion and goes. A tap in
// the map's normal mode asks the server about a player's game, or opens a fighter's window at once.
#pragma once

#include <string>
#include <string_view>

#include "runtime/instance.h"

class obj_map_item : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_map_item";
    static constexpr int kDepth = -47;
    static constexpr double kWingmateOffset = 35;

    std::string game_tag;
    std::string game_level; // as received
    double joinable = 0;
    int skin = -1;     // frame of the marker sheet, -1 nothing
    int wingmate = -1; // the second ship's frame, -1 none
    int is_auto = 0;   // 1 for a fighter flying on its own
    int fighter_type = -1;
    int level_index = -1; // the tag's first digit, -1 when it has none
    int current = 1;      // 1 while the latest list holds the game
    double climb_remaining = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_tap(rt::Context& c, double px, double py) override;
};

// The marker sheet's frame for a skin letter, and the fighter type of a fighter letter; each compares the
// whole text, anything outside the table gives -1.
[[nodiscard]] int scr_getSkinFromLetter(std::string_view letter);
[[nodiscard]] int scr_getFighterTypeFromLetter(std::string_view letter);

// Leaves an explosion at the marker's place and removes it.
void explode_marker(rt::Context& c, obj_map_item& marker);
// Removes every marker, each leaving an explosion.
void explode_every_marker(rt::Context& c);
