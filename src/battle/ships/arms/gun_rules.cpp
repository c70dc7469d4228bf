/*
 * Works out volley sizes, offsets and the charge cycle of a beam from plain values. A BeamState
 * comes in by value and goes back changed, so the gun has to store what beam_fire_order and
 * beam_tick return. Its charge counts up by fire orders until the release, then down by steps.
 */
#include "battle/ships/arms/gun_rules.h"

#include <algorithm>
#include <array>

#include "base/whole.h"

namespace {

constexpr int kMaxShots = 4;
constexpr std::array<double, 1> kOne = {0};
constexpr std::array<double, 2> kTwo = {13, -13};
constexpr std::array<double, 3> kThree = {24, 0, -24};
constexpr std::array<double, 4> kFour = {33, 11, -11, -33};

constexpr double kParticleRestart = 5;
constexpr double kParticleStart = 40;
constexpr double kParticleStep = 8;

} // namespace

int volley_level(double level_stat) {
    // A level of 2.7 counts as 2 and gives 3 shots; -5 gives -4, which is raised to 1.
    return static_cast<int>(std::clamp<long long>(base::to_whole(level_stat) + 1, 1, kMaxShots));
}

int shots_level(double a_x, bool no_levels) {
    return no_levels ? 1 : volley_level(a_x);
}

std::span<const double> volley_offsets(int level) {
    switch (std::clamp(level, 1, kMaxShots)) {
    case 1:
        return kOne;
    case 2:
        return kTwo;
    case 3:
        return kThree;
    default:
        return kFour;
    }
}

double beam_threshold(double charge_taps, double b_tr, bool drone_gun) {
    return drone_gun ? charge_taps : charge_taps - b_tr;
}

BeamOrder beam_fire_order(BeamState beam, double charge_taps, double threshold) {
    beam.charge += 1;
    if (beam.charge > threshold) {
        beam.firing = true;
        // With 10 charge taps and a threshold of 7, the eighth order brings the charge to 8 and
        // releases; the charge becomes 11, which beam_tick spends on 11 rows if no further order
        // comes.
        beam.charge = charge_taps + 1;
        return {beam, BeamSound::Release};
    }
    return {beam, BeamSound::Charge};
}

BeamTick beam_tick(BeamState beam) {
    if (!beam.firing) return {beam, false};
    beam.charge -= 1;
    if (beam.charge <= 0) {
        beam.charge = 0;
        beam.firing = false;
    }
    return {beam, true};
}

double particle_progress_after(double progress, double charge) {
    progress += charge / 5;
    // Exactly 5 is kept, which puts the particles at distance 40 - 8 x 5 = 0; progress 4 with
    // charge 6 gives 5.2 and restarts at 0.
    return progress > kParticleRestart ? 0 : progress;
}

bool particles_show(BeamState beam, double progress) {
    return beam.charge > 0 && !beam.firing && progress > 0;
}

double particle_distance(double progress) {
    return kParticleStart - kParticleStep * progress;
}

long long bullet_frame(double sprite_number) {
    return base::to_whole(sprite_number);
}

long long beam_frame_base(double sprite_number) {
    return 2 * base::to_whole(sprite_number);
}
