// The music controller: the switches' file, playing a song, the loop point, the "music" and "sound"
// actions and which boss fights get the boss song.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/level/flow/obj_music_controller.h"
#include "core/state/globals.h"
#include "support/ui_rig.h"
#include "ui/button_fields.h"

namespace {

using platform::AudioCall;

constexpr const char* kSong = "mus_test_loop";

struct MusicRig {
    uitest::UiRig rig;

    rt::Context& c() { return rig.c(); }
    platform::RecordingAudio& audio() { return rig.platform().audio; }
    rt::SoundId song() { return c().assets.sound(kSong); }

    // An absent value writes nothing, which is how a case gets a work directory without the file.
    // It must run before make(), because the controller takes its switches from the file while it
    // is being created.
    void write_prefs(const std::optional<std::string>& content) {
        if (content) c().files.write_work(kAudioPrefsFile, *content);
    }
    // Read in binary, so a stray line end such as the one in "yes;no\n" is compared as it stands.
    // A file that can't be opened leaves the stream failed and gives "<missing>", which matches
    // none of the expected contents.
    [[nodiscard]] std::string prefs() {
        std::ifstream in(rig.client.work_dir() / kAudioPrefsFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return in ? text.str() : "<missing>";
    }
    // Made as a level room makes it: the fields after the set-up, then operation 0.
    obj_music_controller* make(double loop_point = 0) {
        auto* m = c().world.create<obj_music_controller>(0, 0);
        m->song = song();
        // Zero, the default, leaves the loop advance off, so a test that isn't about the loop
        // point can ignore it.
        m->play_with_advance_loop = loop_point > 0 ? 1 : 0;
        m->loop_advance = loop_point;
        c().world.call(m->id(), obj_music_controller::kPlayOp, nullptr);
        return m;
    }
    // The button is passed as the other instance of the call and carries the action's name. No tap
    // is simulated, so the click that goes with a real press is absent unless a test plays it.
    void press(obj_music_controller* m, const char* action) {
        obj_kd_button* b = ui::make_button(c(), {.x = 0, .y = 0, .action = action});
        c().world.call(m->id(), rt::kActionOp, b);
    }
    // Returns copies, so the result stays usable after audio().clear() empties the log.
    [[nodiscard]] std::vector<AudioCall> calls_of(AudioCall::Kind kind) {
        std::vector<AudioCall> out;
        for (const AudioCall& call : audio().calls())
            if (call.kind == kind) out.push_back(call);
        return out;
    }
};

struct PrefsCase {
    const char* name;
    std::optional<std::string> file;
    int play_sounds, play_music;
    const char* written;           // the file once the controller is made
    const char* after_sound_twice; // the file after "sound" pressed twice
};

TEST(MusicController, ReadsTheSwitchesFromCharactersOneAndThreeAndRewritesThemFromTheSwitches) {
    // The separator isn't checked: "yes;no\n" has 'y' and 's' in the two places that count, so
    // both switches are off. "1" has no third character, so music is off, while a missing file
    // means both on.
    const std::vector<PrefsCase> cases = {
        {"missing", std::nullopt, 1, 1, "1,1", "1,1"}, {"both on", "1,1", 1, 1, "1,1", "1,1"},
        {"sound off", "0,1", 0, 1, "0,1", "0,1"},      {"music off", "1,0", 1, 0, "1,0", "1,0"},
        {"junk", "yes;no\n", 0, 0, "yes;no\n", "0,0"}, {"short", "1", 1, 0, "1", "1,0"},
    };
    for (const PrefsCase& k : cases) {
        SCOPED_TRACE(k.name);
        MusicRig r;
        r.write_prefs(k.file);
        obj_music_controller* m = r.make();
        EXPECT_EQ(r.rig.g().play_sounds, k.play_sounds);
        EXPECT_EQ(m->play_music, k.play_music);
        // Creating the controller writes a file when there was none ("1,1") but leaves an existing
        // one alone, even if it is junk.
        EXPECT_EQ(r.prefs(), k.written);
        r.press(m, "sound");
        EXPECT_EQ(r.rig.g().play_sounds, 1 - k.play_sounds);
        // Two presses bring the switch back to where it was, but the file is now in the normal
        // form: "yes;no\n" goes through "1,0" to "0,0", and the short "1" through "0,0" to "1,0".
        r.press(m, "sound");
        EXPECT_EQ(r.rig.g().play_sounds, k.play_sounds);
        EXPECT_EQ(r.prefs(), k.after_sound_twice);
    }
}

TEST(MusicController, PlaysItsSongLoopedAtPriorityTenOnlyWhileMusicIsOn) {
    for (const char* file : {"1,1", "1,0"}) {
        SCOPED_TRACE(file);
        MusicRig r;
        r.write_prefs(file);
        // Emptied before make(), so the list holds nothing but what the new controller asks for.
        r.audio().clear();
        r.make();
        const bool on = file[2] == '1';
        const std::vector<AudioCall>& calls = r.audio().calls();
        // With music off the controller makes no audio call at all, not even a StopAll, and the
        // track stays 0.
        if (!on) {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(r.rig.g().music_track, 0);
            continue;
        }
        // The order matters as much as the count: a StopAll after the Play would silence the song
        // that had just started.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, AudioCall::Kind::StopAll);
        EXPECT_EQ(calls[1].kind, AudioCall::Kind::Play);
        EXPECT_EQ(calls[1].sound, r.song());
        EXPECT_EQ(calls[1].priority, obj_music_controller::kSongPriority);
        EXPECT_TRUE(calls[1].loop);
        EXPECT_EQ(r.rig.g().music_track, r.song());
    }
}

TEST(MusicController, ANewControllerStopsTheSongThatIsPlayingAtItsSetUp) {
    MusicRig r;
    r.make();
    ASSERT_TRUE(r.audio().is_playing(r.song()));
    r.audio().clear();
    // Created directly instead of through make(), so operation 0 isn't run and no song is started.
    // The single StopAll therefore belongs to the set-up, which also puts the track back to 0.
    r.c().world.create<obj_music_controller>(0, 0);
    ASSERT_EQ(r.audio().calls().size(), 1u);
    EXPECT_EQ(r.audio().calls()[0].kind, AudioCall::Kind::StopAll);
    EXPECT_EQ(r.rig.g().music_track, 0);
}

TEST(MusicController, JumpsToTheLoopPointOnEveryWrapOnceTheIntroductionHasPlayed) {
    MusicRig r;
    r.rig.in_step([&] { r.make(2.838); }); // made in a step, as a level room makes it
    // The position is set per voice, so the voice of the song's Play is kept for the wraps faked
    // below.
    const rt::Voice voice = r.calls_of(AudioCall::Kind::Play).back().voice;
    // Headless audio never wraps, so the test sets the position back as a real wrap would. A wrap
    // before the introduction has played is left alone, up to the step timer 10 fires (2.838 s).
    r.rig.step(40);
    r.c().audio().set_song_position(voice, 0.02);
    // Emptied after the test's own change of position, so a SetPosition found from here on comes
    // from the controller.
    r.audio().clear();
    r.rig.step(84 - 40); // 84 steps after the one that made it
    EXPECT_TRUE(r.calls_of(AudioCall::Kind::SetPosition).empty());
    // The timer's 2.838 s come to 85 steps: the first 40 and the next 44 pass without a jump, and
    // this one makes it.
    r.rig.step();
    ASSERT_EQ(r.calls_of(AudioCall::Kind::SetPosition).size(), 1u);
    EXPECT_DOUBLE_EQ(r.calls_of(AudioCall::Kind::SetPosition)[0].value, 2.838);

    // Every later wrap jumps too.
    r.c().audio().set_song_position(voice, 0.02);
    r.audio().clear();
    r.rig.step();
    ASSERT_EQ(r.calls_of(AudioCall::Kind::SetPosition).size(), 1u);
    EXPECT_DOUBLE_EQ(r.calls_of(AudioCall::Kind::SetPosition)[0].value, 2.838);
    // The jump left the song at 2.838, which is no longer before the loop point, so sixty more
    // steps add no second jump.
    r.rig.step(60);
    EXPECT_EQ(r.calls_of(AudioCall::Kind::SetPosition).size(), 1u); // past the loop point: left alone
}

TEST(MusicController, TheMusicActionStopsEverySoundAndRestartsTheSongKeepingTheSoundSwitch) {
    MusicRig r;
    // Sound starts off, so the leading 0 in both later file contents shows that the music action
    // carries the other switch over unchanged.
    r.write_prefs("0,1");
    obj_music_controller* m = r.make();
    const rt::SoundId effect = r.c().assets.sound("snd_shot");
    // A second sound besides the song, to show that switching music off silences effects too.
    r.c().audio().play(effect, 20, false, 1.0);
    r.press(m, "music");
    EXPECT_FALSE(r.audio().is_playing(r.song()));
    EXPECT_FALSE(r.audio().is_playing(effect));
    EXPECT_EQ(m->play_music, 0);
    EXPECT_EQ(r.prefs(), "0,0");

    r.press(m, "music");
    EXPECT_TRUE(r.audio().is_playing(r.song()));
    // One play from make() and one from this press: the song is started anew, not resumed.
    EXPECT_EQ(r.audio().plays_of(r.song()), 2);
    EXPECT_EQ(m->play_music, 1);
    EXPECT_EQ(r.prefs(), "0,1");
}

TEST(MusicController, TheMusicActionTurnsMusicOnWhenTheFileHadItOff) {
    MusicRig r;
    // Music is off at creation, so make() starts nothing and the song heard at the end must come
    // from the press.
    r.write_prefs("1,0");
    obj_music_controller* m = r.make();
    // The press's own click is an effect, not the song: music comes on.
    r.c().audio().play(r.c().assets.sound("snd_button_click"), 20, false, 1.0);
    r.press(m, "music");
    EXPECT_TRUE(r.audio().is_playing(r.song()));
    EXPECT_EQ(r.prefs(), "1,1");
}

TEST(MusicController, BossFightsGetTheBossSongAtTheBossMusicLevels) {
    struct Case {
        int level;
        int boss_song;
    };
    // A level ending in nine isn't enough: 9 and 29 give 1, but 19 and 39 give 0. Level 0, the
    // negative -21 and the neighbours 100 and 101 of a matching level give 0 as well.
    const std::vector<Case> cases = {{9, 1},   {29, 1},  {59, 1},  {99, 1},  {139, 1}, {179, 1},
                                     {419, 1}, {459, 1}, {19, 0},  {39, 0},  {79, 0},  {119, 0},
                                     {159, 0}, {0, 0},   {100, 0}, {-21, 0}, {499, 1}, {101, 0}};
    test::TestClient t;
    for (const Case& k : cases) {
        t.g().level = k.level;
        EXPECT_EQ(scr_playBossMusic(t.c()), k.boss_song) << k.level;
    }
}

} // namespace
