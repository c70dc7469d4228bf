/*
 * Brings in the AI fighter as the "delta" wingmate. `bhv_lf` clears the present ships, reports the
 * fighter and shows a notice; the spawning between them can also be called alone. Spawning fills
 * in the fighter, runs its set-up, writes its combat stats and only then orders the fly-in. Both
 * commands share one argument list: mode, power-up level, fighter type and, for the notice only,
 * fighter level.
 */
#include "battle/ships/commands/fighter_commands.h"

#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/fighter_rules.h"
#include "battle/ships/obj_fighter.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/joined_notice_fields.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "ui/ui_look.h"

namespace {

// The slot and the owner name must change together: the ship is registered under one and its stats
// are stored under the other.
constexpr std::size_t kFighterSlot = 2; // "delta"
constexpr const char* kOwner = "delta";
constexpr const char* kLentFighter = "2";
constexpr int kLabelColumn = 2;
constexpr int kDamageColumn = 3;
constexpr double kNoticeHalfWidth = 128;
constexpr double kNoticeY = 128;

// The level label of the fighter level table (" Mk II" ...), empty for a level it has no row for.
std::string level_label(const base::Table& costs, std::string_view level) {
    const std::optional<long long> whole = base::to_whole_number(level);
    // Level n has its row at n + 1, so level "2" reads row 3. Text that is no whole number gives
    // an empty label.
    if (!whole || !table_has_item(costs, *whole + 1)) return {};
    return costs.at(*whole + 1, kLabelColumn);
}

void show_joined(rt::Context& c, const std::string& name) {
    // Half the notice's width is taken off the middle of the view to centre it: a view 640 wide
    // puts it at x 192.
    rt::Instance* notice =
        c.world.create(kJoinedNoticeType, ui::view_width(c) / 2 - kNoticeHalfWidth, kNoticeY);
    if (auto* fields = dynamic_cast<JoinedNoticeFields*>(notice)) {
        fields->player_name = name;
        fields->joined = 1;
    }
}

void write_stats(rt::Context& c, double damage_cell, double powerup_level) {
    // The multiplier `fd_x` comes from the local player, while the results are stored for "delta".
    const FighterStats stats = fighter_stats(damage_cell, powerup_level, getPlayerStat(c, "fd_x", "self"));
    bhv_sps(c, "s_dmg", stats.s_dmg, kOwner);
    // The three levels share the one power-up value.
    for (const char* key : {"s_lvl", "m_lvl", "f_lvl"})
        bhv_sps(c, key, stats.powerups, kOwner);
    bhv_sps(c, "m_dmg", stats.m_dmg, kOwner);
}

} // namespace

obj_fighter* bhv_spawnFighter(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    auto* fighter = c.world.create<obj_fighter>(g.center_lane, g.front_rank);
    // Leaves before the slot is written, so a failed creation keeps the old entry.
    if (!fighter) return nullptr;
    g.network_ship[kFighterSlot] = fighter->id();
    if (a[0] == kLentFighter) fighter->generous_mode = 1;

    // The fighter's level is the local player's own `f_cmp`, not an argument.
    const double f_cmp = getPlayerStat(c, "f_cmp", "self");
    fighter->_owner = kOwner;
    fighter->is_auto = 1;
    fighter->fighter_type = base::to_number(a[2]);
    fighter->fighter_level = f_cmp;
    const FighterRow row = fighter_row(g.fighter_data, fighter->fighter_type);
    fighter->fighter_sprite = row.look;
    bhv_sps(c, "shld_lv", row.shield, kOwner);

    const long long damage_row = fighter_damage_row(g.level, f_cmp);
    // Without a damage row for this level the fighter still appears, but unarmed.
    if (!table_has_item(g.fighter_cost_data, damage_row)) {
        trace(c, "no fighter level row " + std::to_string(damage_row) + ", fighter unarmed");
        fighter->armed = 0;
    }
    fighter->ship_center = g.center_lane;
    fighter->left_lane = g.left_lane;
    fighter->right_lane = g.right_lane;
    // The owner, type, look, lanes and `armed` flag are all filled in before this order, so the
    // set-up can read them.
    c.world.call(fighter->id(), ship_ops::kSetUp, nullptr);

    write_stats(c, base::to_number(g.fighter_cost_data.at(damage_row, kDamageColumn)), base::to_number(a[1]));
    c.world.call(fighter->id(), ship_ops::kFlyIn, nullptr);
    return fighter;
}

void bhv_lf(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    // The ships go before the new one is made; otherwise this loop would destroy the new fighter
    // as well.
    for (const rt::InstanceId ship : g.network_ship)
        if (rt::Instance* s = c.world.find(ship)) c.world.destroy(s);
    if (rt::Instance* badge = c.world.find(g.wingmate_profile)) c.world.destroy(badge);
    // The type goes before the power-up level, the reverse of the argument order: level "3" and
    // type "7" send "sm_rrFF,7,3". It is sent only while a wingmate class is set, so the class
    // must not be cleared earlier.
    if (!g.wingmate_class.empty()) gNetworkInput(c, "sm_rrFF," + std::string(a[2]) + "," + std::string(a[1]));
    bhv_spawnFighter(c, a);
    g.wingmate_class.clear();
    const FighterRow row = fighter_row(g.fighter_data, base::to_number(a[2]));
    show_joined(c, row.name + level_label(g.fighter_cost_data, a[3]));
}
