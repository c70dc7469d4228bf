/*
 * Applies the server's hangar messages to the globals, credits resources, and opens the dialogs
 * that report an empty tank or a finished harvest. Packed arguments are split into records and
 * fields, padded to a fixed count, and then stored by position. Slot times count from the shared
 * hangar reference, so a command that stores times also sets that reference. Credits are given
 * before the slot is checked, so a bad slot name cannot lose them.
 */
#include "screens/loadout/fighters/hangar_commands.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "battle/level/flow/formation_rules.h"
#include "core/common/utilities.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/fighters/hangar_clock.h"
#include "screens/loadout/fighters/loot_flight.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr int kCargoSlots = 5;
constexpr const char* kHarvestIcons = "spr_fighter_harvest_icons";
constexpr const char* kOutOfFuelPicture = "spr_fighter_no_fuel";
constexpr const char* kSlotPanel = "obj_nufighter_panel";
constexpr int kRemoveControlsOp = 2, kBuildControlsOp = 1;

// The pieces of a record, padded with "0" to `fields` (extra ones are ignored).
std::vector<std::string> fields_of(std::string_view record, std::string_view delimiter, std::size_t fields) {
    std::vector<std::string> out = base::string_split(delimiter, record, true);
    // resize also cuts surplus pieces, so callers can index up to the requested count without a
    // check.
    out.resize(fields, "0");
    return out;
}

// The records of an argument, padded with "x" to `records`.
std::vector<std::string> records_of(std::string_view text, std::size_t records) {
    std::vector<std::string> out = base::string_split("@", text, true);
    // The "x" marks a record that did not arrive; the callers swap it for a record of zeros in
    // their own format.
    out.resize(records, "x");
    return out;
}

std::optional<int> named_slot(rt::Context& c, std::string_view command, std::string_view text) {
    const std::optional<int> slot = hangar::slot_of(text);
    if (!slot) trace(c, std::string(command) + ": no fighter slot " + std::string(text));
    return slot;
}

// Writes one slot. The time is relative to the hangar reference, so the caller must bring that
// reference to now in the same command. The amount is stored as display text, ready for the
// harvest dialog, and cannot be used for arithmetic afterwards.
void set_slot(Globals& g, std::size_t j, const std::string& fuel, const std::string& code,
              std::string_view ms, std::string_view amount) {
    g.fighter_fuel_strings[j] = fuel;
    g.fighter_mission_strings[j] = code;
    g.fighter_mission_time[j] = base::to_number(ms);
    g.fighter_amount_strings[j] = getNumberString(base::to_number(amount));
}

struct PowerupCredit {
    LootKind kind;
    const char* stat;
};
// The non-gold resources in the cargo's order, which is also the harvest codes "1" to "5".
constexpr std::array<PowerupCredit, 5> kCredits{{{LootKind::Arms, "s_lvl"},
                                                 {LootKind::Missile, "m_lvl"},
                                                 {LootKind::Drone, "d_lvl"},
                                                 {LootKind::Fighter, "f_lvl"},
                                                 {LootKind::Stardust, "c_pr"}}};

// The icon count is separate from the amount because a harvest shows a reduced number of icons
// while a cargo passes its amount for both. bhv_sps is given the new total, so the present stat is
// read and added to first.
void credit(rt::Context& c, const PowerupCredit& k, double amount, double icons) {
    fly_loot(c, k.kind, icons);
    bhv_sps(c, k.stat, getPlayerStat(c, k.stat, "self") + amount, "setup");
}

void open_picture_dialog(rt::Context& c, obj_modal_dialog* d, std::string_view sheet, int frame) {
    d->action = "close";
    d->things_sprite = c.assets.sprite(sheet);
    d->icon = frame;
}

} // namespace

namespace hangar {

std::string_view resource_name(std::string_view code) {
    static constexpr std::array<std::string_view, 6> kNames{
        " Arms Powerups", " Missile Powerups", " Drone Powerups", " Fighter Powerups", " Stardust", " Gold"};
    const std::optional<long long> n = base::to_whole_number(code);
    // The length test refuses longer spellings of a number, such as "01". bhv_fRes relies on it: a
    // non-empty name means that code[0] is the whole code and lies between '1' and '6'.
    if (code.size() != 1 || !n || *n < 1 || *n > 6) return {};
    return kNames[static_cast<std::size_t>(*n - 1)];
}

} // namespace hangar

// All eight slots are overwritten, so no old time survives and the reference can move without a
// rebase.
void bhv_fData(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    const std::vector<std::string> records = records_of(a[0], hangar::kSlots);
    for (std::size_t j = 0; j < hangar::kSlots; ++j) {
        // The conditional produces a temporary string, which the reference keeps alive until the
        // end of the loop body.
        const std::string& record = records[j] == "x" ? std::string("0?0?0?0") : records[j];
        const std::vector<std::string> f = fields_of(record, "?", 4);
        set_slot(g, j, f[0], f[1], f[2], f[3]);
    }
    g.fighter_mission_timer = static_cast<double>(c.clock().now_ms());
}

void bhv_fDataOne(rt::Context& c, const rt::ScriptArgs& a) {
    const std::optional<int> slot = named_slot(c, "bhv_fDataOne", a[0]);
    if (!slot) return;
    // The rebase must come before the new record is stored, or the fresh time would lose the
    // elapsed time too. With 20000 ms elapsed, another slot's 60000 becomes 40000, while a new
    // 90000 stays whole.
    hangar::rebase(c);
    auto field = [&](std::size_t i) { return a[i].empty() ? std::string("0") : std::string(a[i]); };
    set_slot(*c.g, static_cast<std::size_t>(*slot), field(1), field(2), field(3), field(4));
    c.g->fighter_mission_timer = static_cast<double>(c.clock().now_ms());
}

void bhv_fChps(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    const std::vector<std::string> records = records_of(a[0], kCargoSlots);
    for (std::size_t j = 0; j < kCargoSlots; ++j) {
        const std::string& record = records[j] == "x" ? std::string("0-0-0-0-0-0-0-0") : records[j];
        // The field order is checkpoint, gold, arms, missile, drone, fighter, prestige, fuel. Gold
        // alone is reformatted for display. Fuel goes into the same strings that the slot records
        // fill, so for these slots the later message wins.
        const std::vector<std::string> f = fields_of(record, "-", 8);
        g.fighter_checkpoint_strings[j] = f[0];
        g.fighter_gold_strings[j] = getNumberString(base::to_number(f[1]));
        g.fighter_arms_strings[j] = f[2];
        g.fighter_missile_strings[j] = f[3];
        g.fighter_drone_strings[j] = f[4];
        g.fighter_fighter_strings[j] = f[5];
        g.fighter_prestige_strings[j] = f[6];
        g.fighter_fuel_strings[j] = f[7];
    }
}

void bhv_fl(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    trace(c, "got fighter loots" + std::string(a[0]));
    // Gold comes first, followed by the five resources in the order of kCredits, which is why the
    // loop below reads cargo[i + 1].
    const std::vector<std::string> cargo = fields_of(a[0], "-", 6);
    const double gold = base::to_number(cargo[0]);
    // One icon stands for one level-scaled unit of gold, rounded up: 450 gold at a scale of 100
    // asks for 5 icons.
    fly_loot(c, LootKind::Gold, std::ceil(gold / enemy_gold_scale(g.level)));
    g.gold += gold;
    // The text is a separate copy of the gold total and has to be renewed whenever the number
    // changes.
    g.gold_string = getNumberString(g.gold);
    for (std::size_t i = 0; i < kCredits.size(); ++i) {
        const double amount = base::to_number(cargo[i + 1]);
        credit(c, kCredits[i], amount, amount);
    }
    // "-1" returns here, before the slot is parsed, so it leaves no debug line. The active slot
    // changes only when the third argument is "1".
    if (a[1] == "-1" || a[2] != "1") return;
    if (const std::optional<int> slot = named_slot(c, "bhv_fl", a[1])) g.active_fighter_slot = *slot;
}

void bhv_fnf(rt::Context& c, const rt::ScriptArgs&) {
    auto* d = c.world.create<obj_modal_dialog>(16, 128);
    if (!d) return;
    d->width = ui::view_width(c) - 32;
    d->height = 456;
    d->depth = -100;
    d->title_string = "Out of Fuel";
    d->body_string = "This fighter is out of fuel. You can refuel all fighters for Gems at the store, or by "
                     "returning to base. It has, however, just given you its cargo of resources, if any.";
    open_picture_dialog(c, d, kOutOfFuelPicture, 0);
}

// Credits the resource named by the message, then clears the slot and reports the result from the
// slot's own record. The dialog therefore shows the stored code and amount, not the ones just
// credited.
void bhv_fRes(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    const std::optional<int> slot = named_slot(c, "bhv_fRes", a[0]);
    const double resource = base::to_number(a[1]);
    const double amount = base::to_number(a[2]);
    const double icons = amount >= 4 ? 4 : 1;
    // Gold is code 6 and has no entry in kCredits, so it takes its own branch. Codes 1 to 5 map to
    // indexes 0 to 4; a fraction or any other number credits nothing.
    if (resource == 6) {
        fly_loot(c, LootKind::Gold, icons);
        bhv_sps(c, "c_g", g.gold + amount, "setup");
    } else if (resource >= 1 && resource <= 5 && resource == std::floor(resource)) {
        credit(c, kCredits[static_cast<std::size_t>(resource) - 1], amount, icons);
    }
    if (!slot) return;
    const auto j = static_cast<std::size_t>(*slot);
    // The code is copied because the slot is reset to "0" below, while the dialog still needs it
    // for its name and picture.
    const std::string code = g.fighter_mission_strings[j];
    const std::string_view name = hangar::resource_name(code);
    g.fighter_mission_strings[j] = "0";
    g.fighter_mission_time[j] = 0;
    // The slot is cleared before this point so that rebuilt controls can reflect an idle fighter.
    // Removing comes before building, otherwise the old controls would remain beside the new ones.
    c.world.for_each(kSlotPanel, [&](rt::Instance& panel) {
        panel.on_operation(c, kRemoveControlsOp, nullptr);
        panel.on_operation(c, kBuildControlsOp, nullptr);
    });
    // A slot whose code was "0" or "7" has no resource name, so it is cleared without a dialog.
    if (name.empty()) return;
    auto* d = c.world.create<obj_modal_dialog>(32, 128);
    if (!d) return;
    d->width = ui::view_width(c) - 64;
    d->height = 556;
    d->depth = -200;
    d->uncancelable = 1;
    d->title_string = "Harvest Complete";
    d->body_string = "Your fighter has returned from a mission to gather " + g.fighter_amount_strings[j] +
                     std::string(name);
    // The sheet is stepped through two frames per resource: code "1" takes frame 0, code "3" frame
    // 4 and code "6" frame 10.
    open_picture_dialog(c, d, kHarvestIcons, 2 * (code[0] - '1'));
}
