/*
 * Text arguments are turned into numbers, passed to the level rules together with the balance
 * values or the current level, and the answer is written to the trace under the command's name.
 * The balance values are read again on each call, so a change from the server counts at once.
 * `map_from_level` also returns its room to other callers.
 */
#include "battle/level/commands/level_formulas.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/level/flow/level_rules.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

namespace {

void report(rt::Context& c, std::string_view name, std::string_view value) {
    trace(c, std::string(name) + " = " + std::string(value));
}

} // namespace

long long level_arg(std::string_view text) {
    const double v = base::to_number(text);
    // Converting a double too large for the integer type is undefined, so non-finite values are
    // settled here and the rest are clamped before the cast. The fraction is cut towards zero:
    // 419.9 gives 419 and -3.7 gives -3.
    if (!std::isfinite(v)) return v > 0 ? 1LL << 52 : -(1LL << 52);
    const double limit = 4503599627370496.0; // 2^52: every whole number below it is exact
    return static_cast<long long>(std::trunc(std::fmax(-limit, std::fmin(limit, v))));
}

LevelBands level_bands(rt::Context& c) {
    return LevelBands{getBalanceStat(c, "m_strt"), getBalanceStat(c, "d_strt"), getBalanceStat(c, "f_strt"),
                      getBalanceStat(c, "b_e")};
}

void incGetHP(rt::Context& c, const rt::ScriptArgs& a) {
    // The level comes from the current game, not from the arguments, so the same command can give
    // another answer later.
    const double hp = enemy_hit_points(base::to_number(a[0]), base::to_number(a[1]), c.g->level);
    report(c, "incGetHP", base::format_number(hp));
}

void incGetGold(rt::Context& c, const rt::ScriptArgs& a) {
    // Only the second argument counts; the first is not read.
    report(c, "incGetGold", base::format_number(enemy_gold_scale(base::to_number(a[1]))));
}

std::string_view map_from_level(rt::Context& c, long long level) {
    const std::string_view room = room_of_level(level, level_bands(c));
    if (room == kJungleRoom) c.world.call(kAlertBarType, kAddPrestigeAlertOp);
    return room;
}

void bhv_getMapFromLevel(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "bhv_getMapFromLevel", map_from_level(c, level_arg(a[0])));
}

void bhv_getPlanetSpriteFromLevel(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "bhv_getPlanetSpriteFromLevel",
           std::to_string(sprite_set_of_level(level_arg(a[0]), level_bands(c))));
}

void bhv_getPlanetSpriteNew(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "bhv_getPlanetSpriteNew",
           std::to_string(planet_picture_of_level(level_arg(a[0]), level_bands(c))));
}
