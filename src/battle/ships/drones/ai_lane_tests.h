// The lane tests the ally AI reads the field with: drones, the autopilot and the AI fighter ask where
// the boss shots fall and which lanes hold enemies, comparing x exactly with the lanes' x.
#pragma once

#include "runtime/context.h"

inline constexpr const char* kBossShotType = "obj_boss_shot_new";
inline constexpr const char* kEnemyFamily = "obj_enemy_base";

// The y of the oldest boss shot whose x is the lane's x (lane 1 left, 3 right, any other number the
// centre); 0 when there is none.
[[nodiscard]] double ai_shot_coming(rt::Context& c, int lane);

// Whether an enemy that is not a dead boss module stands exactly at x.
[[nodiscard]] bool ai_enemy_at(rt::Context& c, double x);
