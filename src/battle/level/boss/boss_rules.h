// The boss's pure rules: the seeded wall, the cannon cadence and the shot speed.
//
// Every client of a game builds the same wall from the wave's seed, so the wall is whole-number
// arithmetic only: 64-bit integers and remainders of truncated division, whose sign follows the
// dividend. The seed is read once as a whole number kept within +/-(2^62 - 1), so the seed plus an
// address can never overflow. A seed from -14 to 0 gives one module a zero divisor; that module draws
// entry 0 of the deck, and the caller names the seed on a debug line.
//
// The wall's deck holds L loot entries, then cannon slots 0 to C - 1, then blanks; module k (column
// k / 5, row k % 5) takes entry n = (2147483647 mod (s + k)) mod (15 - k) and removes it.
#pragma once

#include <array>
#include <string_view>

#include "base/random.h"

inline constexpr int kWallColumns = 3;
inline constexpr int kWallRows = 5;
inline constexpr int kWallModules = kWallColumns * kWallRows;
// The prison module: the last one built (right column, bottom row).
inline constexpr int kPrisonAddress = kWallModules - 1;

enum class ModuleKind { blank, loot, cannon };

struct WallModule {
    ModuleKind kind = ModuleKind::blank;
    int cannon_slot = -1;      // 0 to C - 1 for a cannon
    bool zero_divisor = false; // its seed plus address was 0: it took entry 0
};

struct WallPlan {
    std::array<WallModule, kWallModules> modules{};
    bool any_zero_divisor = false;
};

// Loot modules of a level: 1 below 100, 2 from 100 to 260, 3 above.
[[nodiscard]] int wall_loot_count(long long level);
// Cannons of a level: 3 below 99, 6 from 99 to 298, 9 from 299.
[[nodiscard]] int wall_cannon_count(long long level);
// The seed of the wave as a whole number (truncated, within +/-(2^62 - 1); junk reads 0).
[[nodiscard]] long long boss_seed_of(std::string_view seed_text);
// The wall of a seed and level.
[[nodiscard]] WallPlan plan_wall(long long seed, long long level);
// A loot module's drop: stardust when its seed mod 8 (truncated) is below 4, else the golden pick-up.
[[nodiscard]] bool loot_drops_stardust(long long boss_seed);

// The cannon cycle's timer: T = 3 x (b_si - level / 40) - reduce, at least C; the timer is the whole
// part of T / C, at least 1.
[[nodiscard]] double cannon_cycle_length(double b_si, long long level, double reduce, int cannons);
[[nodiscard]] long long cannon_timer_steps(double b_si, long long level, double reduce, int cannons);
// A cannon shot's speed: b_ss x (1 + level / 600) + accel / 10, at least 10.
[[nodiscard]] double boss_shot_speed(double b_ss, long long level, double accel);
// The prestige drop's value: the award of the boss index, a sixth, rounded up.
[[nodiscard]] double stardust_drop_value(double award);

// The mini boss's three turrets and its firing order: five turns of each turret, shuffled.
inline constexpr int kMiniBossTurrets = 3;
inline constexpr int kFiringOrderLength = 15;
using FiringOrder = std::array<int, kFiringOrderLength>;
// A deck of five 0s, five 1s and five 2s, dealt out one random position at a time with the client's own
// generator: every client of a game fires its turrets in an order of its own.
[[nodiscard]] FiringOrder deal_firing_order(base::Random& random);
// The mini boss's turn timer: the whole part of 3 x (b_si - level / 40) / 15, at least 1 step, so a
// short cycle still fires every step instead of switching the timer off for good.
[[nodiscard]] long long miniboss_turn_steps(double b_si, long long level);

// The address of a relayed module kill: a whole number 0 to 14, written plainly; anything else none.
[[nodiscard]] int relayed_address(std::string_view text);
