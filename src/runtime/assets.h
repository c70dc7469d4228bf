// The asset tables: sprites, sounds and fonts by name.
//
// The data directory holds a metadata table for each kind (sprites/sprites.csv, sounds/sounds.csv,
// fonts/fonts.csv). Loading checks that every row is whole and that every file a row names is there, so
// broken shipped art stops start-up with the file or line named. The runtime reads only the tables (all
// the headless backend needs); the other backends decode the pixels, samples and glyphs they need from
// those files on first use, and a file that then fails to decode is reported once and draws or plays
// nothing. Sprites can also be added at run time (baked from a render target), with their own size and
// collision box, and removed again when their owner is done with them. A removed sprite's id is never
// handed out again and reads as no sprite, so a stale id left in some field draws and collides with
// nothing instead of with a sprite made later.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class Files;

using SpriteId = int;
using SoundId = int;
using FontId = int;
inline constexpr int kNone = -1;

struct Box {
    double left = 0, top = 0, right = -1, bottom = -1; // inclusive; right < left means empty
    [[nodiscard]] bool empty() const { return right < left || bottom < top; }
};

struct SpriteInfo {
    std::string name;
    std::string file; // relative to data/sprites; empty for run-time sprites
    int frames = 1;
    int width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
    Box bbox;         // in frame pixels, relative to the top-left corner
    int surface = -1; // run-time sprites: the backend's image they were baked into
};

enum class SoundKind { Effect, Song };

struct SoundInfo {
    std::string name;
    std::string file;
    SoundKind kind = SoundKind::Effect;
};

struct FontInfo {
    std::string name;
    std::string file;
    int size = 16;
};

class Assets {
public:
    // Loads the three metadata tables. Returns the error naming the broken table and line, or the missing
    // file and the line that names it; nullopt when all is well.
    [[nodiscard]] std::optional<std::string> load(const Files& files);

    SpriteId add_sprite(SpriteInfo info);
    // Forgets a sprite: its name no longer finds it and its id reads null from now on. Unknown and
    // already removed ids are ignored.
    void remove_sprite(SpriteId id);
    SoundId add_sound(SoundInfo info);
    FontId add_font(FontInfo info);

    [[nodiscard]] SpriteId sprite(std::string_view name) const;
    [[nodiscard]] SoundId sound(std::string_view name) const;
    [[nodiscard]] FontId font(std::string_view name) const;

    [[nodiscard]] const SpriteInfo* sprite_info(SpriteId id) const;
    [[nodiscard]] SpriteInfo* sprite_info_mut(SpriteId id);
    [[nodiscard]] const SoundInfo* sound_info(SoundId id) const;
    [[nodiscard]] const FontInfo* font_info(FontId id) const;

    // Every sprite by id; a removed sprite's entry stays, blank, so that ids keep their places.
    [[nodiscard]] const std::vector<SpriteInfo>& sprites() const { return sprites_; }
    [[nodiscard]] const std::vector<SoundInfo>& sounds() const { return sounds_; }
    [[nodiscard]] const std::vector<FontInfo>& fonts() const { return fonts_; }

private:
    [[nodiscard]] bool sprite_live(SpriteId id) const;

    std::vector<SpriteInfo> sprites_;
    std::vector<bool> sprite_removed_; // by id
    std::vector<SoundInfo> sounds_;
    std::vector<FontInfo> fonts_;
    std::unordered_map<std::string, int> sprite_by_name_, sound_by_name_, font_by_name_;
};

} // namespace rt
