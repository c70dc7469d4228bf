// The parent of everything a player flies: the ships (and their descendants) and the drones.
//
// Drops collide with any member of this family, so the few fields they read live here: whether the
// catcher is a drone, whether its owner plays in generous mode, and the fly-in count (nothing is picked
// up while a ship is still dropping into place). Every ship and drone runs this set-up first. The firing
// fields (owner, critical level, destroyed, automatic) ride on `ShotCarrier`, which the guns read.
#pragma once

#include "core/state/ship_fields.h"
#include "runtime/context.h"
#include "runtime/instance.h"

class player_base : public rt::Instance, public GenerousModeShip, public ShotCarrier {
public:
    static constexpr const char* kTypeName = "player_base";

    int is_drone = 0;       // a drone sets 1
    double flyin_ticks = 0; // fly-in steps left; counted down to -1

    void on_create(rt::Context& c) override;

protected:
    // The set-up every ship and drone runs first.
    void player_base_setup();
};
