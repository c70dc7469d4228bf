/*
 * Holds a centre gun and, for some carriers, a row of pods, and translates the carrier's orders
 * into theirs. The gun is made at creation, but it knows its owner only after the set-up order, so
 * the carrier has to fill the package's fields before sending that. Gun and pods are held by id
 * and looked up again when needed, so an order to one that is gone is skipped.
 */
#include "battle/ships/arms/obj_arms_pkg_a1.h"

#include "battle/ships/arms/obj_arms_premium.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/arms/pod_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"

namespace {

constexpr double kTwoLanes = 256;

} // namespace

void obj_arms_pkg_a1::on_create(rt::Context& c) {
    if (auto* gun = c.world.create<obj_arms_universal>(x, y)) {
        gun->_fire_angle = obj_arms_universal::kFireUp;
        _center_vulcan = gun->id();
    }
}

void obj_arms_pkg_a1::on_step(rt::Context& c) {
    // A gun destroys itself once its ship is gone; the package follows here, and its on_destroy
    // takes the pods along.
    if (!c.world.find(_center_vulcan)) c.world.destroy(this);
}

void obj_arms_pkg_a1::on_destroy(rt::Context& c) {
    if (rt::Instance* gun = c.world.find(_center_vulcan)) c.world.destroy(gun);
    if (rt::Instance* pods = c.world.find(_premium_arms)) c.world.destroy(pods);
}

void obj_arms_pkg_a1::stop_at(rt::Context& c, double to_x) {
    x = to_x;
    if (auto* gun = c.world.find_as<obj_arms_universal>(_center_vulcan)) gun->stop_at(to_x);
    // Handing the pods their own x clears their glide, charge and beam without moving them.
    if (auto* pods = c.world.find_as<obj_arms_premium>(_premium_arms)) pods->stop_at(pods->x);
}

void obj_arms_pkg_a1::set_up(rt::Context& c) {
    auto* gun = c.world.find_as<obj_arms_universal>(_center_vulcan);
    if (!gun) return;
    gun->_owner = _owner;
    gun->_no_levels = _no_levels;
    // Without a living target the gun's own field stays as it is, and the gun falls back on its
    // ship's x.
    if (c.world.find(obj_to_x_snap)) gun->obj_to_x_snap = obj_to_x_snap;
    // This must come after the copies above: the gun's set-up reads _owner to find its ship and
    // its stats, and _no_levels to choose its shot count.
    c.world.call(gun->id(), rt::kActionOp, this);
    if (spawns_prem_arms == 1 && getPlayerStat(c, "pt_al", _owner) > 0) make_pods(c);
}

// A second set-up replaces the pods rather than hanging a second row.
void obj_arms_pkg_a1::make_pods(rt::Context& c) {
    if (rt::Instance* old = c.world.find(_premium_arms)) c.world.destroy(old);
    // Cleared at once, so that if the creation below fails the package does not keep the id of the
    // destroyed row.
    _premium_arms = 0;
    auto* pods = c.world.create<obj_arms_premium>(x, y + kPodsBelowPackage);
    if (!pods) return;
    _premium_arms = pods->id();
    pods->_owner = _owner;
    pods->_fire_angle = obj_arms_universal::kFireUp;
    // With 0 here the pods' munitions are marked as player shots, so their hits raise the enemy's
    // cross-attack stacks.
    pods->drone_arms = 0;
    pods->_no_levels = _no_levels;
    if (c.world.find(obj_to_x_snap)) pods->obj_to_x_snap = obj_to_x_snap;
    c.world.call(pods->id(), rt::kActionOp, this);
}

void obj_arms_pkg_a1::on_operation(rt::Context& c, int op, rt::Instance*) {
    auto* gun = c.world.find_as<obj_arms_universal>(_center_vulcan);
    // The orders the pods share with the gun reach the gun first.
    const auto to_gun_and_pods = [&](int gun_op) {
        if (gun) c.world.call(gun->id(), gun_op, this);
        if (c.world.find(_premium_arms)) c.world.call(_premium_arms, gun_op, this);
    };
    switch (op) {
    case package_ops::kFire:
        to_gun_and_pods(obj_arms_universal::kFireOp);
        break;
    case package_ops::kLaneLeft:
        to_gun_and_pods(obj_arms_universal::kLaneLeftOp);
        break;
    case package_ops::kLaneRight:
        to_gun_and_pods(obj_arms_universal::kLaneRightOp);
        break;
    case package_ops::kSetUp:
        set_up(c);
        break;
    case package_ops::kTwoLanesLeft:
        // Written straight into the gun, this replaces any glide under way and starts no snap
        // timer, unlike the one-lane orders. At 32 a step, 256 units take 8 steps.
        if (gun) gun->distance_remaining = -kTwoLanes;
        break;
    case package_ops::kTwoLanesRight:
        if (gun) gun->distance_remaining = kTwoLanes;
        break;
    case package_ops::kRespawn:
        stop_at(c, c.g->center_lane);
        break;
    case package_ops::kToFrontRank:
        // A rank change moves the gun alone; the package's own y is not touched here.
        if (gun) gun->y = c.g->front_rank;
        break;
    case package_ops::kToRearRank:
        if (gun) gun->y = c.g->rear_rank;
        break;
    case package_ops::kDroneMode:
        if (gun) {
            // This order has to come after the set-up, which would otherwise overwrite _ship with
            // the ship found for the owner and shots_lvl with the count by arms level. The drone
            // flag also switches the gun to drone damage, drops the beam training from its
            // threshold and ends its own gliding.
            gun->_ship = _ship;
            gun->drone_arms = 1;
            gun->shots_lvl = 1;
        }
        break;
    default:
        break;
    }
}
