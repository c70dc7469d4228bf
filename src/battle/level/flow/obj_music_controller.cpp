#include "battle/level/flow/obj_music_controller.h"

#include <string>

#include "core/state/globals.h"
#include "runtime/context.h"
#include "ui/caller_fields.h"

namespace {

// Whether the song last started is still playing. `music_track` starts at 0, which names an effect, so a
// track that is not a song never counts (the button click of the "MUSIC" press would).
bool current_song_playing(rt::Context& c) {
    const rt::SoundInfo* info = c.assets.sound_info(c.g->music_track);
    return info != nullptr && info->kind == rt::SoundKind::Song && c.audio().is_playing(c.g->music_track);
}

// A switch character of the file: only "1" is on; a missing one is off.
int switch_at(const std::string& line, std::size_t index) {
    return index < line.size() && line[index] == '1' ? 1 : 0;
}

} // namespace

void obj_music_controller::on_create(rt::Context& c) {
    if (current_song_playing(c)) c.audio().stop_all();
    music_played_ = 0;
    c.g->music_track = 0;
    const std::optional<std::string> prefs = c.files.read_work(kAudioPrefsFile);
    if (!prefs) {
        c.files.write_work(kAudioPrefsFile, "1,1");
        return;
    }
    const std::string line = prefs->substr(0, prefs->find('\n'));
    c.g->play_sounds = switch_at(line, 0);
    play_music = switch_at(line, 2);
}

void obj_music_controller::on_step(rt::Context& c) {
    if (music_played_ != 1 || voice_ == 0 || !c.audio().voice_playing(voice_)) return;
    // A position before the loop point means the song has wrapped round to its introduction.
    if (c.audio().song_position(voice_) < loop_advance) c.audio().set_song_position(voice_, loop_advance);
}

void obj_music_controller::on_timer(rt::Context&, int timer) {
    if (timer == kIntroTimer) music_played_ = 1;
}

void obj_music_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kPlayOp) {
        play(c);
        return;
    }
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    if (action == "music") {
        toggle_music(c);
    } else if (action == "sound") {
        c.g->play_sounds = c.g->play_sounds == 1 ? 0 : 1;
        write_prefs(c);
    }
}

void obj_music_controller::play(rt::Context& c) {
    if (play_music == 0) return;
    c.audio().stop_all();
    // A song that names no song of the sound table plays nothing, but is still the track.
    const rt::SoundInfo* info = c.assets.sound_info(song);
    voice_ = info != nullptr && info->kind == rt::SoundKind::Song
                 ? c.audio().play(song, kSongPriority, true, 1.0)
                 : 0;
    c.g->music_track = song;
    music_played_ = 0;
    if (play_with_advance_loop == 1) set_timer(kIntroTimer, loop_advance * kStepsPerSecond);
}

void obj_music_controller::toggle_music(rt::Context& c) {
    if (current_song_playing(c)) {
        play_music = 0;
        c.audio().stop_all();
    } else {
        play_music = 1;
        play(c);
    }
    write_prefs(c);
}

void obj_music_controller::write_prefs(rt::Context& c) const {
    // Written from the two switches, so an intact file keeps its bytes and a damaged one is mended.
    std::string line = c.g->play_sounds == 1 ? "1" : "0";
    line += ',';
    line += play_music == 1 ? '1' : '0';
    c.files.write_work(kAudioPrefsFile, line);
}

int scr_playBossMusic(rt::Context& c) {
    const int level = c.g->level;
    if (level < 100) return level == 9 || level == 29 || level == 59 || level == 99 ? 1 : 0;
    return level % 40 == 19 ? 1 : 0;
}
