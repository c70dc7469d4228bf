/*
 * Records the orders a ship receives and sets up the local ship that input code will find through
 * the globals. add_probe_ship() must run before make_local_probe(), which creates an instance of
 * the type.
 */
#include "support/probe_ship.h"

#include <gtest/gtest.h>

#include "core/state/globals.h"
#include "core/state/ship_ops.h"

namespace test {

void ProbeShip::on_operation(rt::Context& c, int op, rt::Instance*) {
    ops.push_back(op);
    if (op == ship_ops::kFire) {
        // Both lists grow together, so the same index in each describes one fire order.
        fired.push_back(_critical);
        fired_at.push_back(c.step_number());
    }
}

void add_probe_ship(rt::Context& c) {
    c.types.declare(ProbeShip::kTypeName);
    c.types.define<ProbeShip>();
    if (auto problems = c.types.finalize(); !problems.empty()) ADD_FAILURE() << problems.front();
}

ProbeShip* make_local_probe(rt::Context& c) {
    const Globals& g = *c.g;
    auto* ship = c.world.create<ProbeShip>(g.center_lane, g.front_rank);
    ship->left_lane = g.left_lane;
    ship->ship_center = g.center_lane;
    ship->right_lane = g.right_lane;
    ship->_owner = "self";
    c.g->local_ship = ship->id();
    return ship;
}

} // namespace test
