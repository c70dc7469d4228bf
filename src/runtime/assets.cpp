#include "runtime/assets.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/number.h"
#include "base/table.h"
#include "base/whole.h"
#include "runtime/files.h"

namespace rt {

namespace {

int whole_cell(const base::Table& t, std::size_t row, std::size_t col) {
    return base::to_int(base::to_number(t.at(row, col)));
}

// One metadata table: where it is, where the files it names are, and the form of its rows. Every row has
// exactly `columns` cells: the name, the file and then the rest, of which those from `numbers_from` on
// are numbers.
struct MetaTable {
    std::string_view path;   // relative to the data directory
    std::string_view folder; // of the files its rows name
    std::size_t columns;
    std::size_t numbers_from;
    bool sound_kind = false; // the third cell is "effect" or "song"
};

constexpr MetaTable kSpriteTable{"sprites/sprites.csv", "sprites", 11, 2};
constexpr MetaTable kSoundTable{"sounds/sounds.csv", "sounds", 3, 3, true};
constexpr MetaTable kFontTable{"fonts/fonts.csv", "fonts", 3, 2};

// Why a row is not whole; "" when it is. A row cut short, two rows run together or a cell left empty
// would otherwise start the game with a picture or a sound quietly missing.
std::string row_problem(const base::Table& t, std::size_t r, const MetaTable& m) {
    if (t.cols(r) != m.columns)
        return std::to_string(t.cols(r)) + " cells where " + std::to_string(m.columns) + " belong";
    if (t.at(r, 0).empty()) return "no name";
    if (t.at(r, 1).empty()) return "no file";
    for (std::size_t col = m.numbers_from; col < m.columns; ++col)
        if (!base::is_number(t.at(r, col))) return "cell " + std::to_string(col + 1) + " is not a number";
    if (m.sound_kind && t.at(r, 2) != "effect" && t.at(r, 2) != "song")
        return "the kind is neither effect nor song";
    return {};
}

// Why the file a row names cannot be used; "" when it is there. Decoding waits for the first use.
std::string file_problem(const Files& files, const MetaTable& m, const std::string& file) {
    const auto path = files.data_path(std::string(m.folder) + "/" + file);
    if (path.empty()) return "bad file name: " + file;
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    if (!regular || !std::ifstream(path, std::ios::binary).is_open())
        return "missing or unreadable data file: " + path.string();
    return {};
}

// Reads one metadata table and checks every row and the file it names. The error names the table and
// the line, or the missing file and the line that names it.
std::optional<std::string> read_meta(const Files& files, const MetaTable& m, base::Table& out) {
    const std::string table = files.data_path(m.path).string();
    auto text = files.read_data(m.path);
    if (!text) return "missing or unreadable data file: " + table;
    out = base::parse_table(*text, ',');
    if (out.rows() == 0) return "empty data file: " + table;
    if (out.cols(0) != m.columns) return "broken data file: " + table + " (line 1, the header)";
    for (std::size_t r = 1; r < out.rows(); ++r) {
        if (out.cols(r) == 0) continue;
        const std::string line = "line " + std::to_string(r + 1);
        if (auto why = row_problem(out, r, m); !why.empty())
            return "broken data file: " + table + " (" + line + ": " + why + ")";
        if (auto why = file_problem(files, m, out.at(r, 1)); !why.empty())
            return why + " (named in " + line + " of " + table + ")";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Assets::load(const Files& files) {
    base::Table t;
    if (auto err = read_meta(files, kSpriteTable, t)) return err;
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
    if (auto err = read_meta(files, kSoundTable, t)) return err;
    for (std::size_t r = 1; r < t.rows(); ++r) {
        if (t.cols(r) == 0) continue;
        add_sound({t.at(r, 0), t.at(r, 1), t.at(r, 2) == "song" ? SoundKind::Song : SoundKind::Effect});
    }
    if (auto err = read_meta(files, kFontTable, t)) return err;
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
