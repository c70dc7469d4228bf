// The drone's rules as plain functions: the burst size and its guns, where the guns sit, the burst
// schedule, the fire delay, the drift, the glide between lanes, the frame flicker and the lane choice.
//
// A drone fires bursts: a burst of N shots through g guns fires g shots a tick, one tick every
// floor(30 / N) steps (at least 1), so a burst lasts about a second whatever its size. A drone moves at
// most one lane per lane choice and glides 32 units a step, four steps a lane.
#pragma once

#include <cstddef>

namespace drone_rules {

inline constexpr double kGunSpacing = 25;     // between the guns as they are made
inline constexpr double kGunsAbove = 14;      // the guns are made this far above the drone
inline constexpr double kPlacedSpacing = 16;  // between the guns as they fly
inline constexpr double kGlideStep = 32;      // units a step
inline constexpr double kLaneGlide = 128;     // a lane move's glide
inline constexpr double kBobHeight = 32;      // the drift's vertical reach
inline constexpr double kShadowBelow = 48;    // the shadow under the drone
inline constexpr double kBigSlotScale = 1.66; // the drones of slots 5 to 7 are drawn bigger
inline constexpr int kFirstBigSlot = 5;
inline constexpr int kSlots = 8;
inline constexpr int kAutoFireSteps = 60; // an automatic ship's drones fire this often
inline constexpr int kAutoBurstBase = 2;  // shots of an automatic ship's burst besides its level
// A wild computer level must not make thousands of guns: the shipped tables need four at most.
inline constexpr std::size_t kMostGuns = 10;

// Shots in a burst of a drone type: column 3 plus the computer level times column 4.
[[nodiscard]] double burst_size(double shots, double shots_gain, double d_cmp);
// Guns a drone carries: one per ten shots of its burst, rounded up; none for 0 or less.
[[nodiscard]] std::size_t gun_count(double burst);
// The x offset of gun `i` of `n` from the drone as it flies: one to four guns sit centred, 16 apart.
[[nodiscard]] double gun_offset(std::size_t n, std::size_t i);
// The x offset of gun `k` from the drone as it is made.
[[nodiscard]] double made_gun_offset(std::size_t k);
// Steps between a burst's ticks.
[[nodiscard]] int shot_interval(double shots_remaining);
// Steps between a drone's bursts of its own: column 1 less the computer level times column 2; below 1
// the drone fires no bursts of its own (0 here).
[[nodiscard]] int fire_delay(double shot_delay, double delay_cut, double d_cmp);
// A drift phase one step on: back to 0 once above 360, else up 0.1.
[[nodiscard]] double cycle_after(double cycle);
// The horizontal drift of a phase.
[[nodiscard]] double x_drift_of(double x_cycle);
// The height of a phase over the drone rank.
[[nodiscard]] double bob_of(double y_cycle);
// The next flicker frame: an even frame to the next, an odd one back.
[[nodiscard]] double flicker_frame(double frame);

struct Glide {
    double x = 0;
    double remaining = 0;
};
// One step of a lane glide: 32 units while the drone is inside the outer lanes, the distance used up
// either way.
[[nodiscard]] Glide glide_step(double x, double remaining, double left_lane, double right_lane);

enum class Mode { Seek = 0, Owner = 1, Wingmate = 2 };

// What the lane choice saw.
struct LaneView {
    int own_lane = 0; // 1 to 3 when the drone is exactly on a lane, else 0
    Mode mode = Mode::Seek;
    bool enemy_here = false; // an enemy at the drone's x
    bool ship_here = false;  // any ship at the drone's x
    int empty_lane = 4;      // the leftmost lane with an enemy and no ship, 4 for none
    int owner_lane = 0;      // the owner's lane, 0 for none
    int wingmate_lane = 4;   // the wingmate's lane, 4 for none
};
// The lane operation the choice gives: 1 one lane left, 2 one lane right, 0 stay.
[[nodiscard]] int lane_choice(const LaneView& view);

} // namespace drone_rules
