/*
 * Collects the sprite and sound descriptions of the families, turns each into an encoded file and
 * writes a CSV table beside each group. Control runs through generate: it checks a sprite's
 * description, renders its frames into one strip, encodes and saves that, then works out the
 * collision box for the table row. Sounds follow the same path, with their kind choosing the
 * encoder. One set of names spans both groups, and the first failure ends the run with a message
 * and the list of files written so far.
 */
#include "assetgen/generator.h"

#include "assetgen/png.h"

#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace assetgen {

namespace {

bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps the platform from rewriting line ends, so the CSV tables written through
    // here have the same bytes everywhere. An existing file is emptied first.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool write_text(const std::filesystem::path& path, const std::string& text) {
    return write_file(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Whole numbers as such, others with up to three decimals: the tables stay readable.
std::string number_text(double v) {
    // Fixed notation always leaves a decimal point, so stripping zeros stops there and whole
    // numbers keep theirs: 100 goes "100.000", "100.", "100", while 12.5 ends as "12.5".
    std::ostringstream s;
    s.precision(3);
    s << std::fixed << v;
    std::string t = s.str();
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    // A tiny negative such as -0.0001 rounds to "-0.000" and strips down to "-0".
    return t == "-0" ? "0" : t;
}

// Names become file names and table cells: keep them to what both take safely.
bool valid_name(const std::string& name) {
    if (name.empty()) return false;
    // Capitals are refused too, so two names can't differ by case alone and meet in one file on a
    // case-insensitive disk.
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

} // namespace

std::vector<SpriteDef> all_sprites() {
    std::vector<SpriteDef> all = interface_sprites();
    // The order of this list is the order of the rows in sprites.csv. Each family returns a fresh
    // vector that lives until its inner loop ends, so its elements can be moved out.
    for (auto* family : {title_sprites,
                         ship_sprites,
                         munition_sprites,
                         drop_sprites,
                         bar_sprites,
                         missile_sprites,
                         room_sprites,
                         enemy_sprites,
                         checkpoint_sprites,
                         boss_sprites,
                         drone_sprites,
                         hud_sprites,
                         alert_sprites,
                         pod_sprites,
                         grant_sprites,
                         fighter_sprites,
                         evangel_bit_sprites,
                         miniboss_sprites,
                         story_portraits,
                         story_sprites,
                         effect_sprites,
                         scenery_sprites,
                         upgrade_sprites,
                         tree_sprites,
                         drone_screen_sprites,
                         receipt_sprites,
                         store_sprites,
                         space_sprites,
                         fighter_screen_sprites,
                         character_sprites})
        for (auto& d : family())
            all.push_back(std::move(d));
    for (auto* family : {carrier_sprites, carrier_sign_sprites})
        for (auto& d : family())
            all.push_back(std::move(d));
    for (auto& d : prestige_sprites())
        all.push_back(std::move(d));
    return all;
}

std::vector<SoundDef> all_sounds() {
    std::vector<SoundDef> all = sound_defs();
    for (auto* family : {ship_sound_defs, level_song_defs, missile_sound_defs, boss_sound_defs,
                         story_sound_defs, effect_sound_defs, upgrade_sound_defs, drone_screen_sound_defs})
        for (auto& d : family())
            all.push_back(std::move(d));
    return all;
}

Image render_strip(const SpriteDef& def) {
    Image strip(def.width * def.frames, def.height);
    for (int f = 0; f < def.frames; ++f) {
        // Each frame gets its own canvas, so nothing painted in one frame carries into the next.
        Canvas canvas(def.width, def.height, def.supersample);
        if (def.paint) def.paint(canvas, f);
        strip.put(canvas.resolve(), f * def.width, 0);
    }
    return strip;
}

Bbox strip_bbox(const Image& strip, int frame_width, int frames) {
    // The box starts inside out, so the first visible pixel sets all four sides.
    Bbox box{frame_width, strip.height, -1, -1};
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < frame_width * frames && x < strip.width; ++x) {
            // Index of the pixel's alpha byte, four bytes to a pixel, row by row. In a strip 224
            // wide, x 40 and y 2 give (448 + 40) * 4 + 3 = 1955.
            const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(strip.width) +
                            static_cast<std::size_t>(x)) *
                               4 +
                           3;
            if (strip.rgba[i] == 0) continue;
            // Folds the strip column back into its frame, which is what makes the box a union:
            // with frames 32 wide, column 40 is column 8 of the second frame.
            const int fx = x % frame_width;
            box.left = std::min(box.left, fx);
            box.right = std::max(box.right, fx);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    // With no visible pixel the starting values would leak out; the default box gives 0, 0, -1, -1
    // instead.
    if (box.right < box.left) return Bbox{};
    return box;
}

Bbox sprite_box(const SpriteDef& def, const Image& strip) {
    return def.box ? *def.box : strip_bbox(strip, def.width, def.frames);
}

std::string sprite_problem(const SpriteDef& def) {
    if (!valid_name(def.name)) return "bad sprite name: " + def.name;
    if (def.width <= 0 || def.height <= 0 || def.frames <= 0) return "sprite without a size: " + def.name;
    if (def.box) {
        const Bbox& b = *def.box;
        // The sides are inclusive, so a 32-wide frame allows right up to 31, and a box with left
        // equal to right is one pixel wide.
        if (b.left < 0 || b.top < 0 || b.right < b.left || b.bottom < b.top || b.right >= def.width ||
            b.bottom >= def.height)
            return "sprite box outside its frame: " + def.name;
    }
    return {};
}

GenerateResult generate(const std::filesystem::path& out_dir) {
    GenerateResult result;
    std::error_code ec;
    const auto sprite_dir = out_dir / "sprites";
    const auto sound_dir = out_dir / "sounds";
    // The error_code form reports failure instead of throwing, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(sprite_dir, ec);
    if (ec) return {{}, "cannot create " + sprite_dir.string() + ": " + ec.message()};
    std::filesystem::create_directories(sound_dir, ec);
    if (ec) return {{}, "cannot create " + sound_dir.string() + ": " + ec.message()};

    // Shared by sprites and sounds, so a sound can't take a sprite's name either.
    std::set<std::string> names;
    std::string table =
        "name,file,frames,width,height,origin_x,origin_y,bbox_left,bbox_top,bbox_right,bbox_bottom\n";
    for (const SpriteDef& def : all_sprites()) {
        // Must come before rendering: the strip's size is built from these numbers, and strip_bbox
        // takes a remainder by the frame width, which can't be zero.
        if (std::string problem = sprite_problem(def); !problem.empty()) return {result.files, problem};
        if (!names.insert(def.name).second) return {result.files, "repeated sprite name: " + def.name};
        const Image strip = render_strip(def);
        const auto png = encode_png(strip);
        const std::string file = def.name + ".png";
        if (!png || !write_file(sprite_dir / file, *png))
            return {result.files, "cannot write sprite " + file};
        result.files.push_back("sprites/" + file);
        const Bbox box = sprite_box(def, strip);
        // Fields need no quoting, since a valid name holds no comma or quote.
        table += def.name + "," + file + "," + std::to_string(def.frames) + "," + std::to_string(def.width) +
                 "," + std::to_string(def.height) + "," + number_text(def.origin_x) + "," +
                 number_text(def.origin_y) + "," + std::to_string(box.left) + "," + std::to_string(box.top) +
                 "," + std::to_string(box.right) + "," + std::to_string(box.bottom) + "\n";
    }
    // Written after the last sprite, so a run that fails earlier leaves any previous table as it
    // was.
    if (!write_text(sprite_dir / "sprites.csv", table)) return {result.files, "cannot write sprites.csv"};
    result.files.emplace_back("sprites/sprites.csv");

    std::string sounds = "name,file,kind\n";
    for (const SoundDef& def : all_sounds()) {
        // The name is tested before it is inserted, so a bad one never enters the set.
        if (!valid_name(def.name) || !names.insert(def.name).second)
            return {result.files, "bad or repeated sound name: " + def.name};
        // A sound without a synth function goes to its encoder as a default Pcm.
        const Pcm pcm = def.synth ? def.synth() : Pcm{};
        std::optional<std::vector<std::uint8_t>> bytes;
        std::string file;
        // Only songs use the description's quality; for effects it has no influence.
        if (def.kind == SoundKind::Song) {
            file = def.name + ".ogg";
            bytes = encode_ogg_vorbis(pcm, def.quality, def.name);
        } else {
            file = def.name + ".wav";
            bytes = encode_wav(pcm);
        }
        if (!bytes || !write_file(sound_dir / file, *bytes))
            return {result.files, "cannot write sound " + file};
        result.files.push_back("sounds/" + file);
        sounds += def.name + "," + file + "," + (def.kind == SoundKind::Song ? "song" : "effect") + "\n";
    }
    if (!write_text(sound_dir / "sounds.csv", sounds)) return {result.files, "cannot write sounds.csv"};
    result.files.emplace_back("sounds/sounds.csv");
    return result;
}

} // namespace assetgen
