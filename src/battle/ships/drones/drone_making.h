// Making a ship's drones: one drone for each of the owner's drone slots 0 to 7 that holds a drone type
// (`d_type<j>` above 0), each with its guns and its shadow.
//
// A drone is made on the ship's centre lane at the drone rank and kept in the ship's `my_drone` slot;
// its first frame is twice the type's icon column, and it carries one gun per ten shots of its burst.
// Making adds drones and removes none; remaking first destroys every drone the ship holds.
#pragma once

#include "runtime/context.h"

class obj_ship_base;
class obj_drone;

// A new drone of the ship in drone slot `slot`, made on the ship's centre lane at the drone rank, kept
// in the ship's `my_drone` and flying for the ship's owner; its look and guns are the caller's. Null
// when none could be made.
obj_drone* make_slot_drone(rt::Context& c, obj_ship_base& ship, int slot);

// The ship's operation 6.
void make_drones(rt::Context& c, obj_ship_base& ship);
// The ship's operation 8: its drones destroyed, then made again from the owner's slots.
void remake_drones(rt::Context& c, obj_ship_base& ship);
