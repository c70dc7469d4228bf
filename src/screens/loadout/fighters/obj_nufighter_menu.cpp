/*
 * Puts the FIGHTER screen together from independent panels and takes them down again. Arrival
 * sends kBuildFirstOp, which makes the slot panel if the player has a fighter computer, then the
 * computer panel and the inventory. When a computer is bought while the screen is open,
 * fighter_purchase_acknowledged shows the existing slot panel or sends kBuildSecondOp to have one
 * made. Both ways end in make_slot_panel, which refuses a second panel.
 */
#include "screens/loadout/fighters/obj_nufighter_menu.h"

#include "core/net/net_senders.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "screens/loadout/fighters/obj_nufighter_panel.h"
#include "ui/button_fields.h"
#include "ui/ui_look.h"

namespace {
constexpr const char* kHelpPicture = "spr_fighter_help_button";
} // namespace

void obj_nufighter_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    gNetworkInput(c, "sm_ui,f");
    gNetworkInput(c, "sm_getFS");
    nameplate_sprite = kTitlePlate;
}

// The panels are destroyed by type, since no ids are kept for them; the help button is the
// exception and goes by its id.
void obj_nufighter_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    c.world.destroy_all<obj_nufighter_panel>();
    c.world.destroy_all<obj_computer_panel>();
    c.world.destroy_all<obj_inventory_panel>();
    c.world.destroy(c.world.find(help_button));
    help_button = -1;
}

// Returns true only when this call made the panel, so a caller can tie extra work to it. A
// negative f_cmp means there is no fighter computer. The inset of 116 is twice the left offset of
// 58, which centres the panel in the view.
bool obj_nufighter_menu::make_slot_panel(rt::Context& c) {
    if (c.world.any(obj_nufighter_panel::kTypeName) || getPlayerStat(c, "f_cmp", "self") < 0) return false;
    auto* slots = c.world.create<obj_nufighter_panel>(x + kPanelLeft, y + kSlotTop);
    if (!slots) return false;
    slots->width = ui::view_width(c) - kPanelInset;
    slots->height = kSlotHeight;
    slots->fit_window(c);
    return true;
}

void obj_nufighter_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildFirstOp) {
        const double w = ui::view_width(c) - kPanelInset;
        // The "?" button sits on the slot panel, 8 below its top, and names that panel type as its
        // object, so it is made only together with the panel. The three panels stand 8 apart: the
        // slots end at 322 and the computer starts at 330, which ends at 456 with the inventory at
        // 464.
        if (make_slot_panel(c)) {
            if (auto* b = ui::make_button(c, {.x = x + ui::view_width(c) - kHelpRight,
                                              .y = y + kHelpTop,
                                              .width = kHelpSize,
                                              .height = kHelpSize,
                                              .the_object = c.types.find(obj_nufighter_panel::kTypeName),
                                              .action = "fighter_help",
                                              .label = "",
                                              .picture = kHelpPicture,
                                              .depth = drones::kPanelButtonDepth}))
                help_button = b->id();
        }
        if (auto* computer = c.world.create<obj_computer_panel>(x + kPanelLeft, y + kComputerTop)) {
            computer->width = w;
            computer->height = kComputerHeight;
            computer->computer_name = "Fighter Computer";
            computer->computer_stat = "f_cmp";
            computer->computer_sprite = "spr_fighter_computer";
            computer->powerup_type = drones::kFighterPowerupIcon;
            computer->computer_level = getPlayerStat(c, "f_cmp", "self");
        }
        if (auto* inventory = c.world.create<obj_inventory_panel>(x + kPanelLeft, y + kInventoryTop)) {
            inventory->width = w;
            inventory->height = kInventoryHeight;
            inventory->inventory_type = obj_inventory_panel::kFighters;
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

// Slots other than "-1" are fighter purchases and change nothing here. While the screen is still
// rising, the second operation makes nothing, and the slot panel comes with the arrival build.
void fighter_purchase_acknowledged(rt::Context& c, std::string_view slot) {
    if (slot != "-1" || !c.world.any(obj_nufighter_menu::kTypeName)) return;
    if (auto* slots = c.world.first_as<obj_nufighter_panel>()) {
        slots->show(c, true);
        return;
    }
    c.world.for_each(obj_nufighter_menu::kTypeName, [&](rt::Instance& screen) {
        screen.on_operation(c, obj_menu::kBuildSecondOp, nullptr);
    });
}
