// Putting an instance on the lane it is closest to.
//
// Used where something must land on a lane after moving freely. Only a lane strictly closer than both
// others takes it: an instance exactly midway between two lanes stays where it is. This is not the snap
// of a ship at rest, which prefers the centre lane.
#pragma once

#include "runtime/context.h"

void scr_snapToClosestLane(rt::Context& c, rt::Instance& instance);
