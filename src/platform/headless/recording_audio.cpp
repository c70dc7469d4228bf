/*
 * Keeps two separate lists: a log of the calls that change something, and the voices now playing.
 * Starting, stopping and seeking touch both, the "is it playing" questions read only the second,
 * and update() ages it by one step. Emptying the log with clear() therefore stops no sound.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>

namespace platform {

rt::Voice RecordingAudio::play(rt::SoundId sound, int priority, bool loop, double pitch) {
    // Voices count up from 1 and are not reused, so voice 0 in a logged call means it names no
    // voice.
    const rt::Voice v = next_++;
    calls_.push_back({AudioCall::Kind::Play, sound, v, priority, loop, pitch});
    playing_.push_back({v, sound, loop, 30, 0});
    return v;
}

void RecordingAudio::set_pitch(rt::Voice voice, double pitch) {
    // Pitch is only logged; the position still advances at the same rate.
    calls_.push_back({AudioCall::Kind::Pitch, rt::kNone, voice, 0, false, pitch});
}

void RecordingAudio::stop_voice(rt::Voice voice) {
    calls_.push_back({AudioCall::Kind::StopVoice, rt::kNone, voice, 0, false, 0});
    std::erase_if(playing_, [voice](const Playing& p) { return p.voice == voice; });
}

void RecordingAudio::stop_sound(rt::SoundId sound) {
    calls_.push_back({AudioCall::Kind::StopSound, sound, 0, 0, false, 0});
    std::erase_if(playing_, [sound](const Playing& p) { return p.sound == sound; });
}

void RecordingAudio::stop_all() {
    calls_.push_back({AudioCall::Kind::StopAll, rt::kNone, 0, 0, false, 0});
    playing_.clear();
}

bool RecordingAudio::is_playing(rt::SoundId sound) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [sound](const Playing& p) { return p.sound == sound; });
}

bool RecordingAudio::voice_playing(rt::Voice voice) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [voice](const Playing& p) { return p.voice == voice; });
}

double RecordingAudio::song_position(rt::Voice voice) const {
    for (const auto& p : playing_)
        if (p.voice == voice) return p.position;
    return 0;
}

void RecordingAudio::set_song_position(rt::Voice voice, double seconds) {
    // The seek is logged even when the voice has already ended.
    calls_.push_back({AudioCall::Kind::SetPosition, rt::kNone, voice, 0, false, seconds});
    for (auto& p : playing_)
        if (p.voice == voice) p.position = seconds;
}

void RecordingAudio::update() {
    for (auto& p : playing_) {
        // One step is a thirtieth of a second, so an effect's 30 steps last one second. A looped
        // sound's position keeps growing and does not wrap.
        p.position += 1.0 / 30.0;
        if (!p.loop) --p.steps_left;
    }
    // Ended effects are removed after the loop, because erasing inside it would invalidate its
    // iterators.
    std::erase_if(playing_, [](const Playing& p) { return !p.loop && p.steps_left <= 0; });
}

int RecordingAudio::plays_of(rt::SoundId sound) const {
    // Counted from the log, so plays that have ended still count until clear().
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [sound](const AudioCall& c) {
        return c.kind == AudioCall::Kind::Play && c.sound == sound;
    }));
}

} // namespace platform
