// The push of a fly-off: every ship and every drone heads straight up, a little faster each tick.
//
// The leave-game fly-off and the checkpoint screen both send the player's ships off this way.
#pragma once

#include "runtime/context.h"

// Turns every ship and drone straight up and adds `accel` to its speed.
void push_ships_up(rt::Context& c, double accel);
