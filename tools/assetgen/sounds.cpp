// The game's sound effects and songs.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/synth.h"

#include <array>
#include <cmath>

namespace assetgen {

namespace {

constexpr int kRate = 44100;

// A crisp interface tick: a short bright chirp over a soft body, with a tiny noise transient on top.
Pcm button_click() {
    Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 1;
    const int n = kRate * 70 / 1000;
    Noise noise(0xC11C);
    double prev_noise = 0;
    double ph_hi = 0;
    double ph_body = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hi_hz = 1500 + 450 * dm::exp(-t / 0.012);
        ph_hi += hi_hz / kRate;
        ph_body += 640.0 / kRate;
        const double chirp = dm::sin(dm::kTwoPi * ph_hi) * env_ad(t, 0.0012, 0.011) +
                             0.35 * dm::sin(dm::kTwoPi * 2 * ph_hi) * env_ad(t, 0.0008, 0.005);
        const double body = 0.45 * dm::sin(dm::kTwoPi * ph_body) * env_ad(t, 0.002, 0.016);
        const double nz = noise.next();
        const double tick = 0.5 * (nz - prev_noise) * dm::exp(-t / 0.0009);
        prev_noise = nz;
        const double fade = dm::clamp01((0.07 - t) / 0.01); // no click at the cut
        pcm.samples.push_back(0.62 * (chirp + body + tick) * fade);
    }
    return pcm;
}

struct Chord {
    std::array<int, 3> pad; // MIDI notes
    int bass;
};

// Eight seconds at 120 beats a minute: four bars of A minor, F, C, G with a pad, a plucked arpeggio
// echoing across the sides, a bass line and a light beat. Every part wraps round the loop buffer.
Pcm test_loop() {
    const double beat = 0.5;
    const double bar = 4 * beat;
    const std::array<Chord, 4> chords = {
        {{{57, 60, 64}, 45}, {{53, 57, 60}, 41}, {{55, 60, 64}, 48}, {{55, 59, 62}, 43}}};
    LoopBuffer mixbus(kRate, 4 * bar);
    LoopBuffer arp_bus(kRate, 4 * bar);
    const Wavetable pad_wave(12, 0.55);
    const Wavetable pluck_wave(6, 1.2);
    const auto at = [](double seconds) {
        return static_cast<std::size_t>(std::floor(seconds * kRate + 0.5));
    };

    for (std::size_t b = 0; b < chords.size(); ++b) {
        const double start = static_cast<double>(b) * bar;
        const Chord& ch = chords[b];
        // Pad: two slightly detuned voices per note, swelling in and ringing into the next bar.
        for (std::size_t k = 0; k < ch.pad.size(); ++k) {
            for (int v = 0; v < 2; ++v) {
                const double hz = note_hz(ch.pad[k] + (v == 0 ? -0.06 : 0.06));
                const double len = bar + 0.6;
                const std::size_t frames = at(len);
                double phase = 0.13 * static_cast<double>(k) + 0.5 * v;
                for (std::size_t i = 0; i < frames; ++i) {
                    const double t = static_cast<double>(i) / kRate;
                    phase += hz / kRate;
                    const double env =
                        dm::smoothstep(0, 0.35, t) * (t < bar ? 1.0 : dm::exp(-(t - bar) / 0.18));
                    mixbus.add(at(start) + i, 0.07 * env * pad_wave.at(phase), v == 0 ? -0.35 : 0.35);
                }
            }
        }
        // Arpeggio in sixteenths over the chord, an octave up.
        const std::array<int, 8> pattern = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int s = 0; s < 16; ++s) {
            const int note = ch.pad[static_cast<std::size_t>(pattern[static_cast<std::size_t>(s % 8)])] + 12 +
                             (s % 8 >= 6 ? 12 : 0);
            const double hz = note_hz(note);
            const std::size_t frames = at(0.45);
            double phase = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                phase += hz / kRate;
                const double v = 0.6 * pluck_wave.at(phase) + 0.4 * triangle(phase);
                arp_bus.add(at(start + s * beat / 4) + i, 0.16 * env_ad(t, 0.002, 0.09) * v,
                            s % 2 == 0 ? -0.3 : 0.3);
            }
        }
        // Bass in eighths on the root, the last one of the bar a fifth up.
        for (int e = 0; e < 8; ++e) {
            const double hz = note_hz(ch.bass + (e == 7 ? 7 : 0));
            const std::size_t frames = at(0.3);
            double phase = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                phase += hz / kRate;
                const double v = dm::sin(dm::kTwoPi * phase) + 0.3 * dm::sin(dm::kTwoPi * 2 * phase);
                mixbus.add(at(start + e * beat / 2) + i, 0.24 * env_ad(t, 0.004, 0.14) * v, 0);
            }
        }
        // Beat: kick on one and three, snare on two and four, hats on the off-beats.
        Noise noise(0xB3A7u + static_cast<std::uint32_t>(b));
        for (int q = 0; q < 4; ++q) {
            const double t0 = start + q * beat;
            if (q % 2 == 0) {
                double phase = 0;
                for (std::size_t i = 0; i < at(0.35); ++i) {
                    const double t = static_cast<double>(i) / kRate;
                    phase += (45 + 110 * dm::exp(-t / 0.03)) / kRate;
                    mixbus.add(at(t0) + i, 0.55 * dm::sin(dm::kTwoPi * phase) * env_ad(t, 0.001, 0.12), 0);
                }
            } else {
                double phase = 0;
                double lp = 0;
                for (std::size_t i = 0; i < at(0.25); ++i) {
                    const double t = static_cast<double>(i) / kRate;
                    phase += 185.0 / kRate;
                    lp += (noise.next() - lp) * 0.45;
                    const double v = 0.6 * lp * env_ad(t, 0.001, 0.07) +
                                     0.4 * dm::sin(dm::kTwoPi * phase) * env_ad(t, 0.001, 0.04);
                    mixbus.add(at(t0) + i, 0.32 * v, 0.1);
                }
            }
            double prev = 0;
            for (std::size_t i = 0; i < at(0.08); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double nz = noise.next();
                mixbus.add(at(t0 + beat / 2) + i, 0.12 * (nz - prev) * env_ad(t, 0.0005, 0.018), 0.35);
                prev = nz;
            }
        }
    }
    arp_bus.echo(3 * beat / 4, 0.45, 0.5, 5);
    mixbus.mix_from(arp_bus, 1.0);
    return mixbus.finish(0.85);
}

} // namespace

std::vector<SoundDef> sound_defs() {
    return {
        {"snd_button_click", SoundKind::Effect, button_click, 0},
        {"mus_test_loop", SoundKind::Song, test_loop, 0.25},
    };
}

} // namespace assetgen
