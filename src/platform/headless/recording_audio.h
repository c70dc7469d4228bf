// The headless audio backend: plays nothing and records every call.
//
// A played effect counts as playing until stopped or until its length in steps runs out (a fixed 30
// steps for effects, forever for looped sounds), which is enough for the game's "is it playing" tests.
#pragma once

#include <string>
#include <vector>

#include "runtime/audio.h"

namespace platform {

struct AudioCall {
    enum class Kind { Play, Pitch, StopVoice, StopSound, StopAll, SetPosition };
    Kind kind = Kind::Play;
    rt::SoundId sound = rt::kNone;
    rt::Voice voice = 0;
    int priority = 0;
    bool loop = false;
    double value = 1; // pitch or position
};

class RecordingAudio final : public rt::AudioBackend {
public:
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

    [[nodiscard]] const std::vector<AudioCall>& calls() const { return calls_; }
    [[nodiscard]] int plays_of(rt::SoundId sound) const;
    void clear() { calls_.clear(); }

private:
    struct Playing {
        rt::Voice voice;
        rt::SoundId sound;
        bool loop;
        int steps_left;
        double position;
    };
    std::vector<AudioCall> calls_;
    std::vector<Playing> playing_;
    rt::Voice next_ = 1;
};

} // namespace platform
