// The AI fighter's numbers: what its row of the fighter table gives it, where its damage comes from and
// what it writes into the "delta" stat store that it fights with.
//
// A fighter type is a row of `fighter_data` (types 1 to 6 in the shipped table): its name, its look (0 to
// 5: the frame of the fighter body sheet and of its shots, missiles and drones), its vulcan and missile
// levels (shots and missiles per fire, at most 4, since the volley table has four rows), its drones and
// its shield level. Its damage is a cell of `fighter_cost_data`, row = the local fighter computer level +
// 1, except in the tutorial, where row 1 serves whatever the computer level. A type or a damage level
// the tables have no row for gives an unarmed fighter: it flies and takes its slot, but fires nothing.
#pragma once

#include <string>

#include "base/table.h"

inline constexpr int kFighterLooks = 6;      // the fighter body sheet holds six looks
inline constexpr int kFighterMostVolley = 4; // shots or missiles per fire
inline constexpr double kFighterMissileDamageFactor = 12;

// What a type's row of the fighter table gives the fighter.
struct FighterRow {
    bool found = false; // the table has the row; an unknown type is unarmed
    std::string name;
    double look = 0;
    int vulcan = 0;   // shots per fire of its gun, 0 to 4
    int missiles = 0; // missiles per launch, 0 to 4
    int drones = 0;   // 0 to 8
    double shield = 0;
};

// The type's row (types count from 1; any other text has none).
[[nodiscard]] FighterRow fighter_row(const base::Table& fighter_data, double type);

// Shots or missiles per fire from a table cell: its whole part within 0 to 4.
[[nodiscard]] int fighter_volley(double cell);

// The fighter level table's row for its damage: 1 in the tutorial (level 0), else `f_cmp` + 1.
[[nodiscard]] long long fighter_damage_row(int level, double f_cmp);

// Whether a table has an item in a row (row 0 is the header).
[[nodiscard]] bool table_has_item(const base::Table& table, long long row);

// The "delta" stats of a new fighter, from the damage cell D, the fighter powerup level P the server sent
// and the local fighter damage multiplier M.
struct FighterStats {
    double s_dmg = 0;    // D
    double powerups = 0; // P x M, written as s_lvl, m_lvl and f_lvl
    double m_dmg = 0;    // D x 12 x M
};
[[nodiscard]] FighterStats fighter_stats(double damage_cell, double powerup_level, double fd_x);

// Whether a look names one of the six pictures (0 to 5, whole).
[[nodiscard]] bool fighter_look_known(double look);
