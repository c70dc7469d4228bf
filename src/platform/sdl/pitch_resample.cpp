/*
 * Resamples interleaved audio by stepping through the source at the rounded pitch and
 * interpolating between neighbouring frames.
 */
#include "platform/sdl/pitch_resample.h"

#include <algorithm>
#include <cmath>

namespace platform {

double playable_pitch(double pitch) {
    return pitch_key(pitch) / 100.0;
}

int pitch_key(double pitch) {
    // Clamping would let NaN through, and rounding it gives no defined integer.
    if (std::isnan(pitch)) return 100;
    const double p = std::clamp(pitch, kMinPitch, kMaxPitch);
    return static_cast<int>(std::lround(p * 100));
}

std::vector<std::int16_t> resample_s16(std::span<const std::int16_t> samples, int channels, double pitch) {
    if (channels <= 0) return {};
    const auto ch = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / ch;
    if (frames == 0) return {};
    const double step = playable_pitch(pitch);
    // At pitch 2, 100 frames become 50; a single frame at pitch 10 would truncate to 0, so at
    // least one is kept.
    const auto out_frames =
        std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(frames) / step));
    std::vector<std::int16_t> out(out_frames * ch);
    for (std::size_t i = 0; i < out_frames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const std::size_t i0 = std::min(frames - 1, static_cast<std::size_t>(pos));
        // Past the last frame both neighbours are the same one, so its value is held instead of
        // reading beyond the samples.
        const std::size_t i1 = std::min(frames - 1, i0 + 1);
        const double f = pos - static_cast<double>(i0);
        for (std::size_t c = 0; c < ch; ++c) {
            const double a = samples[i0 * ch + c], b = samples[i1 * ch + c];
            out[i * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
        }
    }
    return out;
}

} // namespace platform
