/*
 * Turns the player's slot stats and the fighter cost table into the rows of the older FIGHTER
 * list, and carries out what the rows ask for. A row passes its press to upgrade or join_or_leave,
 * which read the slot's stats again instead of relying on the values copied into the row. upgrade
 * checks level and prices, stores the choice in active_slot and my_arms, and opens the
 * confirmation that build_confirmation fills from those two fields. List, press and confirmation
 * must agree on the cost row: level + 2 for the next upgrade, row 1 for an empty slot.
 */
#include "screens/loadout/fighters/obj_fighter_menu.h"

#include <string>
#include <tuple>

#include "base/number.h"
#include "base/whole.h"
#include "battle/level/boss/obj_mini_boss.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/fighters/fighter_rules.h"
#include "screens/loadout/fighters/obj_fighter_help.h"
#include "screens/loadout/fighters/obj_fighter_upgrade_panel.h"
#include "screens/loadout/fighters/obj_nufighter_panel.h"
#include "screens/loadout/renderers/fighter_renderers.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kOlderHelpPicture = "spr_fighter_older_help";
constexpr const char* kCheckpointScreen = "obj_checkpoint_transition";
constexpr int kGoldColumn = 0, kPowerupColumn = 1;

double own(rt::Context& c, const std::string& key) {
    return getPlayerStat(c, key, "self");
}

// The slot is a double, so it is made whole before it becomes text: slot 3 must give "f_type3",
// while std::to_string on the double itself would give "f_type3.000000", which is no stat's name.
double slot_stat(rt::Context& c, const char* key, double slot) {
    return own(c, key + std::to_string(base::to_whole(slot)));
}

double cost_number(rt::Context& c, double row, int column) {
    return base::to_number(c.g->fighter_cost_data.at(base::to_whole(row), column));
}

} // namespace

// Each boss is tested by its class, so a mini boss alone gives false, while a mini boss beside
// another boss still gives true.
bool big_boss_fight(rt::Context& c) {
    bool found = false;
    c.world.for_each("obj_kd_boss", [&](rt::Instance& boss) {
        if (!dynamic_cast<obj_mini_boss*>(&boss)) found = true;
    });
    return found;
}

obj_fighter_menu::obj_fighter_menu()
    : RowListMenu({.row_type = obj_fighter_upgrade_panel::kTypeName,
                   .pitch = kRowPitch,
                   .height = kRowHeight,
                   .button_top = kUpgradeTop,
                   .button_bottom = kUpgradeBottom,
                   .first_row_limit = kFirstRowLimit,
                   .last_row_limit = kLastRowLimit,
                   .inventory_type = obj_inventory_panel::kFighters,
                   .inventory_depth = kInventoryDepth}) {}

// The rows are built at once from the stats already held, without waiting for a reply to the two
// requests.
void obj_fighter_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    // The FIGHTER plate, however the screen was opened.
    nameplate_sprite = kTitlePlate;
    gNetworkInput(c, "sm_ui,f");
    gNetworkInput(c, "sm_getfCs");
    build_rows(c);
    make_inventory(c);
}

void obj_fighter_menu::on_destroy(rt::Context& c) {
    RowListMenu::on_destroy(c);
    c.world.destroy(c.world.find(help_button));
    help_button = -1;
}

// A type of -1 is a closed slot, 0 an open empty one, and above 0 a fighter. previous starts at 0
// so that a closed slot 0 still gets its row. With types -1, -1, 5 the loop makes a row for slot
// 0, skips slot 1, and puts slot 2 two pitches (588) below the first.
void obj_fighter_menu::build_rows(rt::Context& c) {
    remove_rows(c);
    const double f_lvl = own(c, "f_lvl");
    double previous = 0;
    for (int j = 0; j < kSlots; ++j) {
        const double type = slot_stat(c, "f_type", j), level = slot_stat(c, "f_flvl", j);
        const bool skipped = type == -1 && previous == -1;
        // Updated before the skip, so a third closed slot in a run also sees -1 before it and is
        // left out.
        previous = type;
        if (skipped) continue;
        auto* row = make_row(c, y + kRowTop + kRowPitch * j);
        if (!row) continue;
        row->gfx_script = gfx_fighterDraw;
        row->item_type = type;
        row->level = level;
        row->slot = j;
        if (type == 0) {
            row->cost_string = getNumberString(cost_number(c, 1, kGoldColumn));
            row->powerup_cost = cost_number(c, 1, kPowerupColumn);
        } else if (type > 0) {
            // At level 3 the upgrade price comes from cost row 5 and the present damage from row
            // 4. Level 16 is the last with a price, in row 18; level 17 shows "max" but still
            // reads its damage from row 18, so the table must reach that row.
            if (level < kMaxLevel) {
                row->cost_string = getNumberString(cost_number(c, level + 2, kGoldColumn));
                row->powerup_cost = cost_number(c, level + 2, kPowerupColumn);
            } else {
                row->cost_string = "max";
                row->powerup_text = "?";
            }
            // The player's f_lvl scales the base damage: with f_lvl 4 and a base of 10 the row
            // shows 50.
            row->damage_string =
                getNumberString((1 + f_lvl) * cost_number(c, level + 1, fighters::kBaseDamage));
        }
        add_to_group(*row);
    }
    finish_group(c);
}

// The button is made only while help_button finds no living instance, so calling this again does
// not stack a second one. Its action text is what on_operation looks for.
void obj_fighter_menu::make_inventory(rt::Context& c) {
    RowListMenu::make_inventory(c);
    if (c.world.find(help_button)) return;
    if (auto* b = ui::make_button(c, {.x = x + ui::view_width(c) - kHelpRight,
                                      .y = y + kHelpTop,
                                      .width = kHelpSize,
                                      .height = kHelpSize,
                                      .the_object = c.types.find(kTypeName),
                                      .action = "fighter_help",
                                      .label = "",
                                      .picture = kOlderHelpPicture}))
        help_button = b->id();
}

// Uses the same offsets as make_inventory, so the two must change together. The button's left edge
// is 80 from the view's right edge and it is 36 wide, which leaves 44 free beside it.
void obj_fighter_menu::place_on_arrival(rt::Context& c) {
    RowListMenu::place_on_arrival(c);
    if (rt::Instance* help = c.world.find(help_button)) {
        help->x = x + ui::view_width(c) - kHelpRight;
        help->y = y + kHelpTop;
    }
}

// An action other than "fighter_help" ends here and does not reach the row list. Closing the menus
// comes last because this screen is one of them, and nothing of it is used afterwards.
void obj_fighter_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == rt::kActionOp) {
        if (caller_text(caller, "action") != "fighter_help") return;
        trace(c, "fighter help");
        open_fighter_help(c, true);
        close_every_menu(c);
        return;
    }
    RowListMenu::on_operation(c, op, caller);
}

// Refusals are shown by shaking what the player lacks: the row's gold for a closed slot, the
// inventory for an empty one, since a fighter has to be picked there first. Reaching
// kLastUpgradeLevel ends the call without a shake.
void obj_fighter_menu::upgrade(rt::Context& c, obj_fighter_upgrade_panel& row) {
    const double type = slot_stat(c, "f_type", row.slot), level = slot_stat(c, "f_flvl", row.slot);
    const auto shake = [&](int& which) {
        row.zazz_time = kShakeSteps;
        which = 1;
    };
    if (type == -1) {
        shake(row.zazz_gold);
        return;
    }
    if (type == 0) {
        if (auto* inventory = c.world.first_as<obj_inventory_panel>()) {
            inventory->zazz_time = obj_inventory_panel::kShakeSteps;
            inventory->zazz_gold = 1;
        }
        return;
    }
    if (type < 0 || level >= kLastUpgradeLevel) return;
    const double gold_price = cost_number(c, level + 2, kGoldColumn);
    const double powerup_price = cost_number(c, level + 2, kPowerupColumn);
    if (gold_price < c.g->gold && powerup_price > own(c, "f_lvl") && powerup_price > own(c, "c_pm")) {
        shake(row.zazz_powerups);
        return;
    }
    // Gold exactly equal to the price passes this test.
    if (gold_price > c.g->gold) {
        shake(row.zazz_gold);
        return;
    }
    // Both fields must be set before the confirmation opens, because build_confirmation takes the
    // slot and the fighter's type from them and not from the row.
    active_slot = current_choice = static_cast<int>(base::to_whole(row.slot));
    my_arms = type;
    open_confirmation(c);
}

// level is the level being bought. A fighter at slot level 3 gives level 4 and price row 5, the
// same row that upgrade checked. A slot without a fighter keeps its own level and uses row 1, as
// build_rows does for type 0.
void obj_fighter_menu::build_confirmation(rt::Context& c) {
    const double slot_level = slot_stat(c, "f_flvl", active_slot);
    const bool has_fighter = slot_stat(c, "f_type", active_slot) > 0;
    const double level = has_fighter ? slot_level + 1 : slot_level;
    const double price_row = has_fighter ? level + 1 : 1;
    const std::string gold_text = getNumberString(cost_number(c, price_row, kGoldColumn));
    if (auto* top = make_row(c, y + kRowTop)) {
        // Zero here is what makes the row ignore Upgrade and Join in its on_operation. The row is
        // also not added to the scroll group, unlike those of build_rows.
        top->scrollable = 0;
        top->height = kConfirmHeight;
        top->gfx_script = gfx_fighterConfirmDraw;
        top->item_type = my_arms;
        top->level = level;
        top->slot = active_slot;
        top->cost_string = gold_text;
        top->damage_string = fighters::scr_getFighterString(c, level);
    }
    const double powerups = cost_number(c, price_row, kPowerupColumn);
    // The tops and heights leave 32 between the panels: powerups end at 416 and gems start at 448,
    // gems end at 576 and cancel starts at 608.
    for (const auto& [kind, top, h] :
         {std::tuple{obj_upgrade_confirm_panel::kPowerups, kPowerupsTop, kPaymentHeight},
          std::tuple{obj_upgrade_confirm_panel::kGems, kGemsTop, kPaymentHeight},
          std::tuple{obj_upgrade_confirm_panel::kCancel, kCancelTop, kCancelHeight}})
        make_confirm_panel(c, kind, top, h, "Fighter", 0, powerups, gold_text);
}

// Nothing happens during a checkpoint transition or for a slot without a fighter. Otherwise the
// slot number decides: a slot other than the active one joins, the active one leaves.
void obj_fighter_menu::join_or_leave(rt::Context& c, obj_fighter_upgrade_panel& row) {
    if (c.world.any(kCheckpointScreen)) return;
    const int slot = static_cast<int>(base::to_whole(row.slot));
    const double type = slot_stat(c, "f_type", slot);
    if (type <= 0) return;
    if (slot != c.g->active_fighter_slot) {
        gNetworkInput(c, "sm_rf," + std::to_string(slot));
        start_fighter_fly_in(c, fighters::fighter_cell(c, type, fighters::kBodyFrame));
        // Comes last because it destroys this screen, and the row passed in belongs to it; slot
        // and type were copied to locals before. Joining removes only this type of screen, while
        // leaving closes every menu.
        c.world.destroy_all(kTypeName);
        return;
    }
    if (big_boss_fight(c)) return;
    send_fighter_away(c);
    close_every_menu(c);
}
