/*
 * Turns a relayed lane number into glide operations on the ship and, for a move across both lanes,
 * on its gun package. The ship's current lane is read once, before any operation runs, so every
 * branch decides on the position it started from.
 */
#include "core/net/relayed_moves.h"

#include "core/state/ship_fields.h"
#include "core/state/ship_ops.h"

namespace {

constexpr double kTwoLanes = 256;

} // namespace

void relayed_lane_move(rt::Context& c, rt::Instance& ship, int lane, bool recentre_gun) {
    auto* lanes = dynamic_cast<LaneShip*>(&ship);
    if (!lanes) return;
    const double x = ship.x;
    const bool centre = x == lanes->ship_center, left = x == lanes->left_lane, right = x == lanes->right_lane;
    const auto glide = [&](int op) { c.world.call(ship.id(), op, nullptr); };
    if (lane == 1) {
        if (centre) {
            glide(ship_ops::kLaneLeft);
        } else if (right) {
            // From the right lane to the left one the ship gets the ordinary one-lane glide, then
            // its remaining distance is written as -256; written before the call, it could be
            // overwritten by it.
            glide(ship_ops::kLaneLeft);
            c.world.call(lanes->_arms_pkg, package_ops::kTwoLanesLeft, &ship);
            lanes->distance_remaining = -kTwoLanes;
        }
    } else if (lane == 3) {
        if (centre) {
            glide(ship_ops::kLaneRight);
        } else if (left) {
            glide(ship_ops::kLaneRight);
            c.world.call(lanes->_arms_pkg, package_ops::kTwoLanesRight, &ship);
            lanes->distance_remaining = kTwoLanes;
        }
    } else if (lane == 2) {
        if (right)
            glide(ship_ops::kLaneLeft);
        else if (left)
            glide(ship_ops::kLaneRight);
        if (recentre_gun) c.world.call(lanes->_arms_pkg, package_ops::kRespawn, &ship);
    }
}
