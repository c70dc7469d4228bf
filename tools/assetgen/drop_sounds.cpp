// The pick-up sounds of the drops: a coin's bright two-note chime (the game may raise its pitch) and a
// powerup's rising sparkle of three notes.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/synth.h"

#include <array>
#include <cstddef>

namespace assetgen {

namespace {

// Notes of `hz` starting at `at`, each a sine with a soft octave, ringing out.
template <std::size_t N>
double notes(double t, const std::array<double, N>& hz, const std::array<double, N>& at, double decay) {
    double out = 0;
    for (std::size_t k = 0; k < N; ++k) {
        const double u = t - at[k];
        if (u < 0) continue;
        const double ph = dm::kTwoPi * hz[k] * u;
        out += (dm::sin(ph) + 0.25 * dm::sin(2 * ph)) * env_ad(u, 0.002, decay);
    }
    return out;
}

Pcm gold_pickup() {
    constexpr std::array<double, 2> hz = {1318.5, 1975.5};
    constexpr std::array<double, 2> at = {0, 0.055};
    return mono_effect(0.3, 0.34, [&](double t) { return notes(t, hz, at, 0.08); });
}

Pcm powerup_pickup() {
    constexpr std::array<double, 3> hz = {659.3, 987.8, 1318.5};
    constexpr std::array<double, 3> at = {0, 0.07, 0.14};
    return mono_effect(0.5, 0.32, [&](double t) {
        const double shimmer = 0.8 + 0.2 * dm::sin(dm::kTwoPi * 24 * t);
        return notes(t, hz, at, 0.12) * shimmer;
    });
}

} // namespace

std::vector<SoundDef> drop_sound_defs() {
    return {
        {"snd_gold_pickup", SoundKind::Effect, gold_pickup, 0},
        {"snd_powerup_pickup", SoundKind::Effect, powerup_pickup, 0},
    };
}

} // namespace assetgen
