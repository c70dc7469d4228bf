/*
 * Supplies the oscillators, envelope, noise and stereo loop that sounds are made from. Phases are
 * counted in cycles, so the wave shapes repeat at whole numbers. Notes and echoes are summed into
 * a LoopBuffer at any level, with indexes wrapping round its length, and finish scales the total
 * at the end.
 */
#include "assetgen/synth.h"

#include "assetgen/dmath.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

double note_hz(double midi) {
    return 440.0 * dm::pow(2.0, (midi - 69.0) / 12.0);
}

// Partial n is divided by n * (1 + tilt * (n - 1)): at tilt 0.5 the third gets 1/6 instead of 1/3.
double additive_saw(double phase, int harmonics, double tilt) {
    double sum = 0;
    for (int n = 1; n <= harmonics; ++n)
        sum += dm::sin(dm::kTwoPi * phase * n) / (n * (1.0 + tilt * (n - 1)));
    return sum * 0.55;
}

double triangle(double phase) {
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

Wavetable::Wavetable(int harmonics, double tilt, int size)
    : table_(static_cast<std::size_t>(std::max(16, size))) {
    for (std::size_t i = 0; i < table_.size(); ++i)
        table_[i] =
            additive_saw(static_cast<double>(i) / static_cast<double>(table_.size()), harmonics, tilt);
}

double Wavetable::at(double phase) const {
    const double p = (phase - std::floor(phase)) * static_cast<double>(table_.size());
    // The remainder guards against a tiny negative phase whose fraction rounds up to 1, which
    // would index one past the end.
    const auto i = static_cast<std::size_t>(p) % table_.size();
    const double f = p - std::floor(p);
    return table_[i] + (table_[(i + 1) % table_.size()] - table_[i]) * f;
}

double env_ad(double t, double attack, double decay) {
    if (t < 0) return 0;
    // With an attack of 0 this test fails for t = 0, so nothing is divided by zero.
    if (t < attack) return t / attack;
    return dm::exp(-(t - attack) / decay);
}

double Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto -1 to 1. The state must not be zero, since the shifts would then
    // return zero for good; the constructor sees to that.
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

// At least one frame is kept, so the wrapping in add and echo has a length to divide by.
LoopBuffer::LoopBuffer(int rate, double seconds)
    : rate_(rate), left_(static_cast<std::size_t>(std::max(1.0, std::floor(rate * seconds + 0.5)))),
      right_(left_.size()) {}

void LoopBuffer::add(std::size_t i, double v, double pan) {
    const std::size_t k = i % left_.size();
    // Constant-power pan.
    const double a = (dm::clamp(pan, -1, 1) + 1) * dm::kPi / 4;
    left_[k] += v * dm::cos(a);
    right_[k] += v * dm::sin(a);
}

void LoopBuffer::echo(double delay, double feedback, double mix, int passes) {
    const std::size_t n = left_.size();
    const auto d = static_cast<std::size_t>(std::floor(delay * rate_ + 0.5)) % n;
    // The echoes work on copies and are added only at the end, so the dry sound stays unchanged
    // throughout. With mix and feedback at 0.5, the passes weigh 0.5, 0.25, 0.125.
    std::vector<double> wl = left_, wr = right_;
    std::vector<double> el(n, 0.0), er(n, 0.0);
    double gain = mix;
    for (int p = 0; p < passes; ++p) {
        // Each pass delays the previous one again, ping-ponging between the sides.
        std::vector<double> nl(n), nr(n);
        for (std::size_t i = 0; i < n; ++i) {
            nl[(i + d) % n] = wr[i];
            nr[(i + d) % n] = wl[i];
        }
        for (std::size_t i = 0; i < n; ++i) {
            el[i] += nl[i] * gain;
            er[i] += nr[i] * gain;
        }
        wl.swap(nl);
        wr.swap(nr);
        gain *= feedback;
    }
    for (std::size_t i = 0; i < n; ++i) {
        left_[i] += el[i];
        right_[i] += er[i];
    }
}

void LoopBuffer::mix_from(const LoopBuffer& other, double gain) {
    const std::size_t n = std::min(left_.size(), other.left_.size());
    for (std::size_t i = 0; i < n; ++i) {
        left_[i] += other.left_[i] * gain;
        right_[i] += other.right_[i] * gain;
    }
}

Pcm LoopBuffer::finish(double peak) const {
    // A silent buffer would otherwise divide by zero below.
    double top = 1e-9;
    for (std::size_t i = 0; i < left_.size(); ++i)
        top = std::max({top, std::fabs(left_[i]), std::fabs(right_[i])});
    const double g = peak / top;
    Pcm pcm;
    pcm.rate = rate_;
    pcm.channels = 2;
    pcm.samples.reserve(left_.size() * 2);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        pcm.samples.push_back(left_[i] * g);
        pcm.samples.push_back(right_[i] * g);
    }
    return pcm;
}

} // namespace assetgen
