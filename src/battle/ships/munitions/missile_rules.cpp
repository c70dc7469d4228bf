/*
 * Works out launcher periods, pod places, barrage fans and shield bits from plain numbers, with no
 * state kept between calls. Inputs may be fractions, negative or NaN, so several tests are written
 * to send NaN to the fallback. For a barrage, barrage_rounds gives the count, then barrage_angle
 * and barrage_climb_steps are asked for each index below it.
 */
#include "battle/ships/munitions/missile_rules.h"

#include <array>
#include <cmath>
#include <numbers>

namespace missile_rules {

namespace {

constexpr double kPi = std::numbers::pi;

// The fans by barrage count 1 to 10; a larger count uses the ten-angle fan.
constexpr std::array<std::array<double, 10>, 10> kFans = {{
    {-45},
    {-45, -135},
    {-45, -90, -135},
    {-25, -115, -64, -155},
    {-25, -115, -90, -155, -64},
    {-25, -115, -45, -155, -64, -135},
    {-25, -115, -45, -155, -64, -135, -55},
    {-25, -115, -45, -155, -64, -135, -55, -35},
    {-25, -115, -45, -155, -64, -135, -55, -35, -145},
    {-25, -115, -45, -155, -64, -135, -55, -35, -145, -125},
}};

// A missile's place in the repeating fan; a negative index counts as the first.
std::size_t fan_slot(long long i) {
    return i > 0 ? static_cast<std::size_t>(i % kBarrageAngles) : 0;
}

} // namespace

double launcher_interval(double table_interval, double cut) {
    const double interval = table_interval - cut;
    // A NaN interval fails this test and gets the floor too. A table value of 60 less a cut of 15
    // gives 45; 30 less 15 is raised to 20.
    return interval >= kMinInterval ? interval : kMinInterval;
}

double unreduced_interval(double table_interval) {
    return table_interval >= 1 && std::isfinite(table_interval) ? table_interval : kIdleSteps;
}

int pod_count(double draw_missiles) {
    // Negated so that NaN also gives 0; a plain < 1 would let it through to the cast.
    if (!(draw_missiles >= 1)) return 0;
    return draw_missiles >= kMaxPods ? kMaxPods : static_cast<int>(draw_missiles);
}

double pod_offset(int pods) {
    constexpr std::array<double, 4> kOffsets = {0, 0, 18, 32};
    return kOffsets[static_cast<std::size_t>(pods < 0 ? 0 : pods > kMaxPods ? kMaxPods : pods)];
}

double pod_launch_dx(int pods, int i) {
    const double o = pod_offset(pods);
    return i == 0 ? o : -o;
}

// The returned span points into out, so it is good only while the caller's array lives.
std::span<const PodPlace> pod_places(int pods, double h, PodPlace (&out)[kMaxPods]) {
    const double swing = 2 * std::sin(h);
    // Paired pods wrap the phase into two picture frames: h = 5.5 gives 1.5. A single pod passes h
    // on unwrapped.
    const double paired = std::fmod(h, 2.0);
    switch (pod_count(pods)) {
    case 1:
        out[0] = {0, kPodsBelow, h};
        return {out, 1};
    case 2:
        out[0] = {-18 - swing, kPodsBelow, paired};
        out[1] = {18 + swing, kPodsBelow, paired};
        return {out, 2};
    case 3:
        out[0] = {32 + swing, kPodsBelow, paired};
        out[1] = {-32 - swing, kPodsBelow, paired};
        out[2] = {0, 40 + swing, paired};
        return {out, 3};
    default:
        return {};
    }
}

double barrage_rounds(double n) {
    return n > 0 ? std::ceil(n) : 0;
}

double barrage_angle(double rounds, long long i) {
    const double fan = rounds >= 10 ? 10 : rounds < 1 ? 1 : rounds;
    const auto row = static_cast<std::size_t>(fan) - 1;
    const std::size_t slot = fan_slot(i);
    // A fan shorter than ten fills only its first row + 1 entries; a slot past them takes the
    // first angle instead of a zero. Rounds 4, i = 2 reads row 3, slot 2: -64. Rounds 12, i = 11
    // reads row 9, slot 1: -115.
    return kFans[row][slot < row + 1 ? slot : 0];
}

int barrage_climb_steps(long long i) {
    return 10 + 10 * static_cast<int>(fan_slot(i));
}

std::span<const ShieldBit> shield_bits(double shields, ShieldBit (&out)[4]) {
    const double half = kPi, third = 2 * kPi / 3, quarter = kPi / 2;
    const auto three = [&](bool a, bool b, bool c) {
        out[0] = {0, a};
        out[1] = {third, b};
        out[2] = {2 * third, c};
        return std::span<const ShieldBit>(out, 3);
    };
    const auto two = [&](bool a, bool b) {
        out[0] = {0, a};
        out[1] = {half, b};
        return std::span<const ShieldBit>(out, 2);
    };
    // Tested first, so 9.5 or 20 also shows three large bits, while 4.5 matches no equality below
    // and ends as one small bit.
    if (shields >= 9) return three(true, true, true);
    if (shields == 2) return two(false, false);
    if (shields == 3) return three(false, false, false);
    if (shields == 4) return two(false, true);
    if (shields == 5) return three(true, false, false);
    if (shields == 6) return two(true, true);
    if (shields == 7) return three(false, true, true);
    if (shields == 8) {
        // Even k is large, so large and small bits alternate a quarter turn apart.
        for (int k = 0; k < 4; ++k)
            out[k] = {k * quarter, k % 2 == 0};
        return {out, 4};
    }
    out[0] = {0, false};
    return {out, 1};
}

} // namespace missile_rules
