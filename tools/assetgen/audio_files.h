// Encoders for the generator's sounds: 16-bit PCM WAV for effects, Ogg Vorbis for songs.
//
// Songs are Vorbis because the mixer can both read and set the play position of an Ogg song (the music
// controller jumps back to a song's loop point) and because it keeps the committed songs small. The
// Ogg stream gets a fixed serial number and a fixed comment, so an encode is repeatable byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace assetgen {

// Interleaved samples, -1..1; values outside are clipped.
struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<double> samples;
    [[nodiscard]] std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

[[nodiscard]] std::vector<std::uint8_t> encode_wav(const Pcm& pcm);

// Quality -0.1 to 1 as libvorbis takes it. Empty when the encoder refuses the settings.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> encode_ogg_vorbis(const Pcm& pcm, double quality,
                                                                         std::string_view title);

} // namespace assetgen
