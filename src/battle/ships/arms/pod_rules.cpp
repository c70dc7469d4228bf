/*
 * Turns the premium arms level into a pod count, which picks matching rows of shot offsets and
 * drawing places, and into damage, which uses the level without the cap. The bob is separate: the
 * caller keeps the phase, feeds it back each step and can turn it into a glow frame.
 */
#include "battle/ships/arms/pod_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/whole.h"
#include "battle/ships/arms/bounded_math.h"
#include "battle/ships/arms/damage_rules.h"

namespace {

constexpr std::array<double, 1> kOneShot = {0};
constexpr std::array<double, 2> kTwoShots = {26, -26};
constexpr std::array<double, 3> kThreeShots = {32, 0, -32};

constexpr std::array<PodPlace, 1> kOnePod = {{{0, 0}}};
constexpr std::array<PodPlace, 2> kTwoPods = {{{-20, 0}, {20, 0}}};
constexpr std::array<PodPlace, 3> kThreePods = {{{0, 20}, {-32, 0}, {32, 0}}};

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kBobStep = kTurn / kPodBobSteps;

// The row of a table by pod count; a count outside the table uses its nearest row.
template <class T>
std::span<const T> row_for(const std::array<std::span<const T>, kMaxPods>& rows, int count) {
    // Clamping before the subtraction keeps the index in range: count 0 reads row 0 and count 5
    // row 2.
    return rows[static_cast<std::size_t>(std::clamp(count, 1, kMaxPods) - 1)];
}

} // namespace

int pod_count(double pt_al, bool no_levels) {
    if (no_levels) return 1;
    // The clamp runs on the wide integer, so a huge level is cut to 3 before it is narrowed to
    // int.
    return static_cast<int>(std::clamp<long long>(base::to_whole(pt_al), 1, kMaxPods));
}

std::span<const double> pod_offsets(int count) {
    static constexpr std::array<std::span<const double>, kMaxPods> kRows = {kOneShot, kTwoShots, kThreeShots};
    return row_for(kRows, count);
}

std::span<const PodPlace> pod_places(int count) {
    static constexpr std::array<std::span<const PodPlace>, kMaxPods> kRows = {kOnePod, kTwoPods, kThreePods};
    return row_for(kRows, count);
}

// With `s_lvl` 1, `s_dmg` 10, `pt_al` 2 and `ad_x` 1.5, a beam segment deals 2 x 10 x 3 = 60 and a
// bullet 90.
double pod_damage(double s_lvl, double s_dmg, double pt_al, double ad_x, bool bullet) {
    const double damage = damage_times(shot_damage(s_lvl, s_dmg, 1), damage_plus(pt_al, 1));
    return bullet ? damage_times(damage, ad_x) : damage;
}

PodBob pod_bob(double phase) {
    // Without this reset a NaN phase would carry over into every later step.
    if (!std::isfinite(phase)) phase = 0;
    phase += kBobStep;
    // One subtraction is enough, because a phase already in range passes pi by at most one step.
    if (phase > std::numbers::pi) phase -= kTurn;
    return {phase, std::sin(phase)};
}

long long pod_glow_frame(double phase, int frames) {
    // With no frames the clamp below would have its upper bound under its lower one, which is
    // undefined.
    if (frames <= 0 || !std::isfinite(phase)) return 0;
    const double turns = (phase + std::numbers::pi) / kTurn;
    const long long frame = base::to_whole(std::floor(turns * frames));
    // Of 8 frames, phase 0 shows frame 4; phase pi works out as 8 and is held to 7.
    return std::clamp<long long>(frame, 0, frames - 1);
}
