// The damage of a hit: what a munition carries and what it deals to an enemy.
//
// Every client works out every ship's hits itself, so these are plain arithmetic over the stats and the
// enemy's counters, in one fixed order, and two clients fed the same stats leave the same hit points:
// 1. the munition's base damage (set when it was fired, from its owner's stats);
// 2. a critical multiplies it by the owner's critical multiple times the critical level;
// 3. a ship's own shot raises one of the enemy's cross-attack stacks (the local player's shots the own
//    stack, anybody else's the other one), each up to 120, before the multiplier is looked up, so the hit
//    that lifts a stack over a threshold already profits;
// 4. while both stacks are above 10, 30, 60 or 100 the hit deals x2, x3, x4 or x5;
// 5. hit points fall, a flash starts unless one is running, and 0 or less kills.
// Products that would overflow stay at the largest finite value, so junk stats cannot make a hit of
// "infinity times nothing".
#pragma once

// The highest a cross-attack stack counts.
inline constexpr int kStackCap = 120;
// Damage numbers are made only while fewer floating texts than this are alive.
inline constexpr int kDamageNumberCap = 25;

struct CrossStacks {
    int emp_stax = 0;   // hits of the local player's own shots
    int bleed_stax = 0; // hits of any other player's shots
};

struct Hit {
    double damage = 0;        // the munition's base damage
    int critical = 0;         // its critical level; 0 (or less) is a normal shot
    double c_mp = 0;          // its owner's critical multiple
    bool player_shot = false; // a ship's own gun, pods or bits: only these raise the stacks
    bool own_shot = false;    // the owner is the local player ("self")
};

struct HitDamage {
    double damage = 0; // what the hit deals
    CrossStacks stacks;
};

struct EnemyAfterHit {
    double hp = 0;
    int flash_ticks = 0;
    bool killed = false;
};

// x1 to x5 by the cross-attack stacks: both strictly above 100, 60, 30, 10, else 1.
[[nodiscard]] int cross_attack_multiplier(CrossStacks stacks);

// Steps 1 to 4: the damage dealt and the enemy's stacks after the hit.
[[nodiscard]] HitDamage hit_damage(const Hit& hit, CrossStacks stacks);

// Step 5: hit points, the flash (started at `start_flash_ticks` only when not already flashing) and
// whether the hit kills.
[[nodiscard]] EnemyAfterHit enemy_after_hit(double hp, int flash_ticks, double damage, int start_flash_ticks);

// Whether a hit still gets a floating number while this many counted texts are alive.
[[nodiscard]] bool damage_number_allowed(int numbers_count);

// The base damage of one bullet or beam segment of a ship's (or evangel bit's) gun:
// (s_lvl + 1) x s_dmg x ad_x.
[[nodiscard]] double shot_damage(double s_lvl, double s_dmg, double ad_x);

struct DroneGunStats {
    double computer_damage = 0; // the drone computer table's damage for the owner's computer level
    int drone_address = 0;      // the drone's slot, 0 to 7
    double d_dlvl5 = 0, d_dlvl6 = 0, d_dlvl7 = 0;
    double d_lvl = 0;
    double dd_x = 0;
};

// The base damage of one shot of a drone's gun: the computer's damage, x (1 + d_dlvl5 + d_dlvl6 +
// d_dlvl7) for a drone in a slot above 4, x (d_lvl + 1) x dd_x.
[[nodiscard]] double drone_shot_damage(const DroneGunStats& stats);
