// The level songs: seven short loops, one a place, each in its own mood. Every song is built by one
// arranger from a small description (tempo, chords, the patterns of its parts), so they share a sound
// and differ in key, pace and texture. The desert and alien songs open with an introduction that plays
// once; the music controller jumps back to its end (2.838 s and 1.145 s) on every later loop.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/synth.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

constexpr int kRate = 44100;

struct Harmony {
    std::array<int, 3> pad; // MIDI notes
    int bass;
};

// One section of a song: a bar a chord. Patterns are one character a sixteenth of a bar ("x" hit,
// anything else rest); the arpeggio pattern holds chord-note digits ("0" to "2", "." rests).
struct Section {
    double bpm = 120;
    int beats = 4; // beats a bar
    std::vector<Harmony> chords{};
    double pad_gain = 0.07;
    double pad_ring = 0.6; // seconds a pad chord rings into the next bar
    int pad_harmonics = 12;
    std::string arp{};
    int arp_octave = 12;
    double arp_gain = 0.14;
    double arp_decay = 0.09;
    double arp_tilt = 1.2; // higher is softer: a bell rather than a pluck
    std::string bass{};
    double bass_gain = 0.22;
    std::string kick{}, snare{}, hat{};
    double echo_mix = 0.45;
    std::uint32_t seed = 1;
};

std::size_t frame_at(double seconds) {
    return static_cast<std::size_t>(std::floor(seconds * kRate + 0.5));
}

bool hit(const std::string& pattern, std::size_t step) {
    return !pattern.empty() && pattern[step % pattern.size()] == 'x';
}

void add_tone(LoopBuffer& bus, double start, double seconds, double hz, double gain, double pan,
              double attack, double decay, const Wavetable& wave) {
    double phase = 0;
    for (std::size_t i = 0, n = frame_at(seconds); i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += hz / kRate;
        bus.add(frame_at(start) + i, gain * env_ad(t, attack, decay) * wave.at(phase), pan);
    }
}

void add_pad(LoopBuffer& bus, const Section& s, const Harmony& h, double start, double bar) {
    const Wavetable wave(s.pad_harmonics, 0.55);
    for (std::size_t k = 0; k < h.pad.size(); ++k) {
        for (int v = 0; v < 2; ++v) {
            const double hz = note_hz(h.pad[k] + (v == 0 ? -0.06 : 0.06));
            double phase = 0.13 * static_cast<double>(k) + 0.5 * v;
            for (std::size_t i = 0, n = frame_at(bar + s.pad_ring); i < n; ++i) {
                const double t = static_cast<double>(i) / kRate;
                phase += hz / kRate;
                const double tail = t < bar ? 1.0 : dm::exp(-(t - bar) / (0.3 * s.pad_ring + 1e-3));
                const double env =
                    dm::smoothstep(0, 0.3, t) * tail * dm::clamp01((bar + s.pad_ring - t) / 0.02);
                bus.add(frame_at(start) + i, s.pad_gain * env * wave.at(phase), v == 0 ? -0.35 : 0.35);
            }
        }
    }
}

void add_drums(LoopBuffer& bus, const Section& s, double start, double sixteenth, Noise& noise) {
    for (std::size_t q = 0; q < 16; ++q) {
        const double t0 = start + static_cast<double>(q) * sixteenth;
        if (hit(s.kick, q)) {
            double phase = 0;
            for (std::size_t i = 0; i < frame_at(0.3); ++i) {
                const double t = static_cast<double>(i) / kRate;
                phase += (45 + 110 * dm::exp(-t / 0.03)) / kRate;
                bus.add(frame_at(t0) + i, 0.5 * dm::sin(dm::kTwoPi * phase) * env_ad(t, 0.001, 0.1), 0);
            }
        }
        if (hit(s.snare, q)) {
            double lp = 0;
            for (std::size_t i = 0; i < frame_at(0.22); ++i) {
                const double t = static_cast<double>(i) / kRate;
                lp += (noise.next() - lp) * 0.45;
                bus.add(frame_at(t0) + i, 0.22 * lp * env_ad(t, 0.001, 0.06), 0.1);
            }
        }
        if (hit(s.hat, q)) {
            double prev = 0;
            for (std::size_t i = 0; i < frame_at(0.06); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double nz = noise.next();
                bus.add(frame_at(t0) + i, 0.1 * (nz - prev) * env_ad(t, 0.0005, 0.015), 0.35);
                prev = nz;
            }
        }
    }
}

// The section as a seamless loop: every note ringing past the end wraps round to the start.
LoopBuffer arrange(const Section& s) {
    const double beat = 60.0 / s.bpm;
    const double bar = s.beats * beat;
    const double sixteenth = bar / 16;
    const double length = bar * static_cast<double>(s.chords.size());
    LoopBuffer mix(kRate, length);
    LoopBuffer arp_bus(kRate, length);
    const Wavetable pluck(6, s.arp_tilt);
    const Wavetable round_bass(3, 1.0);
    Noise noise(s.seed);
    for (std::size_t b = 0; b < s.chords.size(); ++b) {
        const Harmony& h = s.chords[b];
        const double start = static_cast<double>(b) * bar;
        add_pad(mix, s, h, start, bar);
        for (std::size_t q = 0; q < 16; ++q) {
            const double t0 = start + static_cast<double>(q) * sixteenth;
            if (!s.arp.empty()) {
                const char d = s.arp[q % s.arp.size()];
                if (d >= '0' && d <= '2') {
                    const int note = h.pad[static_cast<std::size_t>(d - '0')] + s.arp_octave;
                    add_tone(arp_bus, t0, 0.5, note_hz(note), s.arp_gain, q % 2 == 0 ? -0.3 : 0.3, 0.002,
                             s.arp_decay, pluck);
                }
            }
            if (hit(s.bass, q))
                add_tone(mix, t0, 0.35, note_hz(h.bass), s.bass_gain, 0, 0.004, 0.14, round_bass);
        }
        add_drums(mix, s, start, sixteenth, noise);
    }
    if (s.echo_mix > 0) arp_bus.echo(3 * sixteenth, 0.4, s.echo_mix, 4);
    mix.mix_from(arp_bus, 1.0);
    return mix;
}

Pcm loop_song(const Section& s) {
    return arrange(s).finish(0.8);
}

// An introduction that plays once, then the loop; the loop starts exactly `intro` seconds in.
Pcm song_with_intro(const Section& intro_part, double intro, const Section& body) {
    Section once = intro_part;
    once.pad_ring = 0; // nothing of the introduction wraps round to its own start
    once.echo_mix = 0;
    Pcm pcm = arrange(once).finish(0.6);
    pcm.samples.resize(frame_at(intro) * 2, 0.0);
    const Pcm loop = loop_song(body);
    pcm.samples.insert(pcm.samples.end(), loop.samples.begin(), loop.samples.end());
    return pcm;
}

// Calm and open: C major at a walking pace, a soft bell arpeggio and only a light hat.
Pcm tutorial_song() {
    Section s{.bpm = 100,
              .beats = 2,
              .chords = {{{60, 64, 67}, 48}, {{57, 60, 64}, 45}, {{53, 57, 60}, 41}, {{55, 59, 62}, 43}}};
    s.arp = "0.1.2.1.";
    s.arp_tilt = 2.5;
    s.bass = "x.......";
    s.hat = "....x...";
    return loop_song(s);
}

// Urgent: D minor at a run, a driving bass on every sixteenth, a kick on every eighth.
Pcm boss_song() {
    Section s{.bpm = 150,
              .beats = 2,
              .chords = {{{62, 65, 69}, 38}, {{58, 62, 65}, 34}, {{60, 64, 67}, 36}, {{61, 64, 69}, 33}}};
    s.arp = "0120212021201210";
    s.arp_gain = 0.11;
    s.arp_decay = 0.05;
    s.bass = "x.x.x.x.x.x.x.x.";
    s.bass_gain = 0.16;
    s.kick = "x...x...x...x...";
    s.snare = "....x.......x...";
    s.hat = "..x...x...x...x.";
    s.seed = 0xB055;
    return loop_song(s);
}

// Warm and dusty: E Phrygian, a lazy swing of the bass; a rising call of the arpeggio opens it.
Pcm desert_song() {
    constexpr double kLoopPoint = 2.838;
    const double bpm = 6 * 60 / kLoopPoint; // the introduction is six beats
    Section intro{.bpm = bpm, .beats = 3, .chords = {{{52, 59, 64}, 40}, {{53, 60, 65}, 41}}};
    intro.pad_gain = 0.09;
    intro.arp = "0...1...2...0...";
    intro.arp_octave = 24;
    Section body{.bpm = bpm, .beats = 4, .chords = {{{52, 55, 59}, 40}, {{53, 57, 60}, 41}}};
    body.arp = "0.1.2..10.2.1...";
    body.bass = "x..x..x.x..x....";
    body.kick = "x.....x.x.......";
    body.snare = "....x.......x...";
    body.hat = "..x...x...x...xx";
    body.seed = 0xDE5E;
    return song_with_intro(intro, kLoopPoint, body);
}

// Cold and still: slow three-four, high glassy bells ringing through a long echo.
Pcm ice_song() {
    Section s{.bpm = 80, .beats = 3, .chords = {{{65, 69, 76}, 41}, {{64, 67, 74}, 40}}};
    s.pad_gain = 0.06;
    s.pad_ring = 1.0;
    s.arp = "2...1...0...1...";
    s.arp_octave = 24;
    s.arp_tilt = 3.0;
    s.arp_decay = 0.25;
    s.echo_mix = 0.6;
    s.bass = "x...............";
    return loop_song(s);
}

// Busy and green: G mixolydian, a syncopated kick and a running shaker.
Pcm jungle_song() {
    Section s{.bpm = 112,
              .beats = 2,
              .chords = {{{55, 59, 62}, 43}, {{53, 57, 60}, 41}, {{48, 52, 55}, 36}, {{55, 59, 62}, 43}}};
    s.arp = "0.21.0.2";
    s.arp_decay = 0.06;
    s.bass = "x..x..x.";
    s.kick = "x..x....";
    s.snare = "....x..x";
    s.hat = "x.x.x.x.";
    s.seed = 0x1A6E;
    return loop_song(s);
}

// Strange: whole-tone chords, a wide pad and a wandering arpeggio; a lone rising figure opens it.
Pcm alien_song() {
    constexpr double kLoopPoint = 1.145;
    const double bpm = 2 * 60 / kLoopPoint; // the introduction is two beats
    Section intro{.bpm = bpm, .beats = 2, .chords = {{{60, 64, 68}, 36}}};
    intro.arp = "0..1..2..0..1...";
    intro.arp_octave = 24;
    intro.arp_tilt = 2.0;
    Section body{.bpm = bpm, .beats = 4, .chords = {{{60, 64, 68}, 36}, {{58, 62, 66}, 34}}};
    body.pad_gain = 0.08;
    body.arp = "0.2..1.0.2..1..2";
    body.arp_tilt = 2.0;
    body.arp_decay = 0.15;
    body.bass = "x.......x..x....";
    body.kick = "x.......x.......";
    body.hat = "....x.......x...";
    body.seed = 0xA11E;
    return song_with_intro(intro, kLoopPoint, body);
}

// Bold: B-flat major as a march, snare rolls and a marching bass.
Pcm exterior_song() {
    Section s{.bpm = 132,
              .beats = 2,
              .chords = {{{58, 62, 65}, 46}, {{53, 57, 60}, 41}, {{55, 58, 62}, 43}, {{51, 55, 58}, 39}}};
    s.arp = "0.1.2.1.";
    s.bass = "x.x.x.x.";
    s.kick = "x...x...";
    s.snare = "..x...xx";
    s.hat = "x.x.x.x.";
    s.seed = 0xE7E7;
    return loop_song(s);
}

} // namespace

std::vector<SoundDef> level_song_defs() {
    return {
        {"mus_tutorial", SoundKind::Song, tutorial_song, 0.1},
        {"mus_boss", SoundKind::Song, boss_song, 0.1},
        {"mus_desert", SoundKind::Song, desert_song, 0.1},
        {"mus_ice", SoundKind::Song, ice_song, 0.1},
        {"mus_jungle", SoundKind::Song, jungle_song, 0.1},
        {"mus_alien", SoundKind::Song, alien_song, 0.1},
        {"mus_exterior", SoundKind::Song, exterior_song, 0.1},
    };
}

} // namespace assetgen
