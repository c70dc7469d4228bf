/*
 * Moves x onto the nearest of three lanes held in the globals and leaves y alone.
 */
#include "battle/ships/input/snap_to_closest_lane.h"

#include "battle/ships/input/lane_rules.h"
#include "core/state/globals.h"

void scr_snapToClosestLane(rt::Context& c, rt::Instance& instance) {
    const Globals& g = *c.g;
    instance.x = snap_to_closest_lane(instance.x, {g.left_lane, g.center_lane, g.right_lane});
}
