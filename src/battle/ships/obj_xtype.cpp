/*
 * Ties a second form to the ship that makes it. Set-up runs the base set-up and then creates the
 * form, and the id kept in my_eform is the link that firing, destruction and removal use later.
 * Each of them looks the form up again, because it may have ended by itself in the meantime.
 */
#include "battle/ships/obj_xtype.h"

#include "battle/ships/obj_xtype_eform.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"

void obj_xtype::make_second_form(rt::Context& c) {
    auto* form = c.world.create<obj_xtype_eform>(x, c.g->rear_rank);
    if (!form) return;
    my_eform = form->id();
    form->_owner = _owner;
    form->_parent_ship = id();
    form->player_name = player_name;
    // The fields are filled before this call because the form's set-up reads _owner, for instance
    // to fetch the player's name.
    c.world.call(form->id(), ship_ops::kSetUp, this);
}

void obj_xtype::on_destroy(rt::Context& c) {
    obj_ship_base::on_destroy(c);
    if (rt::Instance* form = c.world.find(my_eform)) c.world.destroy(form);
}

void obj_xtype::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case ship_ops::kFire:
        if (destroyed == 1) return;
        c.world.call(_arms_pkg, package_ops::kFire, this);
        if (c.world.find(my_eform)) c.world.call(my_eform, ship_ops::kFire, this);
        break;
    case ship_ops::kSetUp:
        obj_ship_base::on_operation(c, op, caller);
        make_second_form(c);
        break;
    case ship_ops::kDestroyed:
        obj_ship_base::on_operation(c, op, caller);
        if (auto* form = c.world.find_as<obj_xtype_eform>(my_eform))
            form->set_timer(obj_xtype_eform::kEndTimer, kFormEndSteps);
        break;
    default:
        obj_ship_base::on_operation(c, op, caller);
        break;
    }
}
