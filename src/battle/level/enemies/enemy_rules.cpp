/*
 * Does the arithmetic behind an enemy's step, timer and draw: each function maps one value to the
 * next and keeps no state.
 */
#include "battle/level/enemies/enemy_rules.h"

#include <cmath>

int decayed_stack(int stack) {
    // Bands are tested from the top, so 101 drops to 95 while 100 drops to 96.
    if (stack > 100) return stack - 6;
    if (stack > 60) return stack - 4;
    if (stack > 30) return stack - 2;
    if (stack > 0) return stack - 1;
    return stack;
}

double next_wobble_phase(double phase) {
    const double next = phase + 0.1;
    return next > 360 ? 0 : next;
}

double wobble_drift(double phase) {
    // Ranges from -1 to 3, so the wobble centres on 1, not on 0.
    return 1 - 2 * std::sin(phase);
}

bool flash_is_red(int flash_ticks) {
    return flash_ticks == 3 || flash_ticks == 1;
}
