/*
 * Builds the three panels when the screen arrives and destroys them with it. Base operations pass
 * through to the menu, while two build operations are handled here. The slot panel has its own
 * maker because it may have to wait for the first computer, and the purchase acknowledgement
 * reaches it through the second build operation.
 */
#include "screens/loadout/drones/obj_nudrone_menu.h"

#include "core/net/net_senders.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "ui/ui_look.h"

void obj_nudrone_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    gNetworkInput(c, "sm_ui,d");
    nameplate_sprite = kTitlePlate;
}

void obj_nudrone_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    c.world.destroy_all<obj_nudrone_panel>();
    c.world.destroy_all<obj_computer_panel>();
    c.world.destroy_all<obj_inventory_panel>();
}

void obj_nudrone_menu::make_slot_panel(rt::Context& c) {
    // An existing slot panel or a computer level below 0 ends the call, so it can be repeated
    // without making a second panel.
    if (c.world.any(obj_nudrone_panel::kTypeName) || getPlayerStat(c, "d_cmp", "self") < 0) return;
    auto* slots = c.world.create<obj_nudrone_panel>(x + kPanelLeft, y + kSlotTop);
    if (!slots) return;
    // The size is set after creation, which takes only the position, and before the window is
    // fitted to it.
    slots->width = ui::view_width(c) - kPanelInset;
    slots->height = kSlotHeight;
    slots->fit_window(c);
}

void obj_nudrone_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildFirstOp) {
        // The panels stack with gaps of 8: the slot panel spans 92 to 322, the computer 330 to
        // 456, and the inventory starts at 464.
        const double w = ui::view_width(c) - kPanelInset;
        make_slot_panel(c);
        if (auto* computer = c.world.create<obj_computer_panel>(x + kPanelLeft, y + kComputerTop)) {
            computer->width = w;
            computer->height = kComputerHeight;
            computer->computer_level = getPlayerStat(c, "d_cmp", "self");
        }
        if (auto* inventory = c.world.create<obj_inventory_panel>(x + kPanelLeft, y + kInventoryTop)) {
            inventory->width = w;
            inventory->height = kInventoryHeight;
            inventory->inventory_type = obj_inventory_panel::kDrones;
        }
        return;
    }
    // Only once arrived: a panel made during the rise would stay at the rising height.
    if (op == kBuildSecondOp) {
        if (extended == 1) make_slot_panel(c);
        return;
    }
    obj_menu::on_operation(c, op, caller);
}

void drone_purchase_acknowledged(rt::Context& c, std::string_view slot) {
    // The computer panel is brought back for any slot; what follows concerns only a computer
    // bought while this screen is open. The new d_cmp stat must already be readable by then, or
    // make_slot_panel finds no computer and makes nothing.
    return_computer_panels(c, "d_cmp");
    if (slot != "-1" || !c.world.any(obj_nudrone_menu::kTypeName)) return;
    if (auto* slots = c.world.first_as<obj_nudrone_panel>()) {
        slots->show(c, true);
        return;
    }
    c.world.for_each(obj_nudrone_menu::kTypeName, [&](rt::Instance& screen) {
        screen.on_operation(c, obj_menu::kBuildSecondOp, nullptr);
    });
}
