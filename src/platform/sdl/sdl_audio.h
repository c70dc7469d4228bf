// The SDL_mixer audio backend: effects on mixing channels, songs as SDL_mixer's one music stream.
//
// The sound table says which sounds are songs. Effects play on a fixed set of channels; when every
// channel is busy a new effect takes the channel of the lowest-priority one playing, provided its own
// priority is at least as high, and is dropped otherwise. SDL_mixer has no pitch control, so a pitched
// effect plays a resampled copy of its samples, cached per sound and pitch (hundredths) within a memory
// budget. A song's position is read and set through SDL_mixer. Without an audio device every call is
// accepted and nothing plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"

namespace rt {
class Files;
class Trace;
} // namespace rt

namespace platform {

class SdlAudio final : public rt::AudioBackend {
public:
    explicit SdlAudio(int channels = 32);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The tables and files sounds are loaded from (on first play). Stops everything and drops the cache.
    // Each problem with a file is also traced, once, when `trace` is given.
    void attach(const rt::Assets* assets, const rt::Files* files, rt::Trace* trace = nullptr);
    // False when no audio device could be opened; error() says why.
    [[nodiscard]] bool available() const;
    [[nodiscard]] const std::string& error() const;

    rt::Voice play(rt::SoundId sound, int priority, bool loop, double pitch) override;
    void set_pitch(rt::Voice voice, double pitch) override;
    void stop_voice(rt::Voice voice) override;
    void stop_sound(rt::SoundId sound) override;
    void stop_all() override;
    [[nodiscard]] bool is_playing(rt::SoundId sound) const override;
    [[nodiscard]] bool voice_playing(rt::Voice voice) const override;
    [[nodiscard]] double song_position(rt::Voice voice) const override;
    void set_song_position(rt::Voice voice, double seconds) override;
    void update() override;

    // Seconds of samples behind a playing effect voice at its pitch (0 for none): how the pitch shows.
    [[nodiscard]] double voice_length(rt::Voice voice) const;
    [[nodiscard]] double voice_pitch(rt::Voice voice) const;
    [[nodiscard]] int channels() const;
    // Sound files that could not be loaded, once each.
    [[nodiscard]] const std::vector<std::string>& problems() const;

    static constexpr std::size_t kPitchCacheBytes = 32u << 20;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
