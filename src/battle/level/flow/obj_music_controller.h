// The music controller: one looping song at a time, and the player's two audio switches.
//
// Whoever wants a song makes a controller, sets `song`, `play_with_advance_loop` and `loop_advance`, and
// starts it with kPlayOp; a new controller stops the song that is playing. A song with a loop point plays
// its introduction once and afterwards loops from the loop point. The controller also keeps the sound
// and music switches in `audio_prefs.dat` ("<sound>,<music>", "1" on) and toggles them on the character
// screen's "sound" and "music" actions (rt::kActionOp).
#pragma once

#include "runtime/audio.h"
#include "runtime/instance.h"

// The switches' file in the working folder: one line, the sound switch, a comma, the music switch.
inline constexpr const char* kAudioPrefsFile = "audio_prefs.dat";

class obj_music_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_music_controller";

    // Operation 0 starts `song`.
    static constexpr int kPlayOp = 0;
    // Timer 10: the introduction has played, armed for `loop_advance` seconds.
    static constexpr int kIntroTimer = 10;
    static constexpr double kStepsPerSecond = 30;
    // Songs loop at this priority, above every effect.
    static constexpr int kSongPriority = 10;

    rt::SoundId song = -1;
    int play_with_advance_loop = 0; // 1: every loop after the first play skips the introduction
    double loop_advance = 0;        // the loop point in seconds
    int play_music = 1;             // the music switch, from the file

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    // kPlayOp plays; rt::kActionOp toggles the switch the caller's `action` names ("music", "sound").
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void play(rt::Context& c);
    void toggle_music(rt::Context& c);
    void write_prefs(rt::Context& c) const;
    // The introduction has played: from now on a wrap jumps to the loop point. Each controller starts it
    // over, and only the controller reads it.
    int music_played_ = 0;
    rt::Voice voice_ = 0; // the song this controller started
};

// 1 when a boss fight at the current level gets the boss song: 9, 29, 59 and 99 below level 100, and
// every level whose remainder by 40 is 19 from 100 on.
[[nodiscard]] int scr_playBossMusic(rt::Context& c);
