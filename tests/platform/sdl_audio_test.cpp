// The SDL_mixer backend on SDL's dummy audio driver: what the game asks for reaches the mixer.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sdl/pitch_resample.h"
#include "platform/sdl/sdl_audio.h"
#include "support/sdl_fixture.h"

namespace {

// Pitch arithmetic is checked on bare sample vectors, and playback is checked through an audio
// object opened afresh in each playback test. The fixture writes short tone files and registers
// them as sounds before a test opens its audio. Playing a sound returns a voice number, or 0 if
// nothing plays, and that number is what later calls use to ask about or change that one playback,
// while sound ids address every voice of a sound. Playback takes real time, so waits go by the
// clock.
TEST(PitchResample, ReadsFasterOrSlowerPerChannel) {
    std::vector<std::int16_t> ramp;
    for (int i = 0; i < 100; ++i) {
        ramp.push_back(static_cast<std::int16_t>(i * 10));
        ramp.push_back(static_cast<std::int16_t>(-i * 10));
    }
    const auto up = platform::resample_s16(ramp, 2, 2.0);
    ASSERT_EQ(up.size(), 100u); // 50 frames of two channels
    EXPECT_EQ(up[2 * 10], 200);
    EXPECT_EQ(up[2 * 10 + 1], -200);
    const auto down = platform::resample_s16(ramp, 2, 0.5);
    ASSERT_EQ(down.size(), 400u);
    EXPECT_EQ(down[2 * 3], 15);   // halfway between frames 1 and 2
    EXPECT_EQ(down.back(), -990); // the last frame holds
    EXPECT_TRUE(platform::resample_s16({}, 2, 1.5).empty());
    EXPECT_TRUE(platform::resample_s16(ramp, 0, 1.5).empty());
}

TEST(PitchResample, PitchesAreClampedAndRounded) {
    // Pitches keep two decimals, NaN becomes the neutral pitch 1, and everything else is held
    // between kMinPitch and kMaxPitch. Since 0.904 rounds to 0.90, it shares its key with 0.9.
    EXPECT_DOUBLE_EQ(platform::playable_pitch(1.234), 1.23);
    EXPECT_DOUBLE_EQ(platform::playable_pitch(std::nan("")), 1);
    EXPECT_DOUBLE_EQ(platform::playable_pitch(0), platform::kMinPitch);
    EXPECT_DOUBLE_EQ(platform::playable_pitch(-3), platform::kMinPitch);
    EXPECT_DOUBLE_EQ(platform::playable_pitch(1e9), platform::kMaxPitch);
    EXPECT_EQ(platform::pitch_key(0.904), platform::pitch_key(0.9));
}

class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest() {
        // SDL chooses its driver when the audio subsystem starts, so this has to come before a
        // test opens its audio.
        sdltest::use_dummy_drivers();
        dir.tone("beep.wav", 0.5);
        dir.tone("blip.wav", 0.03);
        dir.tone("song.wav", 4);
        beep = assets.add_sound({"snd_beep", "beep.wav", rt::SoundKind::Effect});
        blip = assets.add_sound({"snd_blip", "blip.wav", rt::SoundKind::Effect});
        song = assets.add_sound({"mus_song", "song.wav", rt::SoundKind::Song});
        // No file is written for this one, so the sound is known to the assets but cannot be
        // loaded.
        missing = assets.add_sound({"snd_gone", "gone.wav", rt::SoundKind::Effect});
    }

    std::unique_ptr<platform::SdlAudio> open(int channels = 8) {
        auto a = std::make_unique<platform::SdlAudio>(channels);
        a->attach(&assets, &dir.files());
        return a;
    }

    // Waits (at most a few seconds) for a voice to end; the dummy driver plays in real time.
    static bool ends(platform::SdlAudio& a, rt::Voice v) {
        // 300 rounds of 10 ms allow about 3 seconds, far more than the 0.03 s of the short effect.
        for (int i = 0; i < 300 && a.voice_playing(v); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !a.voice_playing(v);
    }

    sdltest::DataDir dir;
    rt::Assets assets;
    rt::SoundId beep = 0, blip = 0, song = 0, missing = 0;
};

TEST_F(SdlAudioTest, PitchedEffectPlaysItsResampledCopy) {
    auto a = open();
    ASSERT_TRUE(a->available()) << a->error();
    const rt::Voice plain = a->play(beep, 10, false, 1);
    const rt::Voice high = a->play(beep, 10, false, 2);
    ASSERT_NE(plain, 0);
    ASSERT_NE(high, 0);
    EXPECT_TRUE(a->voice_playing(high));
    EXPECT_TRUE(a->is_playing(beep));
    EXPECT_NEAR(a->voice_length(plain), 0.5, 0.01);
    // Length follows the pitch: 0.5 s at pitch 2 lasts 0.25 s, and at pitch 0.5, set further down,
    // it lasts 1 s.
    EXPECT_NEAR(a->voice_length(high), 0.25, 0.01);

    // A pitch set after the start swaps in the copy for that pitch.
    a->set_pitch(plain, 0.5);
    EXPECT_DOUBLE_EQ(a->voice_pitch(plain), 0.5);
    EXPECT_TRUE(a->voice_playing(plain));
    EXPECT_GT(a->voice_length(plain), 0.9);
}

TEST_F(SdlAudioTest, LoopedEffectOutlastsItsLength) {
    auto a = open();
    ASSERT_TRUE(a->available()) << a->error();
    const rt::Voice once = a->play(blip, 0, false, 1);
    // At pitch 1.5 one pass takes 0.03 / 1.5 = 0.02 s, less than the plain voice needs, so a voice
    // that did not loop would be over by the time the plain one ends.
    const rt::Voice looped = a->play(blip, 0, true, 1.5);
    ASSERT_TRUE(ends(*a, once));
    EXPECT_TRUE(a->voice_playing(looped));
    // One voice of this sound has ended and another still runs; the update must not make the sound
    // count as silent.
    a->update();
    EXPECT_TRUE(a->is_playing(blip));
    a->stop_voice(looped);
    EXPECT_FALSE(a->voice_playing(looped));
    EXPECT_FALSE(a->is_playing(blip));
}

TEST_F(SdlAudioTest, SongPositionIsReadAndSet) {
    auto a = open();
    ASSERT_TRUE(a->available()) << a->error();
    const rt::Voice v = a->play(song, 0, true, 1);
    ASSERT_NE(v, 0);
    EXPECT_TRUE(a->is_playing(song));
    EXPECT_LT(a->song_position(v), 1.0);
    a->set_song_position(v, 2);
    EXPECT_NEAR(a->song_position(v), 2.0, 0.5);
    // Only the playing song's voice moves it.
    a->set_song_position(v + 100, 0);
    EXPECT_GT(a->song_position(v), 1.5);
    EXPECT_EQ(a->song_position(v + 100), 0);
    // A new song replaces the old one.
    const rt::Voice next = a->play(song, 0, false, 1);
    EXPECT_FALSE(a->voice_playing(v));
    EXPECT_TRUE(a->voice_playing(next));
    a->stop_sound(song);
    EXPECT_FALSE(a->is_playing(song));
}

TEST_F(SdlAudioTest, BusyChannelsGiveWayToEqualOrHigherPriority) {
    auto a = open(2);
    ASSERT_TRUE(a->available()) << a->error();
    ASSERT_EQ(a->channels(), 2);
    // Looping keeps both channels busy, so neither frees itself when the half-second tone runs
    // out.
    const rt::Voice high = a->play(beep, 5, true, 1);
    const rt::Voice low = a->play(beep, 1, true, 1);
    EXPECT_EQ(a->play(blip, 0, true, 1), 0); // lower than every playing sound: dropped
    EXPECT_TRUE(a->voice_playing(low));
    const rt::Voice same = a->play(blip, 1, true, 1); // as high as the lowest: takes its channel
    ASSERT_NE(same, 0);
    EXPECT_FALSE(a->voice_playing(low));
    EXPECT_TRUE(a->voice_playing(high));
    EXPECT_TRUE(a->voice_playing(same));
    a->stop_all();
    EXPECT_FALSE(a->voice_playing(high));
    EXPECT_FALSE(a->is_playing(beep));
}

TEST_F(SdlAudioTest, MissingOrUnknownSoundsPlayNothing) {
    auto a = open();
    ASSERT_TRUE(a->available()) << a->error();
    EXPECT_EQ(a->play(missing, 0, false, 1), 0);
    EXPECT_EQ(a->play(missing, 0, false, 1), 0);
    EXPECT_EQ(a->play(999, 0, false, 1), 0);
    EXPECT_EQ(a->play(rt::kNone, 0, false, 1), 0);
    // The missing file is asked for twice but reported once, and the unknown ids add no report.
    ASSERT_EQ(a->problems().size(), 1u);
    EXPECT_NE(a->problems()[0].find("gone.wav"), std::string::npos);
    EXPECT_FALSE(a->voice_playing(0));
    // Calls on a voice that does not exist must be ignored.
    a->stop_voice(12345);
    a->set_pitch(12345, 2);
}

} // namespace
