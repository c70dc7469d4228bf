// The headless audio backend records every call game code makes, in order, and answers "is it playing"
// as a phone would: effects for their length, looped sounds until stopped.
#include "support/runtime_rig.h"

namespace {

using platform::AudioCall;
using rig::Probe;
using rig::Rig;

// Makes the calls from inside a step, as game code would, and then compares the record with a
// table field by field.
TEST(RuntimeAudio, CallsAreRecordedInOrder) {
    Rig r;
    const rt::SoundId effect = r.c.assets.add_sound({"snd_click", "snd_click.wav", rt::SoundKind::Effect});
    const rt::SoundId song = r.c.assets.add_sound({"snd_song", "snd_song.ogg", rt::SoundKind::Song});
    r.define("obj_probe");
    r.start();
    r.make("obj_probe", "a")->step_do = [=](rt::Context& c, Probe&) {
        // Limits the calls to step 0, so running further steps would not add to the record.
        if (c.step_number() != 0) return;
        rt::AudioBackend& audio = c.audio();
        const rt::Voice v1 = audio.play(effect, 5, false, 1.25);
        const rt::Voice v2 = audio.play(song, 10, true, 1);
        audio.set_pitch(v1, 0.5);
        audio.set_song_position(v2, 12.5);
        audio.stop_voice(v1);
        audio.stop_sound(song);
        audio.stop_all();
    };
    r.steps(1);
    const auto& calls = r.hp.audio.calls();
    ASSERT_EQ(calls.size(), 7u);
    using K = AudioCall::Kind;
    // The handles are local to the step function, so they are taken from the two Play records. The
    // later calls must then name the same voices.
    const rt::Voice v1 = calls[0].voice, v2 = calls[1].voice;
    EXPECT_NE(v1, v2);
    struct Want {
        K kind;
        rt::SoundId sound;
        rt::Voice voice;
        int priority;
        bool loop;
        double value;
    };
    // Fields that a call does not use are expected at rt::kNone, 0 or false. `value` holds
    // whichever number the call carried: the last argument of play, the pitch or the position.
    const Want want[] = {
        {K::Play, effect, v1, 5, false, 1.25},      {K::Play, song, v2, 10, true, 1},
        {K::Pitch, rt::kNone, v1, 0, false, 0.5},   {K::SetPosition, rt::kNone, v2, 0, false, 12.5},
        {K::StopVoice, rt::kNone, v1, 0, false, 0}, {K::StopSound, song, 0, 0, false, 0},
        {K::StopAll, rt::kNone, 0, 0, false, 0}};
    for (std::size_t k = 0; k < calls.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(calls[k].kind, want[k].kind);
        EXPECT_EQ(calls[k].sound, want[k].sound);
        EXPECT_EQ(calls[k].voice, want[k].voice);
        EXPECT_EQ(calls[k].priority, want[k].priority);
        EXPECT_EQ(calls[k].loop, want[k].loop);
        EXPECT_EQ(calls[k].value, want[k].value);
    }
    // Stopping a sound does not take its play out of the count.
    EXPECT_EQ(r.hp.audio.plays_of(effect), 1);
}

TEST(RuntimeAudio, EffectsPlayForTheirLengthLoopsUntilStopped) {
    Rig r;
    r.start();
    // The ids 0 and 1 are used without adding any sound to the assets.
    const rt::Voice effect = r.c.audio().play(0, 1, false, 1);
    const rt::Voice loop = r.c.audio().play(1, 1, true, 1);
    EXPECT_TRUE(r.c.audio().is_playing(0));
    // Time advances with the steps: the effect still plays after 29 of them and has ended after
    // the 30th.
    r.steps(29);
    EXPECT_TRUE(r.c.audio().voice_playing(effect));
    r.steps(1);
    EXPECT_FALSE(r.c.audio().voice_playing(effect));
    // This makes 130 steps in all, far beyond the effect's length, and the looped voice's position
    // keeps growing.
    r.steps(100);
    EXPECT_TRUE(r.c.audio().voice_playing(loop));
    EXPECT_GT(r.c.audio().song_position(loop), 4);
    r.c.audio().stop_voice(loop);
    // Asks by sound, not by voice: with its only voice stopped, sound 1 no longer counts as
    // playing.
    EXPECT_FALSE(r.c.audio().is_playing(1));
}

} // namespace
