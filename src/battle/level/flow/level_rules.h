// The level bands: which room, enemy looks and planet a level belongs to, and when the band warning sounds.
//
// The balance values `m_strt`, `d_strt` and `f_strt` are the levels at which missiles, drones and
// fighters start; after `f_strt` the levels fall into bands of `b_e` levels each (band k holds
// f_strt + k * b_e <= level < f_strt + (k + 1) * b_e). A room, an enemy sprite set and a planet picture
// belong to each stretch. Until the server has sent a band length above 0 every level from `f_strt` up
// counts as band 0, so nothing is ever divided by it. Everything here is a pure rule over plain values;
// the level start, the formation builder and the enemies wire them to the globals.
#pragma once

#include <array>
#include <string_view>

// The four balance values that divide the levels (0 when the server has not sent one).
struct LevelBands {
    double m_strt = 0;
    double d_strt = 0;
    double f_strt = 0;
    double b_e = 0;
};

// The level rooms, in band order: the three early planets, then the bands 0 to 8 after the fighters'
// start; `lvl_space` hosts the tutorial and every level past band 8.
inline constexpr std::array<std::string_view, 13> kLevelRooms = {
    "lvl_desert_planet", "lvl_ice_planet",   "lvl_jungle_planet", "lvl_alien_planet",  "lvl_cinder_planet",
    "lvl_urtara_planet", "lvl_atmos_planet", "lvl_ocean_planet",  "lvl_base_approach", "lvl_base_exterior",
    "lvl_base_interior", "lvl_base_core",    "lvl_space"};
inline constexpr std::string_view kJungleRoom = "lvl_jungle_planet";

// The band after the fighters' start a level lies in (0, 1, 2, ...), or -1 below `f_strt`. Without a
// band length above 0 every level from `f_strt` up is band 0.
[[nodiscard]] long long band_after_fighters(long long level, const LevelBands& bands);

// The room of a level, first match winning: 0 or below the space room (tutorial), below `m_strt` the
// desert, below `d_strt` the ice planet, below `f_strt` the jungle, bands 0 to 8 the alien planet to the
// base core, band 9 and above the space room. The level start adds the prestige alert when this is the
// jungle.
[[nodiscard]] std::string_view room_of_level(long long level, const LevelBands& bands);

// The enemy sprite set of a level: below `m_strt` 1, below `d_strt` 2, below `f_strt` 3, in band k
// after the fighters' start k mod 4.
[[nodiscard]] int sprite_set_of_level(long long level, const LevelBands& bands);

// The ten plain enemy variants, `obj_enemy_a` to `obj_enemy_j`.
inline constexpr std::array<std::string_view, 10> kEnemyVariants = {
    "obj_enemy_a", "obj_enemy_b", "obj_enemy_c", "obj_enemy_d", "obj_enemy_e",
    "obj_enemy_f", "obj_enemy_g", "obj_enemy_h", "obj_enemy_i", "obj_enemy_j"};

// The plain enemy of a sprite set for a local draw of 0 to 3: set 1 shows variants a to d, set 2 c to f,
// set 3 e to h, set 0 g to j; the tutorial's large enemies (`large`, in set 1) show g to j. A draw or a
// set out of range is taken as the nearest in range, so a bad value still shows an enemy.
[[nodiscard]] std::string_view plain_enemy_type(int sprite_set, bool large, long long draw);

// The planet picture of a level: -1 (none) at 0 or below, 0 below `m_strt`, 1 below `d_strt`, 2 below
// `f_strt`, 3 + k in band k for k from 0 to 8, and -1 past band 8, where no planet is left to show.
[[nodiscard]] int planet_picture_of_level(long long level, const LevelBands& bands);
// The name of a level's planet ("Arris" ... "Planet Killer Core"); empty when it has no picture.
[[nodiscard]] std::string_view planet_name_of_level(long long level, const LevelBands& bands);

// Whether the last enemy of a wave at this level plays the band warning: the next level is the last one
// before a band starts, that is level + 1 is `m_strt` - 1, `d_strt` - 1 or `f_strt` - 1, or level + 1 is
// at least `f_strt` and level + 2 lies a whole number of bands above it. The band test needs a band
// length above 0 and is skipped without one. (One level earlier than the end-of-band boss test.)
[[nodiscard]] bool plays_band_warning(long long level, const LevelBands& bands);
