// The arithmetic of the missiles, the launcher and the shields, as plain functions.
//
// A ship's launcher fires a volley every interval and may set off a barrage: a fan of missiles that
// leave the ship slowly along fixed angles and turn upward one after another, ten steps apart. The
// premium missile pods under the ship launch one more missile each. The shields orbit the ship as one
// to four bits whose sizes tell the count. Everything here is a pure function of its arguments, so the
// tests can walk every row.
#pragma once

#include <span>

namespace missile_rules {

inline constexpr int kMinInterval = 20;          // the launcher's shortest period
inline constexpr int kIdleSteps = 30;            // a launcher with nothing to fire looks again this late
inline constexpr int kMaxPods = 3;               // pods drawn and firing
inline constexpr double kPodsBelow = 32;         // pod missiles start this far below the ship
inline constexpr double kBitRadius = 63;         // the shield bits' orbit
inline constexpr double kWrapBelow = 30;         // a wrapping missile comes back this far below the view
inline constexpr double kWrapAbove = 128;        // and wraps once above this y
inline constexpr int kBarrageAngles = 10;        // a barrage repeats its fan after ten missiles
inline constexpr int kClimbSteps = 15;           // a volley's missiles turn upward after this long
inline constexpr double kVolleySpeed = 5;        // and drop back from the ship at this speed
inline constexpr double kDevastatorSpeed = 20;   // a devastator's volley flies straight up at once
inline constexpr double kBarrageSpeed = 1;       // a barrage's missiles leave along their angle slowly
inline constexpr int kLastAccel = 20;            // a climb speeds up for 19 steps
inline constexpr double kClimbGain = 2;          // by this much a step
inline constexpr double kWobble = 4;             // sideways swing of a climbing missile
inline constexpr double kBarrageVolleySteps = 3; // a timed barrage fires this often
inline constexpr double kBarrageLifeSteps = 900; // and lasts this long
inline constexpr long long kBarrageShift = 20;   // each of its volleys shifts by up to this much

// The period of a launcher that fires: the table's interval less the owner's cut, but at least 20
// (also for an empty or unreadable cell).
[[nodiscard]] double launcher_interval(double table_interval, double cut);
// The period of a destroyed ship's launcher, of the second form's and of the launcher a devastator's
// volley re-arms: the table's interval as it stands, without the owner's cut or the floor of 20; one
// that would leave the timer off (below 1, empty, unreadable) waits 30 steps instead, so the launcher
// never stops.
[[nodiscard]] double unreduced_interval(double table_interval);

// Pods drawn and firing for a pod count: its whole part within 0 to 3.
[[nodiscard]] int pod_count(double draw_missiles);
// The pod offset o for 1, 2 or 3 pods: 0, 18, 32 (0 for none).
[[nodiscard]] double pod_offset(int pods);
// Where pod missile i starts, from the ship's x: +o for the first, -o for every later one.
[[nodiscard]] double pod_launch_dx(int pods, int i);

struct PodPlace {
    double dx = 0, dy = 0; // from the ship
    double frame = 0;      // pod picture frame
};
// The pods as drawn with the pod phase h: one under the ship; two beside it, breathing apart; three,
// two beside and one further down.
[[nodiscard]] std::span<const PodPlace> pod_places(int pods, double h, PodPlace (&out)[kMaxPods]);

// How many missiles a barrage of count n fires per missile slot: none for 0, below 0 or NaN; the
// count rounded up otherwise (a fraction still fires its last missile).
[[nodiscard]] double barrage_rounds(double n);
// The angle in degrees (0 right, 90 up) of barrage missile i of a barrage of `rounds`.
[[nodiscard]] double barrage_angle(double rounds, long long i);
// When barrage missile i turns upward: 10, 20, ..., 100 steps, then again from 10.
[[nodiscard]] int barrage_climb_steps(long long i);

struct ShieldBit {
    double angle = 0; // added to the orbit's angle, radians
    bool large = false;
};
// The orbiting bits of a shield count: a count not in the table (a fraction, or below 1 during a
// flash) shows one small bit. `out` must hold 4.
[[nodiscard]] std::span<const ShieldBit> shield_bits(double shields, ShieldBit (&out)[4]);

} // namespace missile_rules
