// The asset generator: every sprite and sound of the game, described in code and written to data/.
//
// A sprite is a name, a frame size, a frame count, an origin and a function that paints one frame;
// `generate` paints each frame, lays the frames side by side into one PNG strip and lists the sprite in
// sprites/sprites.csv with its collision box (the union of the frames' non-transparent pixels, or the
// box the description gives). A sound
// is a name, a kind and a function that synthesises its samples; effects become WAV files, songs Ogg
// Vorbis, listed in sounds/sounds.csv. The output is the same bytes on every run, so the committed data
// can be checked against a fresh generation.
#pragma once

#include "assetgen/audio_files.h"
#include "assetgen/canvas.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// A collision box in frame pixels, inclusive.
struct Bbox {
    int left = 0, top = 0, right = -1, bottom = -1; // right < left when nothing is drawn
};

struct SpriteDef {
    std::string name; // the game's name for it, spr_...
    int width = 0;    // of one frame
    int height = 0;
    int frames = 1;
    double origin_x = 0;
    double origin_y = 0;
    int supersample = 3; // samples per pixel along each axis
    std::function<void(Canvas&, int frame)> paint;
    // The collision box where it must differ from the picture's opaque pixels: a ship reaches along
    // its lane further than its hull, a beam segment reaches the next segment. Unset: the pixels.
    std::optional<Bbox> box = std::nullopt;
};

enum class SoundKind { Effect, Song };

struct SoundDef {
    std::string name; // snd_... for effects, mus_... for songs
    SoundKind kind = SoundKind::Effect;
    std::function<Pcm()> synth;
    double quality = 0.2; // Vorbis quality of a song
};

// The descriptions, by family.
[[nodiscard]] std::vector<SpriteDef> interface_sprites();
[[nodiscard]] std::vector<SpriteDef> title_sprites();
[[nodiscard]] std::vector<SpriteDef> ship_sprites();
[[nodiscard]] std::vector<SpriteDef> munition_sprites();
[[nodiscard]] std::vector<SpriteDef> drop_sprites();
[[nodiscard]] std::vector<SpriteDef> bar_sprites();
[[nodiscard]] std::vector<SpriteDef> missile_sprites();
[[nodiscard]] std::vector<SpriteDef> room_sprites();
[[nodiscard]] std::vector<SpriteDef> enemy_sprites();
[[nodiscard]] std::vector<SpriteDef> checkpoint_sprites();
[[nodiscard]] std::vector<SpriteDef> boss_sprites();
[[nodiscard]] std::vector<SpriteDef> miniboss_sprites();
[[nodiscard]] std::vector<SpriteDef> drone_sprites();
[[nodiscard]] std::vector<SpriteDef> evangel_bit_sprites();
[[nodiscard]] std::vector<SpriteDef> hud_sprites();
[[nodiscard]] std::vector<SpriteDef> alert_sprites();
[[nodiscard]] std::vector<SpriteDef> pod_sprites();
[[nodiscard]] std::vector<SpriteDef> grant_sprites();
[[nodiscard]] std::vector<SpriteDef> fighter_sprites();
[[nodiscard]] std::vector<SpriteDef> story_portraits();
[[nodiscard]] std::vector<SpriteDef> story_sprites();
[[nodiscard]] std::vector<SpriteDef> effect_sprites();
[[nodiscard]] std::vector<SpriteDef> scenery_sprites();
[[nodiscard]] std::vector<SpriteDef> upgrade_sprites();
[[nodiscard]] std::vector<SpriteDef> tree_sprites();
[[nodiscard]] std::vector<SpriteDef> drone_screen_sprites();
[[nodiscard]] std::vector<SpriteDef> fighter_screen_sprites();
[[nodiscard]] std::vector<SoundDef> drone_screen_sound_defs();
[[nodiscard]] std::vector<SpriteDef> receipt_sprites();
[[nodiscard]] std::vector<SpriteDef> carrier_sprites();
[[nodiscard]] std::vector<SpriteDef> carrier_sign_sprites();
[[nodiscard]] std::vector<SpriteDef> store_sprites();
[[nodiscard]] std::vector<SpriteDef> space_sprites();
[[nodiscard]] std::vector<SpriteDef> character_sprites();
[[nodiscard]] std::vector<SpriteDef> prestige_sprites();
[[nodiscard]] std::vector<SoundDef> sound_defs();
[[nodiscard]] std::vector<SoundDef> ship_sound_defs();
[[nodiscard]] std::vector<SoundDef> level_song_defs();
[[nodiscard]] std::vector<SoundDef> missile_sound_defs();
[[nodiscard]] std::vector<SoundDef> boss_sound_defs();
[[nodiscard]] std::vector<SoundDef> story_sound_defs();
[[nodiscard]] std::vector<SoundDef> effect_sound_defs();
[[nodiscard]] std::vector<SoundDef> upgrade_sound_defs();

// Every sprite and every sound, in the order of their tables.
[[nodiscard]] std::vector<SpriteDef> all_sprites();
[[nodiscard]] std::vector<SoundDef> all_sounds();

// One sprite's strip, its frames side by side.
[[nodiscard]] Image render_strip(const SpriteDef& def);

// The union over the frames of the pixels that are not fully transparent.
[[nodiscard]] Bbox strip_bbox(const Image& strip, int frame_width, int frames);
// The box the sprite table lists: the description's own box when it has one, else the strip's pixels.
[[nodiscard]] Bbox sprite_box(const SpriteDef& def, const Image& strip);
// What makes a description unusable, empty when nothing does: a name that is no safe file name, a
// frame without a size, or a box of its own that is empty or leaves the frame.
[[nodiscard]] std::string sprite_problem(const SpriteDef& def);

struct GenerateResult {
    std::vector<std::string> files; // written, relative to the output folder, with '/' separators
    std::string error;              // empty on success
    [[nodiscard]] bool ok() const { return error.empty(); }
};

// Writes sprites/ and sounds/ (with their tables) under `out_dir`, creating folders as needed.
[[nodiscard]] GenerateResult generate(const std::filesystem::path& out_dir);

} // namespace assetgen
