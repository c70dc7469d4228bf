/*
 * Turns levels and boss indexes into awards, names, map views and pictures, mostly through fixed
 * tables. A level is read in two ways: boss_index_of_level knows only the boss levels and gives -1
 * elsewhere, while boss_band_of_level finds a band for every level. The three award functions
 * share by_index, so a -1 passed on to them pays 0. Functions that take the context look up what
 * they need afresh on each call, and nothing is kept between calls.
 */
#include "core/rules/award_rules.h"

#include <array>
#include <cmath>

#include "base/number.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

namespace {

// The highest boss index. It sizes the award and planet tables to 13 entries and the band starts
// to 12; raising it without adding values would compile and fill the new entries with zeros or
// empty text.
constexpr int kLastBoss = 12;

// The first level of each boss band after band 0.
constexpr std::array<long long, kLastBoss> kBandStarts = {10,  30,  60,  100, 160, 180,
                                                          220, 260, 320, 340, 380, 420};

constexpr std::array<int, kLastBoss + 1> kStardust = {1, 3, 6, 10, 21, 36, 55, 78, 105, 136, 171, 210, 250};
constexpr std::array<int, kLastBoss + 1> kGems = {1, 2, 3, 5, 10, 18, 26, 36, 52, 78, 100, 128, 128};
// The closing 0 matters: by_index repeats the last entry, so it keeps the chance at 0 for indexes
// above 12 too.
constexpr std::array<int, kLastBoss + 1> kCrystal = {0, 0, 0, 0, 4, 7, 11, 16, 22, 29, 39, 45, 0};
constexpr std::array<std::string_view, kLastBoss + 1> kPlanets = {"Arris",
                                                                  "Frorozia",
                                                                  "Amazrark",
                                                                  "Raadiria",
                                                                  "Cinder",
                                                                  "Urtara",
                                                                  "Atmos",
                                                                  "Oceania",
                                                                  "Planet Killer Orbit",
                                                                  "Planet Killer Surface",
                                                                  "Planet Killer Interior",
                                                                  "Planet Killer Core",
                                                                  "???"};

// Index tables are read past their end as their last entry, and below 0 as `below`.
template <class T, std::size_t N> T by_index(const std::array<T, N>& table, long long index, T below) {
    // Tested first, because a negative index would pass the size check below and become huge in
    // the cast to size_t.
    if (index < 0) return below;
    return index >= static_cast<long long>(N) ? table[N - 1] : table[static_cast<std::size_t>(index)];
}

} // namespace

int boss_index_of_level(long long level) {
    // Taken before the switch, so from 420 up every level has a boss, while below that only the
    // listed ones do.
    if (level > 419) return kLastBoss;
    switch (level) {
    case 19:
        return 0;
    case 39:
        return 1;
    case 59:
        return 2;
    case 79:
    case 99:
        return 3;
    case 119:
    case 139:
    case 159:
        return 4;
    case 179:
        return 5;
    case 199:
    case 219:
        return 6;
    case 239:
    case 259:
        return 7;
    case 279:
    case 299:
    case 319:
        return 8;
    case 339:
        return 9;
    case 359:
    case 379:
        return 10;
    case 399:
    case 419:
        return 11;
    default:
        // Not 0, which is a real boss index.
        return -1;
    }
}

int scr_getBossFromLevel(rt::Context& c) {
    return boss_index_of_level(c.g->level);
}

// Counts the starts reached. Level 39 has passed 10 and 30 and gives 2, though its boss index is
// 1, so the two numbers cannot stand in for each other.
int boss_band_of_level(long long level) {
    int band = 0;
    for (const long long start : kBandStarts)
        if (level >= start) ++band;
    return band;
}

int scr_getNearestBoss(rt::Context& c) {
    return boss_band_of_level(c.g->level);
}

int scr_getPrestigeAward(long long boss_index) {
    return by_index(kStardust, boss_index, 0);
}

int scr_getGemsAward(long long boss_index) {
    return by_index(kGems, boss_index, 0);
}

int scr_getCrystalChance(long long boss_index) {
    return by_index(kCrystal, boss_index, 0);
}

// Both ends are checked here because this table is not read through by_index. The returned view
// refers to a string literal, so it stays valid after the call.
std::string_view scr_getPlanetName(long long planet_index) {
    if (planet_index < 0 || planet_index > kLastBoss) return {};
    return kPlanets[static_cast<std::size_t>(planet_index)];
}

int scr_isOnThisMap(long long boss_index, std::string_view view) {
    if (boss_index < 0 || boss_index >= kLastBoss) return 0;
    // Index 12 would fall through to "2" if the check above had not already turned it away.
    const std::string_view home = boss_index < 4 ? "0" : boss_index < 8 ? "1" : "2";
    return view == home ? 1 : 0;
}

// A node's state sits at its own index but its price one row further on, in column 7: node 0 is
// priced from row 1.
double scr_grandPrestigeUpgrades(rt::Context& c) {
    const Globals& g = *c.g;
    double sum = 0;
    // A state beyond the table belongs to no node and its price cell reads as 0.
    for (std::size_t node = 0; node < g.prestige_menu_status.size(); ++node)
        if (g.prestige_menu_status.at(static_cast<long long>(node)) == 1)
            sum += base::to_number(g.prestige_menu_data.at(node + 1, 7));
    return sum;
}

double scr_grandPrestigeStardust(rt::Context& c) {
    return getPlayerStat(c, "c_pr", "self") * getBalanceStat(c, "rscr");
}

// With `f_strt` 100 and `b_e` 20, level 139 gives next 140, 40 above the start with remainder 0,
// so 1; level 140 leaves remainder 1, so 0.
int scr_isEndLevelBoss(rt::Context& c) {
    const double next = static_cast<double>(c.g->level) + 1;
    const double fighters = getBalanceStat(c, "f_strt");
    if (next == getBalanceStat(c, "m_strt") || next == getBalanceStat(c, "d_strt") || next == fighters)
        return 1;
    // The bands after the fighters' start need their length; without one there is no band boss.
    const double band = getBalanceStat(c, "b_e");
    // Written as a negated test so that a NaN length ends here too.
    if (!(band > 0)) return 0;
    // The first test is needed because fmod also gives 0 for whole bands below the start.
    return next > fighters && std::fmod(next - fighters, band) == 0 ? 1 : 0;
}

std::string ship_skin_sprite_name(long long skin_index) {
    long long picture = skin_index < 0 ? 0 : skin_index;
    if (picture > 15) picture = 15;
    return "spr_ship_skin_" + std::to_string(picture);
}

rt::SpriteId scr_getShipSkinSprite(rt::Context& c, long long skin_index) {
    return c.assets.sprite(ship_skin_sprite_name(skin_index));
}

// The floored estimate normally lands on the largest triangle not above n, so stepping up is the
// usual path and not just a correction: 7 starts at 3, whose triangle 6 falls short, and ends at
// 4.
long long scr_getBranchRoot(long long n) {
    if (n < 2) return 1;
    // The root of the quadratic, then a step either way to undo its rounding.
    auto r = static_cast<long long>(std::floor((std::sqrt(8.0 * static_cast<double>(n) + 1) - 1) / 2));
    if (r < 1) r = 1;
    // k * (k + 1) / 2 without overflow for every n a long long holds: halve the even factor first.
    const auto reaches = [n](long long k) {
        const auto u = static_cast<unsigned long long>(k);
        const unsigned long long triangle = u % 2 == 0 ? (u / 2) * (u + 1) : u * ((u + 1) / 2);
        return triangle >= static_cast<unsigned long long>(n);
    };
    // Going down while the smaller value still reaches n, then up until r does, leaves the
    // smallest fitting r whichever side the estimate fell on.
    while (r > 1 && reaches(r - 1))
        --r;
    while (!reaches(r))
        ++r;
    return r;
}
