/*
 * Turns a tap on a row into the open drone menu's row action and leaves other operations to the
 * scrolling panel.
 */
#include "screens/loadout/drones/obj_drone_upgrade_panel.h"

#include "runtime/context.h"
#include "screens/loadout/drones/obj_drone_menu.h"

void obj_drone_upgrade_panel::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op != kTapOp) {
        obj_scrollable_panel::on_operation(c, op, caller);
        return;
    }
    if (auto* menu = c.world.first_as<obj_drone_menu>()) menu->row_action(c, *this);
}
