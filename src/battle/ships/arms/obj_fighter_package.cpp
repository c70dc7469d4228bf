/*
 * Makes the fighter's gun at creation and configures it later, when the set-up order arrives; the
 * gun is held only by id in between. Orders other than the set-up go to the base package.
 */
#include "battle/ships/arms/obj_fighter_package.h"

#include "battle/ships/arms/obj_fighter_arms.h"
#include "battle/ships/fighter_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"

void obj_fighter_package::on_create(rt::Context& c) {
    if (auto* gun = c.world.create<obj_fighter_arms>(x, y)) {
        gun->_fire_angle = obj_arms_universal::kFireUp;
        _center_vulcan = gun->id();
    }
}

void obj_fighter_package::set_up(rt::Context& c) {
    auto* gun = c.world.find_as<obj_fighter_arms>(_center_vulcan);
    if (!gun) return;
    // The owner must be in place before `kActionOp`, because the gun finds its ship from it.
    gun->_owner = _owner;
    gun->fighter_sprite = fighter_sprite;
    if (c.world.find(obj_to_x_snap)) gun->obj_to_x_snap = obj_to_x_snap;
    c.world.call(gun->id(), rt::kActionOp, this);
    // Written after the gun's own set-up, so the type's vulcan level is the value that stands.
    gun->shots_lvl = fighter_row(c.g->fighter_data, fighter_type).vulcan;
}

void obj_fighter_package::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == package_ops::kSetUp) {
        set_up(c);
        return;
    }
    obj_arms_pkg_a1::on_operation(c, op, caller);
}
