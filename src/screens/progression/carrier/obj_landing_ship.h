// The player's ship in the carrier hangar: it flies up into the bay, stops, takes its refit and
// launches again, always straight up (towards smaller y) at `speed()`.
//
// Its engine frame alternates every step. The developer keys work in every build: Up and Down add 5 to
// or take 5 from its speed, Left and Right lower or raise its sideways speed by 1 a press, applied every
// step apart from the climb, so the climb's speed stays what the landing and the launch make it.
#pragma once

#include "runtime/instance.h"

class obj_landing_ship : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_landing_ship";
    static constexpr double kKeySpeedStep = 5;

    double sideways = 0;

    // Shows a look; one that is no picture (-1) gives the player's basic look.
    void take_look(rt::Context& c, rt::SpriteId look);
    // Climbs at `units` a step (0 stands).
    void climb(double units);

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_key(rt::Context& c, int code) override;
};
