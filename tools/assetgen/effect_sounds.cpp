// The three explosion sounds: each a thump under a burst of rumbling noise, one deeper, one sharper,
// one with a crackle of debris, so a chain of bursts (played at varied pitches) never sounds like one
// sample repeated. Short and soft enough for many at once.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/synth.h"

#include <cstdint>

namespace assetgen {

namespace {

constexpr int kRate = 44100;

struct BangLook {
    std::uint32_t seed;
    double seconds;
    double thump_hz;   // the low body's start, falling
    double roar_decay; // seconds the noise takes to fall by e
    double brightness; // 0 dull .. 1 bright noise
    double crackle;    // sparse pops on top
};

Pcm bang(const BangLook& k) {
    Noise noise(k.seed);
    double phase = 0, low = 0, pop = 0;
    return mono_effect(k.seconds, 0.5, [&](double t) {
        phase += (k.thump_hz * (0.4 + 0.6 * dm::exp(-t / 0.06))) / kRate;
        const double thump = dm::sin(dm::kTwoPi * phase) * env_ad(t, 0.002, 0.09);
        const double n = noise.next();
        // One pole lowpass that closes as the blast dies away.
        const double hz = 300 + 4000 * k.brightness * dm::exp(-t / 0.08);
        low += (n - low) * (1 - dm::exp(-dm::kTwoPi * hz / kRate));
        const double roar = low * env_ad(t, 0.004, k.roar_decay) * 1.6;
        if (noise.next() > 1 - 0.0015 * k.crackle) pop = 1;
        pop *= 0.93;
        return 0.7 * thump + roar + 0.4 * pop * n * dm::clamp01(1 - t / k.seconds);
    });
}

} // namespace

std::vector<SoundDef> effect_sound_defs() {
    return {
        {"snd_explosion_1", SoundKind::Effect,
         [] {
             return bang({0xB001, 0.55, 90, 0.14, 0.5, 0.3});
         }},
        {"snd_explosion_2", SoundKind::Effect,
         [] {
             return bang({0xB002, 0.45, 120, 0.10, 0.85, 0.1});
         }},
        {"snd_explosion_3", SoundKind::Effect,
         [] {
             return bang({0xB003, 0.6, 70, 0.16, 0.4, 1.0});
         }},
    };
}

} // namespace assetgen
