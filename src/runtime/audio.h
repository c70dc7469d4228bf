// The audio interface: one interface for effects and songs.
//
// Playing returns a voice handle for the one playing copy; effects and songs are told apart by the
// sound table. The headless backend records every call so tests can see what the game asked for.
#pragma once

#include "runtime/assets.h"

namespace rt {

using Voice = long long; // 0: nothing is playing

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual Voice play(SoundId sound, int priority, bool loop, double pitch) = 0;
    virtual void set_pitch(Voice voice, double pitch) = 0;
    virtual void stop_voice(Voice voice) = 0;
    virtual void stop_sound(SoundId sound) = 0;
    virtual void stop_all() = 0;
    [[nodiscard]] virtual bool is_playing(SoundId sound) const = 0;
    [[nodiscard]] virtual bool voice_playing(Voice voice) const = 0;
    // Position of a playing song in seconds (0 when unknown), and seeking it.
    [[nodiscard]] virtual double song_position(Voice voice) const = 0;
    virtual void set_song_position(Voice voice, double seconds) = 0;
    // Called once a step so backends can retire finished voices.
    virtual void update() {}
};

} // namespace rt
