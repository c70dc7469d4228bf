// The damage formulas of the older four-weapon economy.
//
// Before arms packages, a hit's damage came from the owner's per-kind damage stat ("beamDamage",
// "vulcanDamage", "homingDamage", "turretDamage") times the munition's damage, with a floor, a critical
// chance that armour breaks and the target matrix raise, and a dark-energy boost for beams and homing
// missiles. Nothing fires that way any more, but the routines stay callable and keep their arithmetic;
// it lives here as plain functions. There are no cross-attack stacks on this path.
#pragma once

#include <string>
#include <string_view>

struct OlderHit {
    double kind_damage = 0;     // the owner's damage stat of the munition's kind
    double munition_damage = 0; // the munition's own damage
    double damage_min = 0;      // the floor of a hit
    double critical_chance = 0; // the owner's critical chance in percent
    bool armor_broke = false;   // the enemy's armour is broken
    double armor_break_bonus = 0;
    bool target_matrix = false; // the target matrix is running
    double target_matrix_bonus = 0;
    double critical_multiplier = 0; // the owner's critical multiple
    bool dark_energy = false;       // dark energy is running
    std::string_view kind;          // "beam", "vulcan", "homing" or "turret"
};

struct OlderHitDamage {
    double damage = 0;
    bool raised_to_min = false; // the floor applied: such a hit is not added to the damage tallies
    bool critical = false;
};

// The damage of one hit, given the draw (a real number from 0 up to 100).
[[nodiscard]] OlderHitDamage older_hit_damage(const OlderHit& hit, double draw);

// The name of the owner's damage stat of a kind: the kind followed by "Damage".
[[nodiscard]] std::string older_damage_stat(std::string_view kind);

// Which of the four damage tallies a kind adds to: 0 beam, 1 vulcan, 2 homing, 3 turret; -1 for any
// other kind (its hits are dealt and tallied nowhere).
[[nodiscard]] int older_tally_index(std::string_view kind);

// Whether the tallies are reported: the beam tally above 0, or any other above 0.5.
[[nodiscard]] bool damage_log_due(double beam, double vulcan, double homing, double turret);

// Whether a freecast happens, given the draw (a whole number from 0 to 100).
[[nodiscard]] bool freecast_happens(long long draw, double freecast_chance);
