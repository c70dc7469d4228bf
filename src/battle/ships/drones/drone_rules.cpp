/*
 * Computes the drones' numbers without touching the world: every function works from its arguments
 * alone and keeps no state. Callers hold the phases, frames and remaining distances and feed each
 * result back in on the next step.
 */
#include "battle/ships/drones/drone_rules.h"

#include <algorithm>
#include <cmath>

#include "base/whole.h"

namespace drone_rules {

namespace {

constexpr double kBurstSteps = 30;
constexpr double kShotsPerGun = 10;
constexpr double kCycleEnd = 360;
constexpr double kCycleStep = 0.1;
constexpr double kDriftCentre = 4;
constexpr double kDriftReach = 8;

} // namespace

double burst_size(double shots, double shots_gain, double d_cmp) {
    return shots + d_cmp * shots_gain;
}

std::size_t gun_count(double burst) {
    // Written as a negated test so that a value that is not a number gives no guns too.
    if (!(burst > 0)) return 0;
    const double guns = std::ceil(burst / kShotsPerGun);
    return guns >= static_cast<double>(kMostGuns) ? kMostGuns : static_cast<std::size_t>(guns);
}

double gun_offset(std::size_t n, std::size_t i) {
    // The offsets start at -16 and the shift centres them: two guns sit at -8 and 8, four at -24,
    // -8, 8 and 24. Three are centred already.
    const double centring = n == 1 ? 16 : n == 2 ? 8 : n == 4 ? -8 : 0;
    return kPlacedSpacing * (static_cast<double>(i) - 1) + centring;
}

double made_gun_offset(std::size_t k) {
    return kGunSpacing * (static_cast<double>(k) - 1);
}

int shot_interval(double shots_remaining) {
    // Four shots give a tick every 7 steps. Above 30 the division floors to 0, and the minimum of
    // 1 keeps the interval usable.
    return std::max(1, base::to_int(std::floor(kBurstSteps / shots_remaining)));
}

int fire_delay(double shot_delay, double delay_cut, double d_cmp) {
    const double delay = shot_delay - d_cmp * delay_cut;
    if (!(delay >= 1)) return 0;
    return base::to_int(delay);
}

double cycle_after(double cycle) {
    return cycle > kCycleEnd ? 0 : cycle + kCycleStep;
}

double x_drift_of(double x_cycle) {
    // The drift runs from -4 to 12 around 4. The sine takes radians, so at 0.1 a step one full
    // swing lasts about 63 steps.
    return kDriftCentre - kDriftReach * std::sin(x_cycle);
}

double bob_of(double y_cycle) {
    return kBobHeight * std::sin(y_cycle);
}

double flicker_frame(double frame) {
    return base::to_whole(frame) % 2 == 0 ? frame + 1 : frame - 1;
}

Glide glide_step(double x, double remaining, double left_lane, double right_lane) {
    // The sign of the distance is the direction, negative for left. It shrinks even when the outer
    // lane stops the movement, so the glide still ends. It must be a multiple of 32 to land on 0:
    // -128 takes four steps.
    if (remaining < 0) return {x > left_lane ? x - kGlideStep : x, remaining + kGlideStep};
    if (remaining > 0) return {x < right_lane ? x + kGlideStep : x, remaining - kGlideStep};
    return {x, remaining};
}

int lane_choice(const LaneView& view) {
    int target = 0;
    switch (view.mode) {
    case Mode::Seek:
        // A drone that has an enemy at its x and no ship there already has what it seeks, so it
        // stays.
        if (view.enemy_here && !view.ship_here) return 0;
        // With no free lane to fight on, the drone goes to its owner.
        target = view.empty_lane == 4 ? view.owner_lane : view.empty_lane;
        break;
    case Mode::Owner:
        target = view.owner_lane;
        break;
    case Mode::Wingmate:
        target = view.wingmate_lane;
        break;
    }
    if (target == 0 || view.own_lane == target) return 0;
    // Only the direction is returned: from lane 1 with target 3 the answer is 2, one lane right,
    // and a later choice must make the second move.
    return view.own_lane < target ? 2 : 1;
}

} // namespace drone_rules
