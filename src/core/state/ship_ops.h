// The operations every ship and every arms package answers, by number, and those of the boss family
// that code beside the boss calls.
//
// Other subsystems call them on ships and on the whole ship family (the partners' lane commands in the
// dispatcher, the wave start, the boss), so the numbers are fixed across the game and stated here once.
// A package passes each order of its carrier on to its gun and its pods.
#pragma once

namespace ship_ops {
inline constexpr int kFire = 0;
inline constexpr int kLaneLeft = 1;
inline constexpr int kLaneRight = 2;
inline constexpr int kRebuildArms = 3;
inline constexpr int kParkBelow = 4;
inline constexpr int kSetUp = 5;
inline constexpr int kCreateDrones = 6;
inline constexpr int kRecreateDrones = 8;
inline constexpr int kMissileVolley = 9; // the devastator only
inline constexpr int kToRearRank = 10;
inline constexpr int kToFrontRank = 11;
inline constexpr int kDestroyed = 12;
inline constexpr int kRespawn = 13;
inline constexpr int kAddBit = 14; // the evangel only
inline constexpr int kFlyIn = 15;
} // namespace ship_ops

namespace package_ops {
inline constexpr int kFire = 0;
inline constexpr int kLaneLeft = 1;
inline constexpr int kLaneRight = 2;
inline constexpr int kSetUp = 5;
inline constexpr int kTwoLanesLeft = 6;
inline constexpr int kTwoLanesRight = 7;
inline constexpr int kRespawn = 8;
inline constexpr int kToFrontRank = 9;
inline constexpr int kToRearRank = 10;
inline constexpr int kDroneMode = 11;
} // namespace package_ops

// The boss family ("obj_kd_boss", the mini boss included). The loss check is for whoever loses a ship
// outside a cannon shot's judgement (a partner reported destroyed, a second form lost): when no ship of
// this client's family still flies, the boss removes its wall and goes, and "sm_resetBoss" is sent.
namespace boss_ops {
inline constexpr int kRemoveWall = 0;
inline constexpr int kEnd = 1;
inline constexpr int kChoosePrison = 5;
inline constexpr int kLossCheck = 6;
} // namespace boss_ops
