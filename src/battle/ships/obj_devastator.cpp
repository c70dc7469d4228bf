/*
 * Follows the base ship's fire with a missile volley on each fire operation. The volley goes
 * through the world as an operation of its own, so it can also be ordered without a shot, and the
 * launcher timer it sets is the one the base ship's launcher runs on.
 */
#include "battle/ships/obj_devastator.h"

#include "battle/ships/munitions/missile_launch.h"
#include "battle/ships/munitions/missile_rules.h"
#include "battle/ships/munitions/obj_missile.h"
#include "core/state/ship_ops.h"

namespace {

constexpr double kStraightUp = 90;

} // namespace

void obj_devastator::volley(rt::Context& c) {
    // Written as a negation so that zero, a negative and a NaN stat all launch nothing.
    if (!(stat(c, "m_type") > 0)) return;
    const double interval =
        missile_rules::unreduced_interval(missile_cell(c, _owner, kMissileIntervalColumn));
    const double damage = plain_missile_damage(c, _owner);
    for (int i = 0; i < missile_slots(); ++i) {
        const MissileOrder order = volley_order(i, damage, kStraightUp, missile_rules::kDevastatorSpeed, 0);
        if (obj_missile* missile = make_missile(c, order)) missile->no_wrap = 1;
        // Each slot sets the same interval, so the timer ends up armed once; with no slots it is
        // left as it was.
        set_timer(kMissileTimer, interval);
    }
}

void obj_devastator::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case ship_ops::kFire:
        obj_ship_base::on_operation(c, op, caller);
        c.world.call(id(), ship_ops::kMissileVolley, this);
        break;
    case ship_ops::kMissileVolley:
        volley(c);
        break;
    default:
        obj_ship_base::on_operation(c, op, caller);
        break;
    }
}
