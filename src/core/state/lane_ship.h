// The lane fields every ship carries, for the server's lane commands.
//
// The partners' lane moves arrive as "l", "c" and "r" commands; the dispatcher compares a ship's x with
// its own lane positions and glides it. Ship classes inherit these fields next to their runtime base, so
// the dispatcher needs nothing else of a ship.
#pragma once

#include "runtime/types.h"

class LaneShip {
public:
    virtual ~LaneShip() = default;
    double ship_center = 0;
    double left_lane = 0;
    double right_lane = 0;
    double distance_remaining = 0;
    rt::InstanceId _arms_pkg = 0; // the arms package that fires for the ship
};
