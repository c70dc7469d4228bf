/*
 * Ending a boss level is done in a fixed order: ship positions are saved, the field is emptied,
 * two kinds of alert are removed, and only then is the checkpoint screen made and filled. The
 * saved positions and autopilot flag go into the globals, so they do not depend on the ships
 * staying. If the screen cannot be made, the clearing has still happened. Cargo lines arrive later
 * by a separate command.
 */
#include "battle/level/commands/checkpoint_commands.h"

#include <algorithm>

#include "base/number.h"
#include "base/whole.h"
#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/level/flow/checkpoint_rules.h"
#include "battle/level/flow/obj_checkpoint_transition.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_readers.h"

namespace {

constexpr const char* kBossFamily = "obj_kd_boss";
constexpr int kRemoveBossOp = 1; // the boss or mini boss goes, with its wall's wrecks
constexpr double kBelowTheView = 2000;

double own(rt::Context& c, std::string_view key) {
    return getPlayerStat(c, key, "self");
}

} // namespace

void bhv_mStart(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    // Without a local ship `my_x` keeps its earlier value.
    if (rt::Instance* ship = c.world.find(g.local_ship)) g.my_x = ship->x;
    // This takes the boss and its wrecks but not live turrets; those count as enemies and go in
    // the loop below.
    c.world.call(kBossFamily, kRemoveBossOp);
    c.world.for_each(obj_enemy_base::kTypeName, [&](rt::Instance& enemy) {
        // The move must come before the destroy, because removal code reads the position: a
        // turret, for one, drops its coin where it stands, so that coin lands at 2000 too.
        enemy.y = kBelowTheView;
        c.world.destroy(&enemy);
    });
    // Each partner found overwrites the last, so with two partners flying the later slot's x is
    // the one kept.
    for (const rt::InstanceId slot : g.network_ship) {
        rt::Instance* ship = c.world.find(slot);
        if (!ship) continue;
        if (const auto* carrier = dynamic_cast<const ShotCarrier*>(ship)) g.was_auto = carrier->is_auto;
        g.wing_x = ship->x;
    }
    remove_alerts(c, kPrestigeAlertKind);
    remove_alerts(c, kCharacterAlertKind);

    auto* screen = c.world.create<obj_checkpoint_transition>(0, 0);
    if (!screen) return;
    screen->won_crystal = base::to_number(a[0]);
    screen->show_premium_award = a[1];
    // Rolls count down to the revealing one: junk and a negative count read as none left.
    screen->rolls = static_cast<double>(std::max<long long>(0, base::to_whole(base::to_number(a[2]))));
    // `won_crystal` must be set on the screen before this, as the standing reads it from there.
    const checkpoint::GrandStanding standing{scr_grandPrestigeUpgrades(c),
                                             scr_grandPrestigeStardust(c),
                                             own(c, "scr_x"),
                                             own(c, "crs_x"),
                                             own(c, "c_crs"),
                                             screen->won_crystal,
                                             own(c, "c_cry")};
    screen->eligible = checkpoint::eligible_for_grand(standing) ? 1 : 0;
}

void bhv_sCT(rt::Context& c, const rt::ScriptArgs& a) {
    if (auto* screen = c.world.first_as<obj_checkpoint_transition>()) screen->take_cargo(a[0]);
}
