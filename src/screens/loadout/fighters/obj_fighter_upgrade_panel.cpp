/*
 * Sorts taps on a row into Join or Upgrade and passes them to the open obj_fighter_menu, which
 * does the work. Other operations go on to the scrollable panel base, and without an open menu the
 * two row operations do nothing.
 */
#include "screens/loadout/fighters/obj_fighter_upgrade_panel.h"

#include "runtime/context.h"
#include "screens/loadout/fighters/obj_fighter_menu.h"

// Left and top edges count as inside, right and bottom as outside. A tap exactly 240 below the
// row's top is therefore past Join and on the first line of Upgrade, whose top the menu sets to
// 240.
bool obj_fighter_upgrade_panel::in_join_area(double px, double py) const {
    return px >= x + second_button_left && px < x + second_button_right && py >= y + second_button_top &&
           py < y + second_button_bottom;
}

bool obj_fighter_upgrade_panel::in_upgrade_area(double px, double py) const {
    return px >= x + button_left && px < x + button_right && py >= y + button_top && py < y + button_bottom;
}

void obj_fighter_upgrade_panel::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op != kUpgradeOp && op != kJoinOp) {
        obj_scrollable_panel::on_operation(c, op, caller);
        return;
    }
    if (scrollable == 0) return; // the confirmation's top row
    auto* menu = c.world.first_as<obj_fighter_menu>();
    if (!menu) return;
    if (op == kUpgradeOp)
        menu->upgrade(c, *this);
    else
        menu->join_or_leave(c, *this);
}

void obj_fighter_upgrade_panel::on_tap(rt::Context& c, double px, double py) {
    if (const rt::Instance* inventory = c.world.first("obj_inventory_panel"); inventory && py >= inventory->y)
        return;
    if (in_join_area(px, py))
        on_operation(c, kJoinOp, nullptr);
    else if (in_upgrade_area(px, py))
        on_operation(c, kUpgradeOp, nullptr);
}
