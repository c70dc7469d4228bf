#include "battle/ships/arms/obj_arms_pkg_a1.h"

#include "battle/ships/arms/obj_arms_universal.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"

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
    if (!c.world.find(_center_vulcan)) c.world.destroy(this);
}

void obj_arms_pkg_a1::on_destroy(rt::Context& c) {
    if (rt::Instance* gun = c.world.find(_center_vulcan)) c.world.destroy(gun);
    if (rt::Instance* pods = c.world.find(_premium_arms)) c.world.destroy(pods);
}

void obj_arms_pkg_a1::stop_at(rt::Context& c, double to_x) {
    x = to_x;
    if (auto* gun = c.world.find_as<obj_arms_universal>(_center_vulcan)) gun->stop_at(to_x);
}

void obj_arms_pkg_a1::on_operation(rt::Context& c, int op, rt::Instance*) {
    auto* gun = c.world.find_as<obj_arms_universal>(_center_vulcan);
    switch (op) {
    case package_ops::kFire:
        if (gun) c.world.call(gun->id(), obj_arms_universal::kFireOp, this);
        break;
    case package_ops::kLaneLeft:
        if (gun) c.world.call(gun->id(), obj_arms_universal::kLaneLeftOp, this);
        break;
    case package_ops::kLaneRight:
        if (gun) c.world.call(gun->id(), obj_arms_universal::kLaneRightOp, this);
        break;
    case package_ops::kSetUp:
        // Premium pods need their own type; until it exists a package makes none.
        if (gun) {
            gun->_owner = _owner;
            gun->_no_levels = _no_levels;
            if (c.world.find(obj_to_x_snap)) gun->obj_to_x_snap = obj_to_x_snap;
            c.world.call(gun->id(), rt::kActionOp, this);
        }
        break;
    case package_ops::kTwoLanesLeft:
        if (gun) gun->distance_remaining = -kTwoLanes;
        break;
    case package_ops::kTwoLanesRight:
        if (gun) gun->distance_remaining = kTwoLanes;
        break;
    case package_ops::kRespawn:
        stop_at(c, c.g->center_lane);
        break;
    case package_ops::kToFrontRank:
        if (gun) gun->y = c.g->front_rank;
        break;
    case package_ops::kToRearRank:
        if (gun) gun->y = c.g->rear_rank;
        break;
    case package_ops::kDroneMode:
        if (gun) {
            gun->_ship = _ship;
            gun->drone_arms = 1;
            gun->shots_lvl = 1;
        }
        break;
    default:
        break;
    }
}
