// The rules of a ship that run on its own timers: the fly-in, the engine flicker, which fire timers its
// owner's auto-fire mode arms, and the set-up values taken from the owner's stats.
//
// Auto-fire modes (`a_f`): 0 none, 1 on, 2 off, 3 fire and autopilot, 4 fire only, 5 off. Modes 1, 3 and
// 4 fire every 3 steps on every client, with no message; 3 also runs the autopilot. The housekeeping
// timer restarts a stopped auto-fire every 30 steps, and with mode 4 sets its countdown back to 3 even
// while it runs. Modes are compared exactly, as the stat's number.
#pragma once

inline constexpr int kFlyInSteps = 45;
inline constexpr double kFlyInHeight = 1000; // the picture drops from about 935 above in its first step
inline constexpr int kAutoFireSteps = 3;
inline constexpr int kHousekeepingSteps = 30;
inline constexpr int kFlickerSteps = 2;
inline constexpr int kInvulnerableSteps = 30;
inline constexpr double kDestroyedX = 1200; // off the view to the right
inline constexpr double kNameLabelAbove = 50;

// The picture's offset above the ship with `ticks` of the fly-in left: -1000 x (ticks / 45)^3, and 0
// once the count has run out, so a ship that never flew in is drawn exactly on its place.
[[nodiscard]] double flyin_offset(double ticks);

// The engine flicker: frames 0 and 1 swap, as do 2 and 3 (banking left) and 4 and 5 (banking right);
// any other frame stays.
[[nodiscard]] int flicker_frame(int frame);

// Whether a mode fires on its own (1, 3 or 4).
[[nodiscard]] bool auto_fire_mode(double a_f);

struct FireTimers {
    bool auto_fire = false; // arm auto-fire at 3
    bool autopilot = false; // arm the autopilot at 1
};

// What the set-up arms: mode 3 both, 1 and 4 auto-fire only.
[[nodiscard]] FireTimers setup_fire_timers(double a_f);

// What the housekeeping timer arms: with auto-fire stopped, mode 3 both and mode 1 auto-fire; mode 4
// auto-fire whether it runs or not.
[[nodiscard]] FireTimers housekeeping_fire_timers(double a_f, bool auto_fire_running);

// The generous mode after the owner's `m_g` is read: 1 and 0 set it, any other value leaves it.
[[nodiscard]] int generous_mode_after(int generous_mode, double m_g);
