/*
 * Two table lookups and a ratio, none of which keeps state. The badge walk runs from the highest
 * mark down, so the lower of the two stacks decides: 35 and 200 fail 100, 60 and 40, pass 10 and
 * give level 2.
 */
#include "battle/level/effects/cross_attack_rules.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw.h"

namespace cross_attack {

namespace {

// Highest level first; the first row whose mark both stacks pass holds.
struct Row {
    int above;
    Badge badge;
};

constexpr Row kRows[] = {
    {100, {5, 4, 45, 50, 5}}, {60, {4, 3, 40, 45, 4}}, {40, {3, 2, 35, 40, 3}},
    {10, {2, 1, 30, 50, 2}},  {0, {1, 0, 25, 60, 1}},
};

constexpr int kGreen = rt::make_color(0x00, 0x80, 0x00);
constexpr int kYellow = rt::make_color(0xFF, 0xFF, 0x00);
constexpr int kRed = rt::make_color(0xFF, 0x00, 0x00);

} // namespace

Badge badge_for(int emp_stax, int bleed_stax) {
    for (const Row& r : kRows)
        if (emp_stax > r.above && bleed_stax > r.above) return r.badge;
    return {};
}

int health_colour(double hp, double hp_max) {
    if (hp > hp_max * 0.66) return kGreen;
    if (hp > hp_max * 0.33) return kYellow;
    return kRed;
}

double health_share(double hp, double hp_max) {
    // The negated test also turns away a NaN maximum, which would pass a plain hp_max <= 0 check
    // and reach the division.
    if (!(hp_max > 0) || !std::isfinite(hp_max) || !std::isfinite(hp)) return 0;
    return std::clamp(hp / hp_max, 0.0, 1.0);
}

} // namespace cross_attack
