// The sounds of the ships and their guns: a ship warping in, a shot, a tap of beam charge and the
// beam's release; and of what happens around them: a coin and a powerup picked up, and the warning of a
// band's end. The guns' sounds play many times a second at a jittered pitch, so they are short
// and soft, and each one ends in silence without a click.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/synth.h"

#include <array>

namespace assetgen {

namespace {

constexpr int kRate = 44100;

// A lowpass of one pole; `hz` may change from sample to sample.
class Lowpass {
public:
    double run(double x, double hz) {
        const double a = 1 - dm::exp(-dm::kTwoPi * hz / kRate);
        y_ += (x - y_) * a;
        return y_;
    }

private:
    double y_ = 0;
};

// A bright "pew": a buzzy tone diving from high to low, with a tick of noise at its start.
Pcm shot() {
    const Wavetable buzz(7, 0.7);
    Noise noise(0x5407);
    double phase = 0;
    double prev = 0;
    return mono_effect(0.12, 0.42, [&](double t) {
        phase += (380 + 1500 * dm::exp(-t / 0.022)) / kRate;
        const double nz = noise.next();
        const double tick = 0.5 * (nz - prev) * dm::exp(-t / 0.002);
        prev = nz;
        return (0.8 * buzz.at(phase) + 0.4 * dm::sin(dm::kTwoPi * phase * 0.5)) * env_ad(t, 0.001, 0.032) +
               tick;
    });
}

// A rising blip with a fast tremolo: energy pouring into the gun.
Pcm beam_charge() {
    double phase = 0;
    return mono_effect(0.16, 0.4, [&](double t) {
        phase += (560 + 900 * dm::smoothstep(0, 0.13, t)) / kRate;
        const double tone = dm::sin(dm::kTwoPi * phase) + 0.3 * dm::sin(dm::kTwoPi * 2 * phase);
        const double tremolo = 0.75 + 0.25 * dm::sin(dm::kTwoPi * 32 * t);
        return tone * tremolo * env_ad(t, 0.006, 0.06);
    });
}

// The beam let go: a heavy falling buzz over a sub thump, a burst of roaring noise and a high whine
// fading out after it.
Pcm beam_release() {
    const Wavetable saw(14, 0.35);
    Noise noise(0xBEA3);
    Lowpass roar;
    double ph_a = 0, ph_b = 0, ph_sub = 0, ph_whine = 0;
    return mono_effect(0.6, 0.5, [&](double t) {
        const double hz = 70 + 170 * dm::exp(-t / 0.09);
        ph_a += hz / kRate;
        ph_b += hz * 1.012 / kRate;
        ph_sub += (48 + 40 * dm::exp(-t / 0.05)) / kRate;
        ph_whine += (1200 + 1300 * dm::exp(-t / 0.12)) / kRate;
        const double body = 0.5 * (saw.at(ph_a) + saw.at(ph_b)) * env_ad(t, 0.003, 0.2);
        const double sub = 0.7 * dm::sin(dm::kTwoPi * ph_sub) * env_ad(t, 0.002, 0.12);
        const double burst =
            1.4 * roar.run(noise.next(), 300 + 3200 * dm::exp(-t / 0.08)) * env_ad(t, 0.002, 0.14);
        const double whine = 0.16 * dm::sin(dm::kTwoPi * ph_whine) * env_ad(t, 0.02, 0.2);
        return body + sub + burst + whine;
    });
}

// A ship warping in: a whoosh of noise opening up and a rising tone, landing on a bright chime.
Pcm ship_spawn() {
    Noise noise(0x5A1F);
    Lowpass whoosh_lp;
    Lowpass whoosh_floor;
    double ph_rise = 0;
    std::array<double, 3> ph_chime{};
    const std::array<double, 3> chime_hz = {note_hz(76), note_hz(83), note_hz(88)};
    constexpr double kLand = 0.34; // when the ship arrives
    return mono_effect(0.9, 0.5, [&](double t) {
        const double nz = noise.next();
        const double cutoff = 400 + 5200 * dm::smoothstep(0, kLand, t);
        const double band = whoosh_lp.run(nz, cutoff) - whoosh_floor.run(nz, cutoff * 0.25);
        const double swell = dm::smoothstep(0, kLand, t) * (t < kLand ? 1.0 : dm::exp(-(t - kLand) / 0.08));
        ph_rise += (180 + 760 * dm::smoothstep(0, kLand, t) + 12 * dm::sin(dm::kTwoPi * 7 * t)) / kRate;
        const double rise = 0.35 * dm::sin(dm::kTwoPi * ph_rise) * swell;
        double chime = 0;
        for (std::size_t k = 0; k < ph_chime.size(); ++k) {
            ph_chime[k] += chime_hz[k] / kRate;
            chime += dm::sin(dm::kTwoPi * ph_chime[k]) *
                     env_ad(t - kLand - 0.03 * static_cast<double>(k), 0.003, 0.18);
        }
        return 1.3 * band * swell + rise + 0.3 * chime;
    });
}

// A coin picked up: two quick bright pings a fourth apart, as a cash register rings.
Pcm gold_pickup() {
    double ph_a = 0, ph_b = 0;
    return mono_effect(0.3, 0.45, [&](double t) {
        ph_a += note_hz(83) / kRate;
        ph_b += note_hz(88) / kRate;
        const double a =
            (dm::sin(dm::kTwoPi * ph_a) + 0.25 * dm::sin(dm::kTwoPi * 3 * ph_a)) * env_ad(t, 0.001, 0.03);
        const double b = (dm::sin(dm::kTwoPi * ph_b) + 0.25 * dm::sin(dm::kTwoPi * 3 * ph_b)) *
                         env_ad(t - 0.055, 0.001, 0.08);
        return 0.8 * a + b;
    });
}

// A powerup picked up: a fast rising major arpeggio with a shimmer on top.
Pcm powerup_pickup() {
    const std::array<double, 4> notes = {note_hz(72), note_hz(76), note_hz(79), note_hz(84)};
    std::array<double, 4> phases{};
    return mono_effect(0.5, 0.4, [&](double t) {
        double v = 0;
        for (std::size_t k = 0; k < notes.size(); ++k) {
            phases[k] += notes[k] / kRate;
            const double local = t - 0.05 * static_cast<double>(k);
            v += (dm::sin(dm::kTwoPi * phases[k]) + 0.3 * triangle(2 * phases[k])) *
                 env_ad(local, 0.002, 0.12);
        }
        return v * (0.85 + 0.15 * dm::sin(dm::kTwoPi * 18 * t));
    });
}

// The warning: a two-tone alarm, high and low twice, soft at the edges so it never clicks.
Pcm warning() {
    const Wavetable buzz(5, 0.9);
    double phase = 0;
    return mono_effect(0.72, 0.35, [&](double t) {
        const int half = static_cast<int>(t / 0.18);
        phase += (half % 2 == 0 ? 880.0 : 660.0) / kRate;
        const double local = t - 0.18 * half;
        const double gate = dm::smoothstep(0, 0.01, local) * dm::clamp01((0.18 - local) / 0.02);
        return buzz.at(phase) * gate;
    });
}

} // namespace

std::vector<SoundDef> ship_sound_defs() {
    return {
        {"snd_ship_spawn", SoundKind::Effect, ship_spawn, 0},
        {"snd_shot", SoundKind::Effect, shot, 0},
        {"snd_beam_charge", SoundKind::Effect, beam_charge, 0},
        {"snd_beam_release", SoundKind::Effect, beam_release, 0},
        {"snd_gold_pickup", SoundKind::Effect, gold_pickup, 0},
        {"snd_powerup_pickup", SoundKind::Effect, powerup_pickup, 0},
        {"snd_warning", SoundKind::Effect, warning, 0},
    };
}

} // namespace assetgen
