// Pitch for sound effects by resampling.
//
// SDL_mixer plays a chunk only at its own rate, so a pitched effect is a copy of the chunk's samples
// read faster or slower (linear interpolation): twice the pitch is half as long and an octave up.
// Pitches are rounded to hundredths so the copies can be cached per sound and pitch.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

inline constexpr double kMinPitch = 0.1;
inline constexpr double kMaxPitch = 10.0;

// The pitch actually played: NaN and values out of range are brought into [kMinPitch, kMaxPitch]
// (NaN plays unchanged), rounded to hundredths.
[[nodiscard]] double playable_pitch(double pitch);
// The cache key of a pitch: hundredths.
[[nodiscard]] int pitch_key(double pitch);

// Interleaved signed 16-bit samples of `channels` channels, resampled to play at `pitch`.
[[nodiscard]] std::vector<std::int16_t> resample_s16(std::span<const std::int16_t> samples, int channels,
                                                     double pitch);

} // namespace platform
