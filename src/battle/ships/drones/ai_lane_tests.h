// The lane tests the ally AI reads the field with: drones, the autopilot and the AI fighter ask where
// the boss shots fall, which lanes hold enemies, loot and ships, comparing x exactly with the lanes' x.
//
// Each test is one scan of one family, oldest first, so "the first one found" is the oldest; in a level
// room the local ship is made before every other ship. A ship is any member of the ship family, an
// enemy any member of the enemy family, loot any drop, a boss shot any `obj_boss_shot_new`. The tests
// that speak of "the caller" read the x (and y) of the instance that asks. Lane numbers are 1 left,
// 2 centre, 3 right; 4 stands for "no lane" where a test says so.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

inline constexpr const char* kBossShotType = "obj_boss_shot_new";
inline constexpr const char* kEnemyFamily = "obj_enemy_base";
inline constexpr const char* kPowerupEnemyFamily = "obj_powerup_base";
inline constexpr int kNoLane = 4;

// Whether a drop stands exactly at the caller's x.
[[nodiscard]] bool ai_is_loot_coming(rt::Context& c, const rt::Instance& caller);
// Whether a boss shot has x `lane_x` and is above the caller (a smaller y).
[[nodiscard]] bool ai_shot_in_lane(rt::Context& c, const rt::Instance& caller, double lane_x);
// The y of the oldest boss shot whose x is the lane's x (lane 1 left, 3 right, any other number the
// centre); 0 when there is none.
[[nodiscard]] double ai_shot_coming(rt::Context& c, int lane);
// Whether a ship at the caller's x is automatic with `flag` 1, or not automatic with `flag` 0.
[[nodiscard]] bool ai_is_ship_in_front(rt::Context& c, const rt::Instance& caller, int flag);
// Whether a ship other than `instance` stands at the caller's x.
[[nodiscard]] bool ai_is_any_ship_in_front(rt::Context& c, const rt::Instance& caller,
                                           rt::InstanceId instance);
// The lane (1 to 3) of the oldest ship that is not automatic and stands exactly on a lane; ships
// between lanes are passed over. 0 when there is none (the drones then stay).
[[nodiscard]] int ai_get_owner_position(rt::Context& c);
// The same for the oldest ship that is not the local ship (second forms, bits, the AI fighter and the
// partners all count); 4 when there is none.
[[nodiscard]] int ai_get_wingmate_position(rt::Context& c);
// The leftmost lane that holds an enemy and no ship; 4 when there is none.
[[nodiscard]] int ai_get_empty_position(rt::Context& c);
// Whether an enemy stands at the caller's x.
[[nodiscard]] bool ai_is_enemy_in_lane(rt::Context& c, const rt::Instance& caller);
// Whether the wingmate's lane is the only one left to fight on: there is a wingmate on a lane and
// neither other lane holds an enemy (also with no enemy at all).
[[nodiscard]] bool ai_only_wingmate_lane_remaining(rt::Context& c);
// Whether a powerup enemy stands at the caller's x.
[[nodiscard]] bool ai_is_powerup_in_lane(rt::Context& c, const rt::Instance& caller);

// Whether an enemy stands exactly at x; with `skip_dead_modules` a dead boss module does not count
// (the autopilot's view of a lane).
[[nodiscard]] bool ai_enemy_at(rt::Context& c, double x, bool skip_dead_modules = true);
