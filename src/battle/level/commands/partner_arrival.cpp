/*
 * Partner changes reach the battle here. An arrival is checked for a known class, then the old
 * helpers, badge and slot ship are replaced by the new partner's, with the field report sent on
 * the way. A loss is handled only while a boss exists: the ship is taken down first and the fight
 * is then tested for defeat. The field report samples one point per formation cell and asks
 * whether any enemy's box contains it.
 */
#include "battle/level/commands/partner_arrival.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "battle/level/hud/notices.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/ships/commands/partner_commands.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_lookup_rules.h"
#include "battle/ships/ship_spawning.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/enemy_fields.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"

namespace {

constexpr const char* kFighterType = "obj_fighter";
constexpr double kAssumedDroneDamage = 1000; // what every arrival writes under "delta"'s `s_dmg`

// The walk has no early end, so once an enemy is found the flag spares the remaining ones their
// box test.
bool covered(rt::Context& c, double x, double y) {
    bool found = false;
    c.world.for_each(kEnemyFamilyType, [&](rt::Instance& enemy) {
        if (!found && enemy.box(c.assets).contains(x, y)) found = true;
    });
    return found;
}

void remake_badge(rt::Context& c, const std::string& player_class) {
    if (rt::Instance* old = c.world.find(c.g->wingmate_profile)) c.world.destroy(old);
    make_wingmate_badge(c, player_class);
}

} // namespace

std::string enemy_field_text(rt::Context& c) {
    const Globals& g = *c.g;
    const std::array<double, kGridColumns> lanes = {g.left_lane, g.center_lane, g.right_lane};
    std::array<bool, kGridCells> occupied{};
    for (int column = 0; column < kGridColumns; ++column)
        for (int row = 0; row < kGridRows; ++row)
            occupied[static_cast<std::size_t>(cell_index(column, row))] =
                covered(c, lanes[static_cast<std::size_t>(column)], row_target_y(row));
    return field_text(occupied);
}

void bhv_PlayerStatus(rt::Context& c, const rt::ScriptArgs& a) {
    const std::string_view status = a[0];
    const std::string player_class(a[1]);
    for (std::size_t i = 0; i < 3; ++i)
        trace(c, a[i]);
    const std::optional<int> slot = class_slot(player_class);
    // The class is checked before anything is changed, so an unknown one leaves the fighters,
    // badge and ships as they were.
    if (!slot) return;

    c.world.destroy_all(kFighterType);
    remake_badge(c, player_class);
    const bool joined = status == "joined";
    if (joined && !c.world.any(obj_kd_boss::kTypeName))
        gNetworkInput(c, "bhv_clearEnemies," + enemy_field_text(c));
    show_joined_notice(c, getPlayerString(c, "userName", player_class), joined);
    // The old ship must go before the new one is made, since both belong to the same slot.
    destroy_slot_ship(c, *slot);
    spawnNetworkShip(c, player_class, 0.0);
    // The value is written under "delta" whichever class has arrived.
    bhv_sps(c, "s_dmg", kAssumedDroneDamage, "delta");
    if (a[2] == "1") call_alert_bars(c, kAddRateAlertOp);
}

void bhv_wingmateDestroyed(rt::Context& c, const rt::ScriptArgs& a) {
    const auto* boss = c.world.first_as<obj_kd_boss>();
    if (!boss) return;
    // The loss is applied before the check below, so that the check already sees this ship as
    // lost. If the class has no ship, only the check runs.
    if (const auto* ship = c.world.find_as<obj_ship_base>(getShipFromClass(c, a[0])))
        lose_ship_in_fight(c, *boss, ship->id(), ship->x, ship->y);
    boss_loss_check(c);
}
