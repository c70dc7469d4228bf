// The committed sprites and sounds against a fresh run of the asset generator, the asset tables
// against the files they name, and the generator's PNG writer against an independent reading.
#include "assetgen/generator.h"
#include "assetgen/png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Points into the source tree, so the tests judge the very files that get committed.
const fs::path kData = fs::path(TB_SOURCE_DIR) / "data";

// Gives nullopt only when the file cannot be opened; an empty file comes back as an empty vector,
// so callers can tell missing from empty.
std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Rows = std::vector<std::vector<std::string>>;

// Lines split at commas; the header is row 0. Empty lines are skipped.
Rows read_csv(const fs::path& p) {
    Rows rows;
    // A file that cannot be opened yields no lines and so no rows, which is why callers check for
    // an empty result before they touch row 0.
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = line.find(',', start);
            // On the last cell comma is npos, and the oversized count makes substr return the rest
            // of the line. "a,,b" gives "a", "" and "b", and a trailing comma gives an empty last
            // cell. Quotes have no special meaning.
            cells.push_back(line.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Reads four bytes, most significant first, as PNG stores its numbers: 0, 0, 0, 13 gives 13. The
// caller must make sure that at + 3 is inside the vector. Each byte is widened before its shift,
// since a byte promoted to int could overflow when moved up 24 bits.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

// Text without a leading number, or with one too large for int, becomes -99999, so a bad cell used
// as a count or a size fails its range check with the row named instead of ending the test with an
// exception.
int to_int(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return -99999;
    }
}

// Only composes a path; nothing is created on disk here. The clock reading in the name keeps a run
// away from the leftovers of an earlier one.
fs::path fresh_folder() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return fs::path(testing::TempDir()) / ("tb_assetgen_" + std::to_string(stamp));
}

// Compares in both directions: each generated file must equal its committed twin, and each file in
// the two committed folders must be among those generated. The first pass alone would miss a file
// left behind after its description was removed.
TEST(AssetGenerator, RegeneratesTheCommittedDataByteForByte) {
    const fs::path out = fresh_folder();
    const assetgen::GenerateResult r = assetgen::generate(out);
    ASSERT_TRUE(r.ok()) << r.error;
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(r.files.empty());

    std::set<std::string> produced(r.files.begin(), r.files.end());
    for (const std::string& rel : r.files) {
        const auto fresh = read_bytes(out / rel);
        const auto committed = read_bytes(kData / rel);
        // Fatal, because the next check dereferences fresh. A committed file that differs is only
        // an EXPECT, so one run lists each file that is out of date.
        ASSERT_TRUE(fresh.has_value()) << rel;
        EXPECT_TRUE(committed.has_value() && *committed == *fresh)
            << "data/" << rel << " is not what the generator makes now: run tb_assetgen and commit data/";
    }
    // Nothing stale: every committed sprite and sound file is one the generator still writes.
    for (const char* folder : {"sprites", "sounds"}) {
        // With an error code, a folder that cannot be opened gives an empty loop instead of an
        // exception; the check after the loop then turns that into a failure.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(kData / folder, ec)) {
            const std::string rel = std::string(folder) + "/" + entry.path().filename().string();
            EXPECT_TRUE(produced.count(rel) == 1) << "data/" << rel << " is not made by the generator";
        }
        EXPECT_FALSE(ec) << folder << ": " << ec.message();
    }
    std::error_code ec;
    // Errors are dropped here, so a temporary folder that will not go away does not fail the test.
    // An ASSERT that stops the test earlier leaves the folder behind.
    fs::remove_all(out, ec);
}

// Follows each row to its file and checks the picture's header against the row's own numbers. It
// reads only the header, so the pixels are not decoded here.
TEST(AssetTables, EverySpriteRowNamesAPngStripOfItsFrames) {
    const Rows rows = read_csv(kData / "sprites" / "sprites.csv");
    ASSERT_FALSE(rows.empty());
    // Pins the column order, because these tests read cells by number: 2 is the frame count, 5 and
    // 6 the origin, 7 to 10 the box.
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"name", "file", "frames", "width", "height", "origin_x", "origin_y",
                                        "bbox_left", "bbox_top", "bbox_right", "bbox_bottom"}));
    std::set<std::string> names;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), 11u) << "row " << i;
        const std::string& name = row[0];
        SCOPED_TRACE(name);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(name.rfind("spr_", 0), 0u);
        EXPECT_TRUE(names.insert(name).second) << "repeated";
        const int frames = to_int(row[2]);
        const int w = to_int(row[3]);
        const int h = to_int(row[4]);
        ASSERT_GT(frames, 0);
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);

        const auto png = read_bytes(kData / "sprites" / row[1]);
        ASSERT_TRUE(png.has_value()) << row[1] << " missing";
        // The 8-byte signature plus the IHDR chunk of 25 bytes (length 4, type 4, data 13, CRC 4)
        // make 33, so the reads below, up to byte 23, stay inside.
        ASSERT_GE(png->size(), 33u);
        const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png->begin()));
        EXPECT_EQ(be32(*png, 8), 13u);
        EXPECT_EQ(std::string(png->begin() + 12, png->begin() + 16), "IHDR");
        // Frames stand side by side in one strip: 2 frames of width 20 need a picture 40 wide and
        // one frame high.
        EXPECT_EQ(be32(*png, 16), static_cast<std::uint32_t>(frames * w));
        EXPECT_EQ(be32(*png, 20), static_cast<std::uint32_t>(h));

        // The collision box lies in the frame (or is the empty box of a blank sprite).
        const int l = to_int(row[7]), t = to_int(row[8]), r = to_int(row[9]), b = to_int(row[10]);
        // Box edges are inclusive, so in a frame 20 wide the right edge may be at most 19. A right
        // edge left of the left edge marks the empty box, which has no position to check.
        if (r >= l) {
            EXPECT_TRUE(l >= 0 && r < w && t >= 0 && t <= b && b < h)
                << l << "," << t << "," << r << "," << b;
        }
    }
    EXPECT_GT(names.size(), 0u);
}

// The sprite table's rows by name.
std::map<std::string, std::vector<std::string>> sprite_rows() {
    std::map<std::string, std::vector<std::string>> by_name;
    const Rows rows = read_csv(kData / "sprites" / "sprites.csv");
    // Starts after the header. Rows without exactly 11 cells are left out, so a test that needs
    // one finds its name missing; of two rows with one name the later stays.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].size() == 11) by_name[rows[i][0]] = rows[i];
    return by_name;
}

// Covers the three named ships and skins 0 to 15, 19 pictures in all. Rows come from the table
// alone; the test above ties the table to the files.
TEST(AssetTables, EveryShipPictureHasSixFramesAndABoxReaching48UnitsAboveAndBelowItsCentre) {
    std::vector<std::string> ships = {"spr_devastator", "spr_xtype", "spr_evangel"};
    for (int skin = 0; skin < 16; ++skin)
        ships.push_back("spr_ship_skin_" + std::to_string(skin));
    const auto rows = sprite_rows();
    for (const std::string& name : ships) {
        SCOPED_TRACE(name);
        // Fatal, since at() below would throw for a missing name.
        ASSERT_EQ(rows.count(name), 1u);
        const auto& row = rows.at(name);
        EXPECT_EQ(to_int(row[2]), 6);
        // Drops wait between the ranks, 50 units from a ship at either: the box must reach them.
        const double origin_y = std::stod(row[6]);
        // Measured from the origin, upwards is negative: with an origin at 48, a top of 0 gives
        // -48 and passes, while a top of 1 gives -47 and fails.
        EXPECT_LE(to_int(row[8]) - origin_y, -48);
        // The bottom row is inclusive, so one is added to get the box's lower edge: with an origin
        // at 48, row 95 gives 48 and just passes.
        EXPECT_GE(to_int(row[10]) + 1 - origin_y, 48);
        // And it stays in the ship's own lane, 128 units from the next.
        const double origin_x = std::stod(row[5]);
        // Strict on both sides, so two neighbours' boxes cannot even touch: with an origin at 64,
        // the columns may run from 1 to 126 at most.
        EXPECT_GT(to_int(row[7]) - origin_x, -64);
        EXPECT_LT(to_int(row[9]) + 1 - origin_x, 64);
    }
}

// The names are a fixed list, so a shadow added to the game is checked only once it is added here
// too. The six must stay equal to the ships' frame count in the test above.
TEST(AssetTables, EveryShadowOfTheShadowTableFollowsTheSixFramesOfItsShip) {
    const auto rows = sprite_rows();
    for (const char* name :
         {"spr_prestige_gold_shadow", "spr_xtype_shadow", "spr_evangel_shadow", "spr_devastator_shadow",
          "spr_fighter_shadow_a", "spr_fighter_shadow_b", "spr_fighter_shadow_c", "spr_fighter_shadow_d",
          "spr_fighter_shadow_e", "spr_ship_shadow_lv_1", "spr_ship_shadow_lv_2", "spr_ship_shadow_lv_3",
          "spr_ship_shadow_lv_4", "spr_ship_shadow_lv_5"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(rows.count(name), 1u);
        EXPECT_EQ(to_int(rows.at(name)[2]), 6);
    }
}

// Works out how long the sheets must be from the highest sprite index in the arms table, so a gun
// added there without its picture fails here.
TEST(AssetTables, TheMunitionSheetsHoldTheFramesOfEveryGunOfTheArmsTable) {
    const Rows arms = read_csv(kData / "tables" / "kd_arms.csv");
    ASSERT_GT(arms.size(), 1u);
    // Columns 7 and 8 are read by number below, so a moved column must stop the test before wrong
    // cells are compared.
    ASSERT_EQ(arms[0][7], "kind");
    ASSERT_EQ(arms[0][8], "sprite");
    // Starting at -1 makes a kind without guns ask for 0 frames, since each sheet needs the last
    // index plus one.
    int last_shot = -1;
    int last_beam = -1;
    for (std::size_t i = 1; i < arms.size(); ++i) {
        const int index = to_int(arms[i][8]);
        ASSERT_GE(index, 0) << arms[i][0];
        // The reference picks which maximum this row raises: "Beam" rows count for the beam sheet,
        // rows of other kinds for the shot sheet, so the two sheets are numbered separately.
        int& last = arms[i][7] == "Beam" ? last_beam : last_shot;
        last = std::max(last, index);
    }
    const auto rows = sprite_rows();
    ASSERT_EQ(rows.count("spr_shots"), 1u);
    ASSERT_EQ(rows.count("spr_beams"), 1u);
    ASSERT_EQ(rows.count("spr_charge_particles"), 1u);
    // Indexes start at 0, so a highest index of 7 needs 8 frames. The comparison is exact, so a
    // spare frame at the end fails as well.
    EXPECT_EQ(to_int(rows.at("spr_shots")[2]), last_shot + 1);
    // Two frames a beam gun, swapped as the beam runs; the charge particles are numbered the same.
    EXPECT_EQ(to_int(rows.at("spr_beams")[2]), 2 * (last_beam + 1));
    EXPECT_EQ(to_int(rows.at("spr_charge_particles")[2]), 2 * (last_beam + 1));
    // Beam segments are made 90 units apart: each one's box reaches the next.
    const auto& beam = rows.at("spr_beams");
    // Both edge rows belong to the box, hence the added one: top 0 and bottom 89 make 90 and just
    // pass.
    EXPECT_GE(to_int(beam[10]) - to_int(beam[8]) + 1, 90);
}

// Recognises sound files by their leading bytes and not by their extension. Font files are only
// checked for existence.
TEST(AssetTables, EverySoundAndFontRowNamesAFileOfItsKind) {
    const Rows sounds = read_csv(kData / "sounds" / "sounds.csv");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0], (std::vector<std::string>{"name", "file", "kind"}));
    for (std::size_t i = 1; i < sounds.size(); ++i) {
        const auto& row = sounds[i];
        ASSERT_EQ(row.size(), 3u) << "row " << i;
        SCOPED_TRACE(row[0]);
        const auto bytes = read_bytes(kData / "sounds" / row[1]);
        // More than 44 bytes keeps the highest offset read below, 34, inside the file, and refuses
        // a plain WAV header of 44 bytes with no samples after it.
        ASSERT_TRUE(bytes.has_value() && bytes->size() > 44) << row[1] << " missing or short";
        if (row[2] == "effect") {
            EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "RIFF");
            EXPECT_EQ(std::string(bytes->begin() + 8, bytes->begin() + 12), "WAVE");
            // This field and the one below are 16 bits wide, low byte first, so only the low byte
            // is compared. The fixed offsets hold while the format chunk comes right after the
            // 12-byte RIFF header.
            EXPECT_EQ((*bytes)[20], 1);  // PCM
            EXPECT_EQ((*bytes)[34], 16); // bits per sample
        } else {
            // Whatever is not an effect must be a song, so an unknown kind fails here. Ogg pages
            // begin with "OggS".
            EXPECT_EQ(row[2], "song");
            EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "OggS");
        }
    }

    const Rows fonts = read_csv(kData / "fonts" / "fonts.csv");
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts[0], (std::vector<std::string>{"name", "file", "size"}));
    std::set<std::string> names;
    for (std::size_t i = 1; i < fonts.size(); ++i) {
        const auto& row = fonts[i];
        ASSERT_EQ(row.size(), 3u) << "row " << i;
        SCOPED_TRACE(row[0]);
        EXPECT_TRUE(names.insert(row[0]).second) << "repeated";
        EXPECT_TRUE(fs::is_regular_file(kData / "fonts" / row[1])) << row[1];
        const int size = to_int(row[2]);
        // An unreadable size arrives as -99999 and falls out of this range.
        EXPECT_TRUE(size >= 6 && size <= 200) << size;
    }
}

// Root mean square of the frames from `from` to `to` seconds, over both sides.
double loudness(const assetgen::Pcm& pcm, double from, double to) {
    const auto channels = static_cast<std::size_t>(pcm.channels);
    // The time is cut to a whole frame before the channel count is applied, so the window starts
    // on a frame's first channel: 0.5 s at a rate of 8000 with 2 channels is frame 4000, sample
    // 8000.
    const auto first = static_cast<std::size_t>(from * pcm.rate) * channels;
    const std::size_t last = std::min(pcm.samples.size(), static_cast<std::size_t>(to * pcm.rate) * channels);
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += pcm.samples[i] * pcm.samples[i];
    // A window that is empty or starts past the end counts as silence, which also avoids dividing
    // by zero.
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
}

// Runs the synthesis itself and measures the samples in memory, so it does not depend on the
// committed song files.
TEST(AssetGenerator, MakesTheSevenLevelSongsShortAndTheTwoIntroductionsAudible) {
    struct Case {
        const char* name;
        double loop_point; // 0: loops whole
    };
    const std::vector<Case> cases = {{"mus_tutorial", 0}, {"mus_boss", 0},   {"mus_desert", 2.838},
                                     {"mus_ice", 0},      {"mus_jungle", 0}, {"mus_alien", 1.145},
                                     {"mus_exterior", 0}};
    const std::vector<assetgen::SoundDef> all = assetgen::all_sounds();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto def =
            std::find_if(all.begin(), all.end(), [&](const auto& d) { return d.name == k.name; });
        // Fatal, because def is dereferenced next.
        ASSERT_NE(def, all.end());
        EXPECT_EQ(def->kind, assetgen::SoundKind::Song);
        const assetgen::Pcm pcm = def->synth();
        const double seconds = static_cast<double>(pcm.frames()) / pcm.rate;
        // Two seconds beyond the loop point guarantee at least two full windows in the loop below,
        // so the loudness check cannot pass by never running.
        EXPECT_GT(seconds, k.loop_point + 2);
        EXPECT_LT(seconds, 8.0);
        // Sound all through: the introduction, and every second of the loop.
        if (k.loop_point > 0) {
            // Each half is measured by itself, so a loud half cannot hide a silent one; for 2.838
            // the halves meet at 1.419.
            EXPECT_GT(loudness(pcm, 0, k.loop_point / 2), 0.02);
            EXPECT_GT(loudness(pcm, k.loop_point / 2, k.loop_point), 0.02);
        }
        // Only whole seconds count. With a loop point of 2.838 and a song of 6 s, windows start at
        // 2.838, 3.838 and 4.838, and the last 0.162 s is not measured.
        for (double t = k.loop_point; t + 1 <= seconds; t += 1)
            EXPECT_GT(loudness(pcm, t, t + 1), 0.02) << t;
    }
}

// A 20 x 10 sprite of two frames that paints one small square, at (2, 3)-(5, 6) in frame 0 and at
// (12, 1)-(15, 4) in frame 1.
assetgen::SpriteDef two_squares() {
    assetgen::SpriteDef def{"spr_two_squares", 20, 10, 2, 10, 5, 2, [](assetgen::Canvas& c, int f) {
                                const double x0 = f == 0 ? 2 : 12;
                                const double y0 = f == 0 ? 3 : 1;
                                // The far edges are exclusive in pixels: painting from 2 to 6
                                // fills columns 2 to 5.
                                c.paint(x0, y0, x0 + 4, y0 + 4,
                                        [](const assetgen::Sample&) { return assetgen::rgb(0xffffff); });
                            }};
    return def;
}

TEST(AssetGenerator, ListsTheOpaquePixelsOfEveryFrameAsTheBoxUnlessTheDescriptionGivesOne) {
    assetgen::SpriteDef def = two_squares();
    const assetgen::Image strip = assetgen::render_strip(def);
    const assetgen::Bbox drawn = assetgen::sprite_box(def, strip);
    // One box serves both frames, each measured from its own left edge: left 2 and bottom 6 come
    // from frame 0, top 1 and right 15 from frame 1. Measured along the strip, the right edge
    // would be 35.
    EXPECT_EQ((std::vector<int>{drawn.left, drawn.top, drawn.right, drawn.bottom}),
              (std::vector<int>{2, 1, 15, 6}));

    // A box of its own wins even where it reaches past the pixels, and the picture stays the same.
    def.box = assetgen::Bbox{0, 0, 19, 9};
    const assetgen::Bbox own = assetgen::sprite_box(def, assetgen::render_strip(def));
    EXPECT_EQ((std::vector<int>{own.left, own.top, own.right, own.bottom}), (std::vector<int>{0, 0, 19, 9}));
    EXPECT_EQ(assetgen::render_strip(def).rgba, strip.rgba);
    // An empty string means that the description has no problem.
    EXPECT_EQ(assetgen::sprite_problem(def), "");
}

// Each case changes one thing in a sprite that is usable as made, so a refusal can have only that
// cause. The unchanged first case proves the starting point.
TEST(AssetGenerator, RefusesADescriptionWithoutASafeNameASizeOrABoxInsideItsFrame) {
    struct Case {
        const char* what;
        std::function<void(assetgen::SpriteDef&)> change;
        bool usable;
    };
    const std::vector<Case> cases = {
        {"as made", [](assetgen::SpriteDef&) {}, true},
        {"capital letter", [](assetgen::SpriteDef& d) { d.name = "spr_Ship"; }, false},
        {"path in the name", [](assetgen::SpriteDef& d) { d.name = "../spr_ship"; }, false},
        {"no frames", [](assetgen::SpriteDef& d) { d.frames = 0; }, false},
        {"no width", [](assetgen::SpriteDef& d) { d.width = 0; }, false},
        {"box filling the frame",
         [](assetgen::SpriteDef& d) {
             d.box = assetgen::Bbox{0, 0, 19, 9};
         },
         true},
        {"box one pixel",
         [](assetgen::SpriteDef& d) {
             // Edges are inclusive, so equal left and right still hold one column; this is the
             // smallest box and not an empty one.
             d.box = assetgen::Bbox{4, 4, 4, 4};
         },
         true},
        {"box past the right edge",
         [](assetgen::SpriteDef& d) {
             // In a frame 20 wide the last column is 19, so this box reaches one column too far.
             d.box = assetgen::Bbox{0, 0, 20, 9};
         },
         false},
        {"box past the bottom",
         [](assetgen::SpriteDef& d) {
             // With a height of 10 the last row is 9, so this bottom is one row too far.
             d.box = assetgen::Bbox{0, 0, 19, 10};
         },
         false},
        {"box above the top",
         [](assetgen::SpriteDef& d) {
             d.box = assetgen::Bbox{0, -1, 19, 9};
         },
         false},
        {"box left of the frame",
         [](assetgen::SpriteDef& d) {
             d.box = assetgen::Bbox{-1, 0, 19, 9};
         },
         false},
        {"empty box", [](assetgen::SpriteDef& d) { d.box = assetgen::Bbox{}; }, false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that changes do not pile up.
        assetgen::SpriteDef def = two_squares();
        c.change(def);
        // Compares only whether there is a message; its wording is free to change.
        EXPECT_EQ(assetgen::sprite_problem(def).empty(), c.usable) << c.what;
    }
}

// Reads a PNG the way a decoder does: chunk CRCs, inflate, undo the row filters.
std::optional<std::vector<std::uint8_t>> decode_rgba(const std::vector<std::uint8_t>& png, int w, int h) {
    // The IDAT chunks together hold one zlib stream, so their data is joined before anything is
    // inflated.
    std::vector<std::uint8_t> idat;
    // Starts after the 8-byte signature. A chunk takes at least 12 bytes: length, type and CRC of
    // 4 each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t len = be32(png, at);
        // Refuses a length that runs past the end before any read relies on it.
        if (at + 12 + len > png.size()) return std::nullopt;
        // The CRC covers the type and the data but not the length field, so it starts 4 bytes in
        // and spans len + 4 bytes.
        const uLong crc = crc32(0L, png.data() + at + 4, len + 4);
        if (be32(png, at + 8 + len) != static_cast<std::uint32_t>(crc)) return std::nullopt;
        if (std::string_view(reinterpret_cast<const char*>(png.data() + at + 4), 4) == "IDAT")
            idat.insert(idat.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 8 + len));
        at += 12 + len;
    }
    // Assumes 8-bit RGBA, 4 bytes a pixel, and takes the size from the caller instead of the
    // header.
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    // Each row carries one filter byte in front: 37 pixels make 148 + 1 bytes, and 23 such rows
    // make 3427.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(h));
    uLongf raw_len = raw.size();
    // uncompress replaces raw_len with the bytes it produced, so a stream that is too short fails
    // the second test; one that is too long does not fit the buffer and fails the first.
    if (uncompress(raw.data(), &raw_len, idat.data(), idat.size()) != Z_OK || raw_len != raw.size())
        return std::nullopt;
    std::vector<std::uint8_t> out(stride * static_cast<std::size_t>(h));
    for (std::size_t y = 0; y < static_cast<std::size_t>(h); ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        for (std::size_t i = 0; i < stride; ++i) {
            const int x = raw[y * (stride + 1) + 1 + i];
            // The predictors are bytes already decoded: a is the same channel one pixel to the
            // left, b the one above, c the one above left. Beyond the picture's edge they count as
            // 0.
            const int a = i >= 4 ? out[y * stride + i - 4] : 0;
            const int b = y > 0 ? out[(y - 1) * stride + i] : 0;
            const int c = i >= 4 && y > 0 ? out[(y - 1) * stride + i - 4] : 0;
            int pred = 0;
            switch (filter) {
            case 0:
                pred = 0;
                break;
            case 1:
                pred = a;
                break;
            case 2:
                pred = b;
                break;
            case 3:
                // The sum is an int and does not wrap: 200 and 100 average to 150.
                pred = (a + b) / 2;
                break;
            case 4: {
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                // Takes whichever neighbour lies nearest to a + b - c, and on a tie prefers a,
                // then b. With a 10, b 20 and c 12, p is 18, the distances are 8, 2 and 6, and b
                // is chosen.
                pred = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
                break;
            }
            default:
                return std::nullopt;
            }
            // Filters work modulo 256, which the cast restores: 250 plus a prediction of 10 gives
            // 4.
            out[y * stride + i] = static_cast<std::uint8_t>(x + pred);
        }
    }
    return out;
}

// Encodes a made-up picture and reads it back through decode_rgba, which shares no code with the
// writer, so a mistake in the writer's filters or checksums cannot cancel itself out.
TEST(AssetGenerator, PngWriterRoundTripsEveryKindOfRow) {
    // Flat, gradient, noisy and transparent rows, so that each row filter gets picked somewhere.
    assetgen::Image img(37, 23);
    // A fixed start makes the noise the same in each run; the unsigned arithmetic wraps by
    // definition.
    std::uint32_t seed = 12345;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const auto i = static_cast<std::size_t>((y * img.width + x) * 4);
            // The row number modulo 4 picks the pattern, so each kind of row recurs beside
            // different neighbours.
            const int band = y % 4;
            img.rgba[i + 0] = static_cast<std::uint8_t>(band == 0   ? 200
                                                        : band == 1 ? x * 7
                                                        : band == 2 ? seed >> 24
                                                                    : 0);
            img.rgba[i + 1] = static_cast<std::uint8_t>(band == 1 ? y * 11 : (seed >> 16) & 0xFF);
            // Wraps on purpose of the cast: 36 * 22 is 792 and is stored as 24.
            img.rgba[i + 2] = static_cast<std::uint8_t>(x * y);
            // Fully transparent rows still carry green and blue values, and the final comparison
            // demands those back too, so the writer may not blank colours under alpha 0.
            img.rgba[i + 3] = static_cast<std::uint8_t>(band == 3 ? 0 : 255 - x);
        }
    }
    const auto png = assetgen::encode_png(img);
    ASSERT_TRUE(png.has_value());
    // Width and height differ, so a writer that swapped them would fail here.
    EXPECT_EQ(be32(*png, 16), 37u);
    EXPECT_EQ(be32(*png, 20), 23u);
    const auto back = decode_rgba(*png, img.width, img.height);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, img.rgba);
}

} // namespace
