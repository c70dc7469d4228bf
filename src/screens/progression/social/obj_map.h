// The SPACE screen's planet map: the band of levels it shows, the games' markers over it, and the boss
// award markers and wait notices that stand on it.
//
// The map follows its screen as the screen slides. Its mode says what a tap on a marker may do: only in
// normal mode does a tap ask the server about a game. Its timer 0 puts up the award markers of its view
// with the "Radar Scan in Progress" notice; operation 1 takes the award markers down, operation 3 takes
// the view of its screen and scans again. Removing the map removes its award markers and notices too.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

// What a tap on a marker may do.
inline constexpr int map_mode_normal = 0;      // a tap asks about the game
inline constexpr int map_mode_init = 1;        // waiting for the first list of the view
inline constexpr int map_mode_status_init = 2; // a game's data was asked for
inline constexpr int map_mode_status = 3;      // a game window is open

// The band of levels shown, held by the screen and copied into the map.
struct MapViewFields {
    std::string current_view = "0";
    virtual ~MapViewFields() = default;
};

class obj_map : public rt::Instance, public MapViewFields {
public:
    static constexpr const char* kTypeName = "obj_map";
    static constexpr int kDepth = -46;
    static constexpr int kRemoveAwardsOp = 1;
    static constexpr int kTakeViewOp = 3;
    static constexpr int kColumns = 12;
    // Where the map stands on its screen.
    static constexpr double kLeft = 51, kTop = 83;

    int map_mode = map_mode_init;
    // The marker columns still free; refilled with every column once it runs empty.
    std::vector<int> map_locations;
    rt::InstanceId active_item = 0; // the marker whose game data was asked for last (0 none)

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    // The column of a new marker, drawn uniformly from the free ones with the local generator.
    int take_column(rt::Context& c);

private:
    void place_awards(rt::Context& c);
};

// The height of the map picture, which the marker heights scale with.
[[nodiscard]] double map_picture_height(rt::Context& c);
// The map's width on a view: the view less its margins.
[[nodiscard]] double map_width(rt::Context& c);
// The map on the screen, or null.
[[nodiscard]] obj_map* the_map(rt::Context& c);
// The view the map shows a level in: "0" to 99, "1" to 259, "2" to 419, "3" from 420.
[[nodiscard]] std::string view_for_level(int level);
