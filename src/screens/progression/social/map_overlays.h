// What stands over the planet map besides the games: the boss award markers, the wait notice, and the
// explosion a vanished game leaves.
//
// The award markers and the notice keep their distance to the map and follow it (they may be made while
// the screen still slides), and go with it. An explosion goes at the end of its animation, or at once
// when the SPACE screen is gone.
#pragma once

#include "runtime/instance.h"

class obj_map_award : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_map_award";
    static constexpr int kDepth = -48;

    // What the boss pays; 0 hides that row (stardust always shows).
    double award_prestige = 0, award_premium = 0, award_crystal = 0, award_core = 0, grand_prestige = 0;
    double offset_x = 0, offset_y = 0; // from the map's position

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

class obj_space_wait_dialog : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_space_wait_dialog";
    static constexpr int kDepth = -50;
    static constexpr int kScanning = 0;   // a list is awaited
    static constexpr int kRetrieving = 1; // a game's data is awaited

    int mode = kScanning;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    [[nodiscard]] const char* text() const;
};

class obj_map_explosion : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_map_explosion";
    static constexpr int kDepth = -49;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_animation_end(rt::Context& c) override;
};

// Builds the award markers of a view over the map at (map_x, map_y).
void place_map_awards(rt::Context& c, const std::string& view, double map_x, double map_y);
// Shows the wait notice in that mode over the map.
void show_map_notice(rt::Context& c, int mode);
// Removes every wait notice.
void remove_map_notices(rt::Context& c);
