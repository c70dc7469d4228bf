/*
 * Each step the panel copies one of three inventories out of the globals, and drawing and tapping
 * then work from that copy alone. A press is turned into an entry index; a cosmetic entry opens a
 * dialog, while the other two types look up the slot strips in the world and hand the entry's id
 * to pick_inventory_item. That function writes into the strips and, for a fighter, into the fuel
 * texts of the globals. The shake timer is set from outside the panel, counts down in the step and
 * is read in the draw.
 */
#include "screens/loadout/drones/obj_inventory_panel.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/whole.h"

#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/drone_rules.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "screens/progression/character/obj_cosmetic_dialog.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kCrate = "spr_lootcrate";
constexpr const char* kFighterBodies = "spr_fighter_body";
constexpr const char* kCosmeticItems = "spr_cosmetic_items";
constexpr int kFuelColumn = 6;

const char* const kTitles[] = {"Drone Inventory", "Fighter Inventory", "Item Inventory"};
const char* const kEmptyTexts[] = {
    "No Drones in Inventory. Find Drones in loot crates. You keep collected drones on prestige.",
    "No Fighter in Inventory. Find Fighters in loot crates. You keep collected fighters on prestige.",
    "No Items in Inventory. Find cosmetic items in loot crates. You keep collected items on prestige.",
};

// Gives the first live instance of the type that is a slot picker, or null. The walk does not stop
// early, so the !found test is what keeps a later instance from replacing the first. The pointer
// belongs to the world and is looked up afresh at each press instead of being stored.
drones::SlotPicker* strip_of(rt::Context& c, std::string_view type) {
    drones::SlotPicker* found = nullptr;
    c.world.for_each(type, [&](rt::Instance& i) {
        if (auto* p = dynamic_cast<drones::SlotPicker*>(&i); p && i.alive() && !found) found = p;
    });
    return found;
}

// The computer's "upgrade" button shakes when that screen is open without a computer.
void shake_missing_computer(rt::Context& c, std::string_view level_stat) {
    const drones::Computer& k = drones::computer_of(level_stat);
    // Level 0 already counts as owning a computer; only a level below 0 shakes. When the screen
    // that belongs to this computer is not open, nothing happens, so a caller may report both
    // missing strips without checking which screen it is on.
    if (!c.world.any(k.screen) || getPlayerStat(c, k.level_stat, "self") >= 0) return;
    c.world.for_each(obj_computer_panel::kTypeName, [&](rt::Instance& i) {
        if (auto* p = dynamic_cast<obj_computer_panel*>(&i); p && p->computer_stat == level_stat)
            p->all_zazz_time = obj_computer_panel::kShakeSteps;
    });
}

// One live computer panel in its normal view is enough. With no computer panel in the world the
// answer is false, and picks are then ignored.
bool computer_shows_normal_view(rt::Context& c) {
    bool shown = false;
    c.world.for_each(obj_computer_panel::kTypeName, [&](rt::Instance& i) {
        if (auto* p = dynamic_cast<obj_computer_panel*>(&i); p && i.alive())
            shown = shown || p->panel_mode == obj_computer_panel::kNormalView;
    });
    return shown;
}

} // namespace

void pick_inventory_item(rt::Context& c, drones::SlotPicker* drone_strip, drones::SlotPicker* fighter_strip,
                         double id) {
    if (!computer_shows_normal_view(c)) return;
    // The two strips are handled one after the other, and neither branch depends on the other. On
    // a screen with only one of them, the missing strip falls into its shake branch, which does
    // nothing unless that strip's own screen is open.
    if (drone_strip)
        drones::pick_into_strip(c, *drone_strip, id);
    else
        shake_missing_computer(c, "d_cmp");
    if (fighter_strip) {
        const int slot = drones::pick_into_strip(c, *fighter_strip, id);
        // A negative slot means that no slot took the fighter. The row check has to come before
        // the table read below, since the id itself is used as the row number.
        if (slot < 0 || !drones::row_named(c.g->fighter_data, id)) return;
        const double capacity = base::to_number(c.g->fighter_data.at(base::to_whole(id), kFuelColumn));
        // The text is stored under the slot that took the fighter, so the capacity of the picked
        // fighter is combined with that slot and the player's three level stats at the moment of
        // the pick.
        c.g->fighter_fuel_strings[static_cast<std::size_t>(slot)] = drones::fighter_fuel_text(
            capacity, slot, getPlayerStat(c, "f_flvl5", "self"), getPlayerStat(c, "f_flvl6", "self"),
            getPlayerStat(c, "f_flvl7", "self"));
    } else {
        shake_missing_computer(c, "f_cmp");
    }
}

void obj_inventory_panel::on_create(rt::Context& c) {
    obj_tappable_panel::on_create(c);
    draw_viewport = 0;
    depth = kDepthInFront;
}

void obj_inventory_panel::copy_source(rt::Context& c) {
    Globals& g = *c.g;
    const int length = inventory_type == kFighters ? g.fighter_inventory_length
                       : inventory_type == kItems  ? g.clothes_inventory_length
                                                   : g.drone_inventory_length;
    // A length of -1 means that the server has not sent this inventory yet. Returning here leaves
    // the panel's earlier copy as it was, so a list that has been shown once does not fall back to
    // the waiting text.
    if (length == -1) return;
    inventory_length = length;
    inventory_items = inventory_type == kFighters ? g.fighter_inventory_items
                      : inventory_type == kItems  ? g.clothes_inventory_items
                                                  : g.drone_inventory_items;
    inventory_quantities = inventory_type == kFighters ? g.fighter_inventory_quantities
                           : inventory_type == kItems  ? g.clothes_inventory_quantities
                                                       : g.drone_inventory_quantities;
}

void obj_inventory_panel::on_step(rt::Context& c) {
    // Stops at 0, so the timer never goes negative and a finished shake stays finished.
    if (zazz_time > 0) --zazz_time;
    copy_source(c);
}

int obj_inventory_panel::entry_at(double px, double py) const {
    // The smaller of the announced length and the real list size bounds the answer, so a returned
    // index is valid in inventory_items even if the two disagree. The press is made relative to
    // the panel's corner before the grid is searched.
    const int n = std::min<int>(inventory_length, static_cast<int>(inventory_items.size()));
    return drones::inventory_entry_at(px - x, py - y, width, height, n);
}

void obj_inventory_panel::on_global_press(rt::Context& c, double px, double py) {
    if (!contains(px, py) || inventory_length == -1) return;
    const int entry = entry_at(px, py);
    if (entry < 0) return;
    // A cosmetic item opens its dialog over the panel, one at a time.
    if (inventory_type == kItems) {
        // The dialog gets the entry's index, not its item id, along with this panel's position and
        // depth.
        open_cosmetic_dialog(c, entry, x, y, depth);
        return;
    }
    pick_inventory_item(c, strip_of(c, drones::computer_of("d_cmp").slot_panel),
                        strip_of(c, drones::computer_of("f_cmp").slot_panel),
                        inventory_items[static_cast<std::size_t>(entry)]);
}

void obj_inventory_panel::on_draw(rt::Context& c) {
    draw_panel(c);
    // The titles and the empty texts have three entries each; clamping keeps any other type number
    // inside them.
    const int type = std::clamp(inventory_type, 0, 2);
    drones::draw_panel_title(c, x, y, width, kTitles[type]);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    if (inventory_length == -1) {
        draw_text_outline(c, x + width / 2, y + height / 2 + 16, "Please Wait...", 2, rt::c_black);
        return;
    }
    // An inventory that has arrived but is empty shows a half-transparent crate with the hint for
    // its type. This differs from -1, which is still waiting.
    if (inventory_length == 0) {
        c.draw.sprite_ext(c.assets.sprite(kCrate), 0, x + width / 2, y + height / 2 + 16, 2, 2, 0,
                          rt::c_white, 0.5);
        c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                               .color = rt::c_white,
                               .halign = rt::HAlign::Center,
                               .valign = rt::VAlign::Top,
                               .alpha = 1});
        draw_text_outline_ext(c, x + width / 2, y + 56, kEmptyTexts[type], 2, rt::c_black, 24, width - 24);
        return;
    }
    // The offset alternates with the timer's parity: at 35 the icons stand 4 units to the right,
    // at 34 they are back in place, and so on down to 0. It needs zazz_gold to be 1 as well as a
    // running timer.
    const double shake = zazz_time > 0 && zazz_gold == 1 ? 4.0 * (zazz_time % 2) : 0;
    const int n = std::min<int>(inventory_length, static_cast<int>(inventory_items.size()));
    for (int i = 0; i < n; ++i)
        draw_entry(c, i, shake);
}

void obj_inventory_panel::draw_entry(rt::Context& c, int index, double shake) {
    const auto i = static_cast<std::size_t>(index);
    // The index runs along a row first: with six cells of 50 units, entry 8 lies in column 2 of
    // row 1, 100 right and 50 down from the grid's corner. The shake moves entries sideways only.
    const double cx = x + drones::kGridLeft + drones::kCell * (index % drones::kGridColumns) + shake;
    const double cy = y + drones::kGridTop + drones::kCell * (index / drones::kGridColumns);
    const double id = inventory_items[i];
    const Globals& g = *c.g;
    if (inventory_type == kDrones) {
        // An id without a table row draws no icon, but its quantity is still drawn below, so the
        // cell is not skipped. The drone frame is twice the value in the icon column, while the
        // other two types use column 1 as it is.
        if (auto row = drones::row_named(g.drone_data, id))
            c.draw.sprite_ext(c.assets.sprite(drones::kDroneIcons),
                              2 * base::to_number(g.drone_data.at(*row, drones::kIcon)), cx + 25, cy + 25,
                              drones::kDroneIconScale, drones::kDroneIconScale, 0, rt::c_white, 1);
    } else if (inventory_type == kFighters) {
        if (auto row = drones::row_named(g.fighter_data, id))
            c.draw.sprite_ext(c.assets.sprite(kFighterBodies), base::to_number(g.fighter_data.at(*row, 1)),
                              cx + 25, cy + 25, 0.67, 0.67, 0, rt::c_white, 1);
    } else if (auto row = drones::row_named(g.equipment_data, id)) {
        c.draw.sprite_ext(c.assets.sprite(kCosmeticItems), base::to_number(g.equipment_data.at(*row, 1)),
                          cx + 25, cy + 25, 0.5, 0.5, 0, rt::c_white, 1);
    }
    // The quantities are a separate list, so an entry beyond its end reads as 0 instead of being
    // read out of range.
    const int quantity = i < inventory_quantities.size() ? inventory_quantities[i] : 0;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Bottom,
                           .alpha = 1});
    draw_text_outline(c, cx + 2, cy + 48, drones::quantity_text(quantity), 2, rt::c_black);
}
