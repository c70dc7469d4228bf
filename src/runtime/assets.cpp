#include "runtime/assets.h"

#include "base/number.h"
#include "base/table.h"
#include "base/whole.h"
#include "runtime/files.h"

namespace rt {

namespace {

int whole_cell(const base::Table& t, std::size_t row, std::size_t col) {
    return base::to_int(base::to_number(t.at(row, col)));
}

// Reads one metadata table; an error text names the file when it is missing, empty or short of columns.
std::optional<std::string> read_meta(const Files& files, std::string_view rel, std::size_t columns,
                                     base::Table& out) {
    auto text = files.read_data(rel);
    if (!text) return "missing or unreadable data file: " + files.data_path(rel).string();
    out = base::parse_table(*text, ',');
    if (out.rows() == 0) return "empty data file: " + files.data_path(rel).string();
    for (std::size_t r = 1; r < out.rows(); ++r) {
        if (out.cols(r) == 0) continue;
        if (out.cols(r) < columns)
            return "broken data file: " + files.data_path(rel).string() + " (row " + std::to_string(r) + ")";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Assets::load(const Files& files) {
    base::Table t;
    if (auto err = read_meta(files, "sprites/sprites.csv", 11, t)) return err;
    for (std::size_t r = 1; r < t.rows(); ++r) {
        if (t.cols(r) == 0) continue;
        SpriteInfo s;
        s.name = t.at(r, 0);
        s.file = t.at(r, 1);
        s.frames = std::max(1, whole_cell(t, r, 2));
        s.width = whole_cell(t, r, 3);
        s.height = whole_cell(t, r, 4);
        s.origin_x = base::to_number(t.at(r, 5));
        s.origin_y = base::to_number(t.at(r, 6));
        s.bbox = {base::to_number(t.at(r, 7)), base::to_number(t.at(r, 8)), base::to_number(t.at(r, 9)),
                  base::to_number(t.at(r, 10))};
        add_sprite(std::move(s));
    }
    if (auto err = read_meta(files, "sounds/sounds.csv", 3, t)) return err;
    for (std::size_t r = 1; r < t.rows(); ++r) {
        if (t.cols(r) == 0) continue;
        add_sound({t.at(r, 0), t.at(r, 1), t.at(r, 2) == "song" ? SoundKind::Song : SoundKind::Effect});
    }
    if (auto err = read_meta(files, "fonts/fonts.csv", 3, t)) return err;
    for (std::size_t r = 1; r < t.rows(); ++r) {
        if (t.cols(r) == 0) continue;
        add_font({t.at(r, 0), t.at(r, 1), std::max(1, whole_cell(t, r, 2))});
    }
    return std::nullopt;
}

SpriteId Assets::add_sprite(SpriteInfo info) {
    const auto id = static_cast<SpriteId>(sprites_.size());
    if (!info.name.empty()) sprite_by_name_[info.name] = id;
    sprites_.push_back(std::move(info));
    sprite_removed_.push_back(false);
    return id;
}

void Assets::remove_sprite(SpriteId id) {
    if (!sprite_info(id)) return;
    const auto i = static_cast<std::size_t>(id);
    if (auto it = sprite_by_name_.find(sprites_[i].name); it != sprite_by_name_.end() && it->second == id)
        sprite_by_name_.erase(it);
    sprites_[i] = SpriteInfo{};
    sprite_removed_[i] = true;
}

SoundId Assets::add_sound(SoundInfo info) {
    const auto id = static_cast<SoundId>(sounds_.size());
    sound_by_name_[info.name] = id;
    sounds_.push_back(std::move(info));
    return id;
}

FontId Assets::add_font(FontInfo info) {
    const auto id = static_cast<FontId>(fonts_.size());
    font_by_name_[info.name] = id;
    fonts_.push_back(std::move(info));
    return id;
}

namespace {
int lookup(const std::unordered_map<std::string, int>& m, std::string_view name) {
    auto it = m.find(std::string(name));
    return it == m.end() ? kNone : it->second;
}
} // namespace

SpriteId Assets::sprite(std::string_view name) const {
    return lookup(sprite_by_name_, name);
}
SoundId Assets::sound(std::string_view name) const {
    return lookup(sound_by_name_, name);
}
FontId Assets::font(std::string_view name) const {
    return lookup(font_by_name_, name);
}

bool Assets::sprite_live(SpriteId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < sprites_.size() &&
           !sprite_removed_[static_cast<std::size_t>(id)];
}
const SpriteInfo* Assets::sprite_info(SpriteId id) const {
    return sprite_live(id) ? &sprites_[static_cast<std::size_t>(id)] : nullptr;
}
SpriteInfo* Assets::sprite_info_mut(SpriteId id) {
    return sprite_live(id) ? &sprites_[static_cast<std::size_t>(id)] : nullptr;
}
const SoundInfo* Assets::sound_info(SoundId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < sounds_.size() ? &sounds_[static_cast<std::size_t>(id)]
                                                                    : nullptr;
}
const FontInfo* Assets::font_info(FontId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < fonts_.size() ? &fonts_[static_cast<std::size_t>(id)]
                                                                   : nullptr;
}

} // namespace rt
