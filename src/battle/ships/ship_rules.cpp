/*
 * Pure functions behind a ship's timers: they take numbers, keep no state and leave arming and
 * drawing to the caller.
 */
#include "battle/ships/ship_rules.h"

#include "base/easing.h"

double flyin_offset(double ticks) {
    // Also covers the -1 at which the count ends, and NaN.
    if (!(ticks > 0)) return 0;
    // The cubic curve slows the drop near its end: with 15 of 45 ticks left the offset is -1000 x
    // (1/3)^3, about -37.
    return base::cube_ease_in(ticks, 0, -kFlyInHeight, kFlyInSteps);
}

int flicker_frame(int frame) {
    switch (frame) {
    case 0:
    case 2:
    case 4:
        return frame + 1;
    case 1:
    case 3:
    case 5:
        return frame - 1;
    default:
        return frame;
    }
}

bool auto_fire_mode(double a_f) {
    return a_f == 1 || a_f == 3 || a_f == 4;
}

FireTimers setup_fire_timers(double a_f) {
    return {auto_fire_mode(a_f), a_f == 3};
}

FireTimers housekeeping_fire_timers(double a_f, bool auto_fire_running) {
    // The autopilot is rearmed only along with a stopped auto-fire. While auto-fire runs, mode 3
    // falls through to the next line and arms nothing.
    if (!auto_fire_running && a_f == 3) return {true, true};
    return {(!auto_fire_running && a_f == 1) || a_f == 4, false};
}

int generous_mode_after(int generous_mode, double m_g) {
    if (m_g == 1) return 1;
    if (m_g == 0) return 0;
    return generous_mode;
}
