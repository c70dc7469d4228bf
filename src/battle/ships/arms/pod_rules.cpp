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

} // namespace

int pod_count(double pt_al, bool no_levels) {
    if (no_levels) return 1;
    return static_cast<int>(std::clamp<long long>(base::to_whole(pt_al), 1, kMaxPods));
}

std::span<const double> pod_offsets(int count) {
    switch (std::clamp(count, 1, kMaxPods)) {
    case 1:
        return kOneShot;
    case 2:
        return kTwoShots;
    default:
        return kThreeShots;
    }
}

std::span<const PodPlace> pod_places(int count) {
    switch (std::clamp(count, 1, kMaxPods)) {
    case 1:
        return kOnePod;
    case 2:
        return kTwoPods;
    default:
        return kThreePods;
    }
}

double pod_damage(double s_lvl, double s_dmg, double pt_al, double ad_x, bool bullet) {
    const double damage = damage_times(shot_damage(s_lvl, s_dmg, 1), damage_plus(pt_al, 1));
    return bullet ? damage_times(damage, ad_x) : damage;
}

PodBob pod_bob(double phase) {
    if (!std::isfinite(phase)) phase = 0;
    phase += kBobStep;
    if (phase > std::numbers::pi) phase -= kTurn;
    return {phase, std::sin(phase)};
}

long long pod_glow_frame(double phase, int frames) {
    if (frames <= 0 || !std::isfinite(phase)) return 0;
    const double turns = (phase + std::numbers::pi) / kTurn;
    const long long frame = base::to_whole(std::floor(turns * frames));
    return std::clamp<long long>(frame, 0, frames - 1);
}
