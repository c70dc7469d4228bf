// Building blocks for synthesising the game's sounds and songs.
//
// Oscillators, envelopes, a noise source with a fixed seed and a loop buffer: a loop buffer wraps every
// note that rings past its end round to its start, so a song made in one always loops without a seam.
#pragma once

#include "assetgen/audio_files.h"
#include "assetgen/dmath.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// Frequency of a MIDI note number (69 is A 440 Hz).
[[nodiscard]] double note_hz(double midi);

// A band-limited sawtooth-like tone: the first `harmonics` partials at 1/n, softened by `tilt`.
[[nodiscard]] double additive_saw(double phase, int harmonics, double tilt);
// Triangle wave from a phase in cycles.
[[nodiscard]] double triangle(double phase);

// One cycle of a waveform sampled into a table and read back with linear interpolation: rich tones
// without summing partials for every sample.
class Wavetable {
public:
    explicit Wavetable(int harmonics, double tilt, int size = 2048);
    [[nodiscard]] double at(double phase) const;

private:
    std::vector<double> table_;
};

// A mono effect of `seconds` at 44100 Hz, built sample by sample from the time in seconds, with a short
// fade at the end so it stops without a click.
template <typename Fn> Pcm mono_effect(double seconds, double gain, Fn sample) {
    constexpr int kEffectRate = 44100;
    Pcm pcm;
    pcm.rate = kEffectRate;
    pcm.channels = 1;
    const int n = static_cast<int>(seconds * kEffectRate);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        const double fade = dm::clamp01((seconds - t) / 0.012);
        pcm.samples.push_back(gain * sample(t) * fade);
    }
    return pcm;
}

// Attack-decay envelope: rises linearly over `attack` seconds, then falls as e^(-t / decay).
[[nodiscard]] double env_ad(double t, double attack, double decay);

// White noise with a fixed seed; the same sequence every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    [[nodiscard]] double next(); // -1..1

private:
    std::uint32_t state_;
};

// A stereo buffer of a fixed length whose writes wrap round.
class LoopBuffer {
public:
    LoopBuffer(int rate, double seconds);
    [[nodiscard]] int rate() const { return rate_; }
    [[nodiscard]] std::size_t frames() const { return left_.size(); }
    // Adds a sample at frame `i` (wrapped), panned -1 (left) to 1 (right).
    void add(std::size_t i, double v, double pan);
    // A feedback echo, `delay` seconds, applied round the loop so its tail wraps too.
    void echo(double delay, double feedback, double mix, int passes);
    // Adds another buffer of the same length, scaled.
    void mix_from(const LoopBuffer& other, double gain);
    // Scales the loudest sample to `peak`, interleaves and returns it.
    [[nodiscard]] Pcm finish(double peak) const;

private:
    int rate_;
    std::vector<double> left_, right_;
};

} // namespace assetgen
