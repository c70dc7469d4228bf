// The push of a fly-off: every ship and every drone heads straight up, a little faster each tick, while
// the scenery and the ground scroll faster.
//
// The leave-game fly-off, the checkpoint screen and the prestige run's fly-off all send the player's
// ships off with the same tick.
#pragma once

#include "runtime/context.h"

// Turns every ship and drone straight up and adds `accel` to its speed.
void push_ships_up(rt::Context& c, double accel);

// One tick of a fly-out: every scenery piece scrolls 2 faster, the level's ground layer scrolls at the
// last piece's new speed (stands still without pieces), and the ships and drones are pushed up by
// `accel`.
void fly_out_tick(rt::Context& c, double accel);
