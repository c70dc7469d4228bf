/*
 * Builds the list of the drone computer and the drone slots, decides what a press on a row does,
 * and builds the confirmation panels for an upgrade. Rows are filled from the player's stats and
 * the drone cost table when build_rows runs, and row_action later judges a press by the values
 * stored in the row. It either shakes whatever stands in the way or sets active_slot and my_arms
 * and opens the confirmation. build_confirmation reads those two fields, so they must be set
 * before open_confirmation is called.
 */
#include "screens/loadout/drones/obj_drone_menu.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/drones/obj_drone_upgrade_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/renderers/drone_renderers.h"
#include "ui/ui_look.h"

namespace {

constexpr int kSlotRows = 4;
constexpr double kLastPricedLevel = 9, kMaxDroneLevel = 18;
constexpr int kGoldColumn = 0, kPowerupColumn = 1;
constexpr double kButtonTop = 140, kButtonBottom = 176;
constexpr double kFirstRowLimit = 64, kLastRowLimit = 256;

double own(rt::Context& c, const std::string& key) {
    return getPlayerStat(c, key, "self");
}

// The computer level as this screen reads it: none counts as 0.
double computer_level(rt::Context& c) {
    return std::max(0.0, own(c, "d_cmp"));
}

const std::string& cost_cell(rt::Context& c, double level, int column) {
    // Level 0 is row 1, so a level of -1 would land on row 0, above the first level;
    // computer_level raises it to 0 for that reason.
    return c.g->drone_cost_data.at(base::to_whole(level) + 1, column);
}

} // namespace

obj_drone_menu::obj_drone_menu()
    : RowListMenu({.row_type = obj_drone_upgrade_panel::kTypeName,
                   .pitch = kRowPitch,
                   .height = kRowHeight,
                   .button_top = kButtonTop,
                   .button_bottom = kButtonBottom,
                   .first_row_limit = kFirstRowLimit,
                   .last_row_limit = kLastRowLimit,
                   .inventory_type = obj_inventory_panel::kDrones,
                   .inventory_depth = 0}) {}

void obj_drone_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    nameplate_sprite = kTitlePlate;
    gNetworkInput(c, "sm_ui,d");
    build_rows(c);
    make_inventory(c);
}

void obj_drone_menu::build_rows(rt::Context& c) {
    remove_rows(c);
    const double computer = computer_level(c);
    if (auto* row = make_row(c, y + kRowTop)) {
        row->gfx_script = gfx_droneComputerDraw;
        row->item_type = computer;
        // A negative slot marks the computer's row; row_action tests for it before anything else.
        row->slot = -1;
        if (computer < kLastPricedLevel)
            row->powerup_cost = base::to_number(cost_cell(c, computer, kPowerupColumn));
        else
            row->powerup_text = "?";
        add_to_group(*row);
    }
    bool locked_listed = false;
    for (int j = 0; j < kSlotRows; ++j) {
        const std::string n = std::to_string(j);
        const double type = own(c, "d_type" + n), level = own(c, "d_dlvl" + n);
        // Only the first locked slot gets a row. Types 3, 0, -1, -1 list slots 0, 1 and 2 and skip
        // slot 3.
        if (type < 0 && locked_listed) continue;
        locked_listed = locked_listed || type < 0;
        // The position comes from the rows already listed, not from j, so a skipped slot leaves no
        // gap.
        auto* row = make_row(c, y + kRowTop + kRowPitch * static_cast<double>(scroll_group.size()));
        if (!row) continue;
        row->gfx_script = gfx_droneDraw;
        row->item_type = type;
        row->level = level;
        row->slot = j;
        if (type == 0) row->cost_string = getNumberString(base::to_number(cost_cell(c, 0, kGoldColumn)));
        if (type > 0) {
            // The price shown is that of the next level: a drone at level 4 reads row 6.
            row->cost_string = level < kMaxDroneLevel
                                   ? getNumberString(base::to_number(cost_cell(c, level + 1, kGoldColumn)))
                                   : "max";
            row->damage_string = scr_getDroneString(c, type, level);
        }
        add_to_group(*row);
    }
    finish_group(c);
}

void obj_drone_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kRowsHomeOp) {
        rows_home(c);
        return;
    }
    RowListMenu::on_operation(c, op, caller);
}

void obj_drone_menu::row_action(rt::Context& c, obj_drone_upgrade_panel& row) {
    const auto shake = [](obj_scrollable_panel& r, bool gold) {
        r.zazz_time = kShakeSteps;
        (gold ? r.zazz_gold : r.zazz_powerups) = 1;
    };
    if (row.slot < 0) {
        const double price = base::to_number(cost_cell(c, computer_level(c), kPowerupColumn));
        // Refused only when both stats fall short, since the confirmation offers a powerup panel
        // and a gem panel.
        if (price > own(c, "d_lvl") && price > own(c, "c_pm")) {
            shake(row, false);
            return;
        }
        // The negative slot tells build_confirmation that the computer is being bought, not a
        // drone.
        active_slot = current_choice = -1;
        my_arms = -2;
        open_confirmation(c);
        return;
    }
    if (row.item_type < 0) {
        shake(row, true);
        return;
    }
    // An empty slot has nothing to upgrade, so the inventory shakes instead of the row.
    if (row.item_type == 0) {
        if (auto* inventory = c.world.first_as<obj_inventory_panel>()) {
            inventory->zazz_time = obj_inventory_panel::kShakeSteps;
            inventory->zazz_gold = 1;
        }
        return;
    }
    if (row.level >= kLastPricedLevel) return;
    const double gold_price = base::to_number(cost_cell(c, row.level + 1, kGoldColumn));
    // Here the gold is enough but the computer is too low: a drone at level 3 needs computer level
    // 5. The list's first row, normally the computer's, shakes to point there. This comes before
    // the gold test, so a player short of gold sees the drone's own row shake.
    if (gold_price <= c.g->gold && row.level + 2 > own(c, "d_cmp")) {
        rows_home(c);
        if (const std::vector<obj_scrollable_panel*> list = rows(c); !list.empty())
            shake(*list.front(), true);
        return;
    }
    if (gold_price > c.g->gold) {
        shake(row, true);
        return;
    }
    active_slot = current_choice = static_cast<int>(row.slot);
    my_arms = row.item_type;
    open_confirmation(c);
}

void obj_drone_menu::build_confirmation(rt::Context& c) {
    const double d_cmp = own(c, "d_cmp");
    const bool computer = active_slot < 0;
    // A drone is confirmed at one level above the computer's, not above its own: with d_cmp 5
    // the_level is 6, priced from row 7.
    the_level = computer ? d_cmp : d_cmp + 1;
    if (auto* top = make_row(c, y + kRowTop)) {
        top->scrollable = 0;
        top->gfx_script = computer ? gfx_droneComputerConfirmDraw : gfx_droneConfirmDraw;
        top->item_type = computer ? d_cmp : my_arms;
        top->level = computer ? d_cmp : the_level;
        if (!computer) top->damage_string = scr_getDroneString(c, my_arms, the_level);
        top->slot = active_slot;
    }
    // The computer is priced through computer_level, so owning none (-1) reads row 1, while
    // the_level keeps the raw -1.
    const double priced = computer ? computer_level(c) : the_level;
    const double price = base::to_number(cost_cell(c, priced, kPowerupColumn));
    const std::string gold =
        computer ? std::string() : getNumberString(base::to_number(cost_cell(c, priced, kGoldColumn)));
    const auto panel = [&](int kind, double top, double h) {
        make_confirm_panel(c, kind, top, h, "Drone", computer ? -1 : 0, price, gold);
    };
    if (computer) {
        panel(obj_upgrade_confirm_panel::kPowerups, 288, 128);
        panel(obj_upgrade_confirm_panel::kGems, 448, 128);
    } else {
        panel(obj_upgrade_confirm_panel::kUntested, 288, 128);
    }
    // Cancel sits at 608 in both cases; for a drone the place at 448, where the gem panel would
    // be, stays empty.
    panel(obj_upgrade_confirm_panel::kCancel, 608, 64);
}
