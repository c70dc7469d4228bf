// The boss, planet and award rules.
//
// The levels are grouped by their bosses: every boss level has a boss index from 0 to 12, which picks
// the boss's look (index mod 4) and what beating it pays (stardust, gems, the chance of a crystal) on the
// checkpoint screen and the SPACE map. The fixed tables live here, with the planet names, the map views
// the boss awards are shown on, the two halves of the grand-prestige Megadust total, the end-of-band boss
// test, the ship skin pictures and the triangular root of the upgrade branches. Everything here only
// reads: the current level, the stat stores, the balance values and the owned-upgrade states.
#pragma once

#include <string>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/context.h"

// The boss index of a boss level: 19 is 0, 39 is 1, 59 is 2, 79 and 99 are 3, ..., 399 and 419 are 11,
// and every level above 419 is 12. Any other level has no boss index and gives -1.
[[nodiscard]] int boss_index_of_level(long long level);
// The boss index of the current level (`level`); -1 when no boss is fought at it.
[[nodiscard]] int scr_getBossFromLevel(rt::Context& c);

// The boss band a level lies in: up to 9 is 0, 10 to 29 is 1, ..., 380 to 419 is 11, 420 and up 12.
[[nodiscard]] int boss_band_of_level(long long level);
// The band of the current level (`level`).
[[nodiscard]] int scr_getNearestBoss(rt::Context& c);

// Stardust paid for a boss, before the player's `pr_x`: 1, 3, 6, 10, 21, ... 210 for 0 to 11, 250 from 12
// on; 0 below 0.
[[nodiscard]] int scr_getPrestigeAward(long long boss_index);
// Gems paid for a boss: 1, 2, 3, 5, 10, ... 100 for 0 to 10, 128 from 11 on; 0 below 0.
[[nodiscard]] int scr_getGemsAward(long long boss_index);
// The crystal chance in percent: 0 for 0 to 3, 4 to 45 for 4 to 11, 0 from 12 on and below 0.
[[nodiscard]] int scr_getCrystalChance(long long boss_index);
// The planet of a boss index, "Arris" to "Planet Killer Core" and "???" for 12; the empty text outside
// 0 to 12.
[[nodiscard]] std::string_view scr_getPlanetName(long long planet_index);

// 1 when a boss award belongs on the map view: indexes 0 to 3 on "0", 4 to 7 on "1", 8 to 11 on "2";
// 12 and above belong on no view. The view is compared as text.
[[nodiscard]] int scr_isOnThisMap(long long boss_index, std::string_view view);

// The stardust price of every prestige node the player owns (state 1); picked nodes (2) are not bought
// yet and add nothing.
[[nodiscard]] double scr_grandPrestigeUpgrades(rt::Context& c);
// The Megadust the stardust held is worth: own `c_pr` times the balance value `rscr`.
[[nodiscard]] double scr_grandPrestigeStardust(rt::Context& c);

// 1 when the level after the current one starts a new band: it is `m_strt`, `d_strt` or `f_strt`, or lies
// a whole number of bands (`b_e` levels each) above `f_strt`. Until the balance gives a band length
// above 0 only the three starts count (nothing is divided by it).
[[nodiscard]] int scr_isEndLevelBoss(rt::Context& c);

// The sprite name of a ship skin's picture: skins 0 to 14 have their own ("spr_ship_skin_0" to
// "spr_ship_skin_14"), 15 to 19 share "spr_ship_skin_15". A skin below 0 shows the factory ship (0), one
// above 19 the last picture.
[[nodiscard]] std::string ship_skin_sprite_name(long long skin_index);
// The picture of a ship skin (kNone when the sprite is not among the assets).
[[nodiscard]] rt::SpriteId scr_getShipSkinSprite(rt::Context& c, long long skin_index);

// The smallest r with r * (r + 1) / 2 >= n: 1 gives 1, 2 and 3 give 2, 4 to 6 give 3, ... 16 to 21 give
// 6. Anything below 2 gives 1; the rule goes on past 21.
[[nodiscard]] long long scr_getBranchRoot(long long n);
