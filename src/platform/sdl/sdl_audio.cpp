/*
 * Plays sound effects on SDL_mixer channels and one song at a time on its music stream. `play`
 * looks the sound up in the assets, loads it on first use, makes a resampled copy if the pitch
 * asks for one, then picks a channel and records the play in the slot of the same index. Later
 * calls find that slot by its voice number, and `update` frees the slots whose sound has ended.
 * Slots and SDL_mixer point into the cached chunks without owning them, so playback must stop
 * before a cache is emptied.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "platform/sdl/pitch_resample.h"
#include "platform/sdl/sdl_handles.h"
#include "runtime/assets.h"
#include "runtime/files.h"
#include "runtime/trace.h"

namespace platform {

namespace {

struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

using PitchKey = std::pair<rt::SoundId, int>;

// A resampled copy of an effect; the chunk only points into the samples.
struct Pitched {
    std::vector<std::int16_t> samples;
    // Declared after the samples so that it is destroyed before them, as it points into their
    // buffer.
    ChunkPtr chunk;
    std::uint64_t used = 0;
};

struct Slot {
    rt::Voice voice = 0;
    rt::SoundId sound = rt::kNone;
    int priority = 0;
    bool loop = false;
    int pitch = 100;            // hundredths
    Mix_Chunk* chunk = nullptr; // the whole sound at its pitch
    ChunkPtr tail;              // the rest of it, after a pitch change part-way
    double source_start = 0;    // source sample frame the current play began at
    Uint64 started_ms = 0;
};

} // namespace

struct SdlAudio::Impl {
    // Kept apart from `open`, because the subsystem must be shut down even when the device could
    // not be opened.
    bool subsystem = false;
    bool open = false;
    std::string error;
    int freq = 44100, chans = 2;
    Uint16 format = AUDIO_S16SYS;
    const rt::Assets* assets = nullptr;
    const rt::Files* files = nullptr;
    rt::Trace* trace = nullptr;

    std::vector<Slot> slots;
    std::map<rt::SoundId, ChunkPtr> chunks;
    // Effects and songs that would not load; they are not tried again until `attach` clears the
    // set.
    std::set<rt::SoundId> failed;
    std::map<PitchKey, Pitched> pitched;
    std::size_t pitched_bytes = 0;
    // A counter stamped on a pitched copy at each use, so the smallest stamp marks the least
    // recently used one.
    std::uint64_t uses = 0;
    std::map<rt::SoundId, MusicPtr> songs;
    rt::Voice song_voice = 0;
    rt::SoundId song_sound = rt::kNone;
    Mix_Music* song = nullptr;
    // Starts at 1 because 0 means no voice. Effects and songs share it and `attach` does not reset
    // it, so a higher number is always a later play.
    rt::Voice next = 1;
    std::vector<std::string> problems;

    // Bytes for one sample of every channel: 2 channels of 16 bits make 2 * (16 / 8) = 4.
    [[nodiscard]] int frame_bytes() const { return chans * (SDL_AUDIO_BITSIZE(format) / 8); }
    [[nodiscard]] double frames_of(const Mix_Chunk* c) const {
        return c ? static_cast<double>(c->alen) / frame_bytes() : 0;
    }

    // Reports each distinct message once. The list outlives `attach`, so a file that fails again
    // with the same message is not traced a second time.
    void problem(std::string text) {
        if (std::find(problems.begin(), problems.end(), text) != problems.end()) return;
        if (trace) trace->line(text + "; it plays nothing");
        problems.push_back(std::move(text));
    }

    std::filesystem::path path_of(const rt::SoundInfo& info) {
        auto p = files ? files->data_path("sounds/" + info.file) : std::filesystem::path();
        if (p.empty()) problem("bad sound file name: " + info.file);
        return p;
    }

    Mix_Chunk* chunk(rt::SoundId sound, const rt::SoundInfo& info) {
        if (auto it = chunks.find(sound); it != chunks.end()) return it->second.get();
        if (failed.contains(sound)) return nullptr;
        const auto p = path_of(info);
        ChunkPtr c(p.empty() ? nullptr : Mix_LoadWAV(p.string().c_str()));
        if (!c) {
            if (!p.empty()) problem("missing or broken sound file: " + p.string());
            failed.insert(sound);
            return nullptr;
        }
        return chunks.emplace(sound, std::move(c)).first->second.get();
    }

    // The effect at a pitch other than 1; null when it cannot be made (the caller plays it unchanged).
    Mix_Chunk* pitched_chunk(rt::SoundId sound, Mix_Chunk* base, int key) {
        if (key == 100) return base;
        // The resampler reads 16-bit samples, so for a device in another format no copy is made.
        if (format != AUDIO_S16SYS) return nullptr;
        const PitchKey k{sound, key};
        if (auto it = pitched.find(k); it != pitched.end()) {
            it->second.used = ++uses;
            return it->second.chunk.get();
        }
        Pitched p;
        // Mix_LoadWAV converted the samples to the device format, so they are 16-bit here.
        const std::span<const std::int16_t> in(reinterpret_cast<const std::int16_t*>(base->abuf),
                                               base->alen / 2);
        p.samples = resample_s16(in, chans, key / 100.0);
        if (p.samples.empty()) return nullptr;
        p.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                        static_cast<Uint32>(p.samples.size() * 2)));
        if (!p.chunk) return nullptr;
        p.used = ++uses;
        pitched_bytes += p.samples.size() * 2;
        // Moving the vector into the map keeps its buffer where it is, so the chunk's pointer into
        // the samples stays good.
        return pitched.emplace(k, std::move(p)).first->second.chunk.get();
    }

    // Drops the least recently used copies until they fit the limit. A copy is spared while some
    // slot has its sound and pitch, which also covers a tail pointing into it; if all are in use
    // the total stays over the limit until a later call.
    void evict_pitched() {
        while (pitched_bytes > kPitchCacheBytes) {
            auto victim = pitched.end();
            for (auto it = pitched.begin(); it != pitched.end(); ++it) {
                const bool in_use = std::any_of(slots.begin(), slots.end(), [&](const Slot& s) {
                    return s.voice != 0 && s.sound == it->first.first && s.pitch == it->first.second;
                });
                if (!in_use && (victim == pitched.end() || it->second.used < victim->second.used))
                    victim = it;
            }
            if (victim == pitched.end()) return;
            pitched_bytes -= victim->second.samples.size() * 2;
            pitched.erase(victim);
        }
    }

    [[nodiscard]] bool channel_busy(std::size_t ch) const {
        return slots[ch].voice != 0 && Mix_Playing(static_cast<int>(ch)) != 0;
    }

    // A free channel, else the one whose sound gives way to a sound of this priority; -1 for none.
    [[nodiscard]] int pick_channel(int priority) const {
        // SDL_mixer is asked rather than the slot, so a channel whose sound has ended can be
        // reused before `update` clears it.
        for (std::size_t ch = 0; ch < slots.size(); ++ch)
            if (Mix_Playing(static_cast<int>(ch)) == 0) return static_cast<int>(ch);
        int lowest = -1;
        for (std::size_t ch = 0; ch < slots.size(); ++ch) {
            if (lowest < 0) {
                lowest = static_cast<int>(ch);
                continue;
            }
            const Slot& a = slots[ch];
            const Slot& b = slots[static_cast<std::size_t>(lowest)];
            // The oldest of equally low sounds goes first.
            if (a.priority < b.priority || (a.priority == b.priority && a.voice < b.voice))
                lowest = static_cast<int>(ch);
        }
        // An equal priority gives way, only a higher one refuses. With priorities 5, 3, 3 and
        // voices 7, 9, 8, a request of priority 3 takes the third channel, whose voice is the
        // older of the two lowest, while a request of priority 2 gets -1.
        if (lowest < 0 || slots[static_cast<std::size_t>(lowest)].priority > priority) return -1;
        return lowest;
    }

    [[nodiscard]] int channel_of(rt::Voice voice) const {
        // Empty slots hold voice 0, so searching for 0 would find one of them.
        if (voice == 0) return -1;
        for (std::size_t ch = 0; ch < slots.size(); ++ch)
            if (slots[ch].voice == voice) return static_cast<int>(ch);
        return -1;
    }

    void halt(int ch) {
        Mix_HaltChannel(ch);
        slots[static_cast<std::size_t>(ch)] = Slot{};
    }

    [[nodiscard]] bool song_playing() const { return song_voice != 0 && song && Mix_PlayingMusic() != 0; }

    rt::Voice play_song(rt::SoundId sound, const rt::SoundInfo& info, bool loop) {
        Mix_Music* m = nullptr;
        if (auto it = songs.find(sound); it != songs.end()) {
            m = it->second.get();
        } else if (!failed.contains(sound)) {
            const auto p = path_of(info);
            MusicPtr loaded(p.empty() ? nullptr : Mix_LoadMUS(p.string().c_str()));
            if (!loaded) {
                if (!p.empty()) problem("missing or broken song file: " + p.string());
                failed.insert(sound);
            } else {
                m = songs.emplace(sound, std::move(loaded)).first->second.get();
            }
        }
        // For music the count is the number of plays, so 1 plays it once, whereas for a channel it
        // is the number of repeats and 0 plays it once.
        if (!m || Mix_PlayMusic(m, loop ? -1 : 1) != 0) return 0;
        song = m;
        song_sound = sound;
        // There is one music stream, so a new song takes over from the last, whose voice number no
        // longer matches anything.
        song_voice = next++;
        return song_voice;
    }
};

SdlAudio::SdlAudio(int channels) : impl_(std::make_unique<Impl>()) {
    Impl& a = *impl_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        a.error = std::string("cannot start audio: ") + SDL_GetError();
        return;
    }
    a.subsystem = true;
    Mix_Init(MIX_INIT_OGG);
    // The exact format, so the resampler always sees 16-bit samples.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        a.error = std::string("cannot open the audio device: ") + Mix_GetError();
        return;
    }
    a.open = true;
    int freq = 0, chans = 0;
    Uint16 format = 0;
    // The spec is taken from the mixer because the pitch and length sums depend on the real rate
    // and channel count; a return of 0 means failure and leaves the defaults.
    if (Mix_QuerySpec(&freq, &format, &chans) != 0 && freq > 0 && chans > 0) {
        a.freq = freq;
        a.chans = chans;
        a.format = format;
    }
    const int n = Mix_AllocateChannels(std::clamp(channels, 1, 256));
    a.slots.resize(static_cast<std::size_t>(std::max(0, n)));
}

SdlAudio::~SdlAudio() {
    Impl& a = *impl_;
    if (a.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Tails and pitched chunks point into sample buffers held by the caches, so they go before
        // those buffers, and everything is freed before the mixer closes.
        a.slots.clear();
        a.pitched.clear();
        a.chunks.clear();
        a.songs.clear();
        Mix_CloseAudio();
    }
    if (a.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::attach(const rt::Assets* assets, const rt::Files* files, rt::Trace* trace) {
    // Must come first: channels may still be reading the chunks freed below, and slot tails point
    // into them.
    stop_all();
    Impl& a = *impl_;
    a.pitched.clear();
    a.pitched_bytes = 0;
    a.chunks.clear();
    a.songs.clear();
    a.song = nullptr;
    a.failed.clear();
    a.assets = assets;
    a.files = files;
    a.trace = trace;
}

bool SdlAudio::available() const {
    return impl_->open;
}
const std::string& SdlAudio::error() const {
    return impl_->error;
}
int SdlAudio::channels() const {
    return static_cast<int>(impl_->slots.size());
}
const std::vector<std::string>& SdlAudio::problems() const {
    return impl_->problems;
}

rt::Voice SdlAudio::play(rt::SoundId sound, int priority, bool loop, double pitch) {
    Impl& a = *impl_;
    if (!a.open || !a.assets) return 0;
    const rt::SoundInfo* info = a.assets->sound_info(sound);
    if (!info) return 0;
    if (info->kind == rt::SoundKind::Song) return a.play_song(sound, *info, loop);
    Mix_Chunk* base = a.chunk(sound, *info);
    if (!base) return 0;
    int key = pitch_key(pitch);
    Mix_Chunk* c = a.pitched_chunk(sound, base, key);
    // Without a resampled copy the effect plays unchanged, and the key is set to match so the slot
    // records the pitch really heard.
    if (!c) {
        c = base;
        key = 100;
    }
    const int ch = a.pick_channel(priority);
    if (ch < 0) return 0;
    // Clears the slot before the new play, so a failure on the next line leaves it empty instead
    // of describing the sound that was cut off.
    a.halt(ch);
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) return 0;
    Slot& s = a.slots[static_cast<std::size_t>(ch)];
    s.voice = a.next++;
    s.sound = sound;
    s.priority = priority;
    s.loop = loop;
    s.pitch = key;
    s.chunk = c;
    s.started_ms = SDL_GetTicks64();
    // Runs once the slot is filled, so the copy just started counts as in use and cannot be
    // evicted.
    a.evict_pitched();
    return s.voice;
}

// Switches a playing voice to another copy of its sound. A one-shot carries on from the same place
// in the original through a chunk covering the rest of the new copy; a loop restarts. If the new
// copy cannot be made or started, the slot keeps its old record.
void SdlAudio::set_pitch(rt::Voice voice, double pitch) {
    Impl& a = *impl_;
    const int ch = a.channel_of(voice);
    if (ch < 0 || !a.channel_busy(static_cast<std::size_t>(ch))) return;
    Slot& s = a.slots[static_cast<std::size_t>(ch)];
    const rt::SoundInfo* info = a.assets ? a.assets->sound_info(s.sound) : nullptr;
    Mix_Chunk* base = info ? a.chunk(s.sound, *info) : nullptr;
    if (!base) return;
    const int key = pitch_key(pitch);
    // Pitches that round to the same hundredth change nothing, which also spares a loop from
    // restarting.
    if (key == s.pitch) return;
    Mix_Chunk* c = a.pitched_chunk(s.sound, base, key);
    if (!c) return;
    // Where in the original samples the voice is now, from the time it has played at its old pitch.
    const double elapsed = static_cast<double>(SDL_GetTicks64() - s.started_ms) / 1000.0;
    // Half a second at pitch 1 and 44100 Hz puts the source at frame 22050. Moving to pitch 2 then
    // starts the new copy at frame 22050 / 2 = 11025, which at 4 bytes a frame is byte 44100.
    double source = s.source_start + elapsed * a.freq * (s.pitch / 100.0);
    const double source_frames = a.frames_of(base);
    ChunkPtr tail;
    if (s.loop) {
        // A looping sound starts its loop over at the new pitch: SDL_mixer can only loop a whole chunk.
        source = 0;
        if (Mix_PlayChannel(ch, c, -1) < 0) return;
    } else {
        if (source >= source_frames) return; // it is just ending
        const auto offset =
            static_cast<Uint32>(source / (key / 100.0)) * static_cast<Uint32>(a.frame_bytes());
        if (offset >= c->alen) return;
        tail.reset(Mix_QuickLoad_RAW(c->abuf + offset, c->alen - offset));
        if (!tail || Mix_PlayChannel(ch, tail.get(), 0) < 0) return;
    }
    // Replaced only now that the channel plays the new chunk; until then the old tail may be what
    // the channel is reading.
    s.tail = std::move(tail);
    s.pitch = key;
    s.chunk = c;
    // Kept in frames of the original, so a further pitch change adds to it whatever the pitch was
    // in between.
    s.source_start = source;
    s.started_ms = SDL_GetTicks64();
    a.evict_pitched();
}

void SdlAudio::stop_voice(rt::Voice voice) {
    Impl& a = *impl_;
    // `song_voice` is 0 when no song is on, so a voice of 0 would match it below.
    if (voice == 0) return;
    if (voice == a.song_voice) {
        Mix_HaltMusic();
        a.song_voice = 0;
        return;
    }
    if (const int ch = a.channel_of(voice); ch >= 0) a.halt(ch);
}

void SdlAudio::stop_sound(rt::SoundId sound) {
    Impl& a = *impl_;
    if (!a.open) return;
    for (std::size_t ch = 0; ch < a.slots.size(); ++ch)
        if (a.slots[ch].voice != 0 && a.slots[ch].sound == sound) a.halt(static_cast<int>(ch));
    if (a.song_voice != 0 && a.song_sound == sound) {
        Mix_HaltMusic();
        a.song_voice = 0;
    }
}

void SdlAudio::stop_all() {
    Impl& a = *impl_;
    if (!a.open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& s : a.slots)
        s = Slot{};
    // `song` and `song_sound` keep their old values; a zero voice is enough to mark the song as
    // over.
    a.song_voice = 0;
}

bool SdlAudio::is_playing(rt::SoundId sound) const {
    const Impl& a = *impl_;
    if (!a.open) return false;
    for (std::size_t ch = 0; ch < a.slots.size(); ++ch)
        if (a.slots[ch].sound == sound && a.channel_busy(ch)) return true;
    return a.song_sound == sound && a.song_playing();
}

bool SdlAudio::voice_playing(rt::Voice voice) const {
    const Impl& a = *impl_;
    if (!a.open || voice == 0) return false;
    if (voice == a.song_voice) return a.song_playing();
    const int ch = a.channel_of(voice);
    return ch >= 0 && a.channel_busy(static_cast<std::size_t>(ch));
}

double SdlAudio::song_position(rt::Voice voice) const {
    const Impl& a = *impl_;
    if (!a.open || voice == 0 || voice != a.song_voice || !a.song_playing()) return 0;
    const double p = Mix_GetMusicPosition(a.song);
    // SDL_mixer answers with a negative number when it cannot tell the position, which is reported
    // as 0.
    return p > 0 ? p : 0;
}

void SdlAudio::set_song_position(rt::Voice voice, double seconds) {
    Impl& a = *impl_;
    if (!a.open || voice == 0 || voice != a.song_voice || !a.song_playing()) return;
    // NaN, infinite and negative times go to the start of the song.
    Mix_SetMusicPosition(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
}

// Meant to be called regularly: clearing an ended slot frees its tail and releases its pitched
// copy for eviction. The last step also trims copies made by a `play` that then found no channel.
void SdlAudio::update() {
    Impl& a = *impl_;
    if (!a.open) return;
    for (std::size_t ch = 0; ch < a.slots.size(); ++ch)
        if (a.slots[ch].voice != 0 && Mix_Playing(static_cast<int>(ch)) == 0) a.slots[ch] = Slot{};
    if (a.song_voice != 0 && Mix_PlayingMusic() == 0) a.song_voice = 0;
    a.evict_pitched();
}

// Seconds for one pass of the whole sound at its current pitch, even when only a tail of it is
// playing. Song voices have no slot and give 0.
double SdlAudio::voice_length(rt::Voice voice) const {
    const Impl& a = *impl_;
    const int ch = a.channel_of(voice);
    if (ch < 0 || !a.channel_busy(static_cast<std::size_t>(ch))) return 0;
    return a.frames_of(a.slots[static_cast<std::size_t>(ch)].chunk) / a.freq;
}

// Reads the slot without asking whether the channel still plays, so an ended voice keeps its pitch
// until its slot is cleared or reused.
double SdlAudio::voice_pitch(rt::Voice voice) const {
    const Impl& a = *impl_;
    const int ch = a.channel_of(voice);
    return ch < 0 ? 0 : a.slots[static_cast<std::size_t>(ch)].pitch / 100.0;
}

} // namespace platform
