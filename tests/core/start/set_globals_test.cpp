// The start-up of the global state: start values, tables and what comes from them, the reveal files, the
// server type, the services started on the way, and a start-up with a broken data directory.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "core/common/utilities.h"
#include "core/net/server_type.h"
#include "core/start/set_globals.h"
#include "core/state/globals.h"
#include "support/program_run.h"
#include "support/test_client.h"

namespace {

// Reads in binary so that line ends such as CRLF come back byte for byte; a file that cannot be
// opened reads as an empty string.
std::string read_whole(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The middle lane is half the view width, 522 / 2 = 261, and the outer lanes lie 128 to either
// side of it, at 133 and 389. A window of another shape moves the lanes with the view.
TEST(SetGlobals, LanesFollowTheView) {
    test::TestClient t("screen=1080x1920");
    t.start();
    t.run_until(4);
    const Globals& g = t.g();
    EXPECT_EQ(g.view_width, 522);
    EXPECT_EQ(g.view_height, 928);
    EXPECT_EQ(g.left_lane, 133);
    EXPECT_EQ(g.center_lane, 261);
    EXPECT_EQ(g.right_lane, 389);
    EXPECT_EQ(g.front_rank, 660);
    EXPECT_EQ(g.rear_rank, 760);
    EXPECT_EQ(g.drone_rank, 740);
}

// run_until(n) stops before step n runs, so run_until(3) shows the state just before the globals
// are set and run_until(4) the state just after. The ASSERT on end_requested comes before the
// table checks so that a failed load reports its own reason instead of a row of empty tables.
TEST(SetGlobals, EveryTableLoadedWithWhatComesFromThem) {
    test::TestClient t;
    t.start();
    t.run_until(3);
    EXPECT_TRUE(t.g().arms_data.data().empty()) << "nothing loads before step 3";
    t.run_until(4);
    ASSERT_FALSE(t.c().end_requested()) << t.c().failure();
    const Globals& g = t.g();
    EXPECT_TRUE(t.c().trace.contains("globals set: every data table loaded"));
    for (const base::Table* table :
         {&g.arms_data, &g.missile_data, &g.drone_data, &g.fighter_data, &g.drone_cost_data,
          &g.fighter_cost_data, &g.prestige_menu_data, &g.premium_menu_data, &g.equipment_data,
          &g.iap_data_gems, &g.iap_data_items, &g.iap_data_boosts, &g.purchase_data, &g.autopilot_info_data,
          &g.game_data_eq, &g.game_data_module, &g.color_wheel, &g.currency_description, &g.achievement_data})
        EXPECT_GT(table->rows(), 1U);
    // "@" tables are cut at "@", so their texts keep their commas.
    EXPECT_EQ(g.iap_data_items.cols(0), 8U);
    // Row 0 holds the headings and row 1 the first item. A cut at commas would split the item's
    // texts and give the two rows different lengths.
    EXPECT_EQ(g.iap_data_items.cols(1), 8U);

    // One price slot per gem and item pack, each "19.99" until the store says otherwise.
    EXPECT_EQ(g.costs.size(), g.iap_data_gems.item_count() + g.iap_data_items.item_count());
    // The slots are counted by item_count(), which leaves out the heading row, so a pack added to
    // either table needs its slot here as well.
    for (const auto& price : g.costs)
        EXPECT_EQ(price, "19.99");
    EXPECT_EQ(g.achievement_status, std::vector<int>(g.achievement_data.item_count(), 0));
    ASSERT_EQ(g.eq_colors.size(), g.game_data_eq.item_count());
    // eq_colors is indexed by item and the table by row, with the headings in row 0, so entry 0
    // comes from row 1. Its four colors stand in columns 6 to 9.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(g.eq_colors[0][k], colorFromHex(t.c(), g.game_data_eq.at(1, 6 + k), "check"));
    // A bad hex text leaves a trace line, so this covers the colors of the other rows too, which
    // are not compared one by one above.
    EXPECT_FALSE(t.c().trace.contains("not a valid color"));

    // The owned-upgrade states start empty and read "not owned" for every node.
    EXPECT_TRUE(g.prestige_menu_status.empty());
    EXPECT_TRUE(g.premium_menu_status.empty());
    // Reading past the end or at a negative index gives 0 and must not throw, since callers may
    // ask about a node before any state has arrived.
    EXPECT_EQ(g.prestige_menu_status.at(5), 0);
    EXPECT_EQ(g.premium_menu_status.at(-1), 0);
}

// These are the values straight after step 3, before a server has sent anything. The "nothing yet"
// value differs by field: -1 for the inventory lengths and the active slot, 0 for ship ids, "none"
// for the player class and an empty text for the identity.
TEST(SetGlobals, StartValues) {
    test::TestClient t;
    t.start();
    t.run_until(4);
    const Globals& g = t.g();
    EXPECT_EQ(g.game_version, "1.13.6");
    EXPECT_EQ(g.playerClassID, "none");
    EXPECT_EQ(g.ident, "");
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.enemy_level, -1);
    EXPECT_EQ(g.gold, 0);
    EXPECT_EQ(g.gold_string, "0");
    EXPECT_EQ(g.load_units, 10);
    EXPECT_EQ(g.send_LC, 1);
    EXPECT_EQ(g.local_ship, 0);
    EXPECT_EQ(g.network_ship, (std::array<rt::InstanceId, 3>{0, 0, 0}));
    // One element holding 0, not an empty list.
    EXPECT_EQ(g.help_prefs_array, std::vector<int>{0});
    EXPECT_EQ(g.drone_inventory_length, -1);
    EXPECT_EQ(g.fighter_inventory_length, -1);
    EXPECT_EQ(g.clothes_inventory_length, -1);
    EXPECT_EQ(g.fighter_mission_strings[7], "0");
    EXPECT_EQ(g.fighter_fuel_strings[0], "");
    EXPECT_EQ(g.active_fighter_slot, -1);
    EXPECT_EQ(g.ad_count, -1);
    EXPECT_EQ(g.prestige_ship_sprite, -1);
    EXPECT_FALSE(g.map_data.has_value());
    EXPECT_TRUE(g.ourPlayerStats_ds.empty());
    EXPECT_TRUE(g.balanceStats_ds.empty());
}

// The fields get values other than 0 first, so the checks cannot pass unless the call really
// resets them. The client is never started, which shows that setDualGlobals needs neither the
// tables nor a room.
TEST(SetGlobals, DualGlobalsStartAfreshInEveryLevelRoom) {
    test::TestClient t;
    t.g().numbers_count = 24;
    t.g().damage_min = 3;
    t.g().dark_energy = 4;
    t.g().target_matrix = 5;
    setDualGlobals(t.c());
    EXPECT_EQ(t.g().numbers_count, 0);
    EXPECT_EQ(t.g().damage_min + t.g().dark_energy + t.g().target_matrix, 0);
}

// Purchase ids differ by store, while titles and descriptions are shared. The ids stand in rows 1
// to 6 for desktop and android and in rows 7 to 12 for ios; the texts come from rows 1 to 6 on
// each platform. On ios, record 2 therefore takes its id from row 9 and its title from row 3.
TEST(SetGlobals, ProductRecordsFollowThePlatform) {
    for (const char* platform : {"desktop", "android", "ios"}) {
        SCOPED_TRACE(platform);
        test::TestClient t(std::string("platform=") + platform);
        t.start();
        t.run_until(4);
        const Globals& g = t.g();
        const std::size_t first_id_row = std::string(platform) == "ios" ? 7 : 1;
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(g._product_id[i], g.purchase_data.at(first_id_row + i, 1));
            // Two empty cells would also compare equal above, so the id is checked for content as
            // well.
            EXPECT_FALSE(g._product_id[i].empty());
            EXPECT_EQ(g._product_title[i], g.purchase_data.at(i + 1, 0));
            EXPECT_EQ(g._product_description[i], g.purchase_data.at(i + 1, 4));
            EXPECT_EQ(g._product_sprite[i], static_cast<int>(i));
            EXPECT_EQ(g._product_price[i], "Tap to See");
            EXPECT_EQ(g._product_owned[i], 0);
            EXPECT_EQ(g._product_ok[i], 1);
        }
    }
}

// Each weapon has one character at its own position in the string, '0' at the start. The files
// hold just those characters: the comparison is with the whole file, so a trailing line end would
// fail it.
TEST(RevealFiles, FirstRunWritesOneZeroPerWeaponRow) {
    test::TestClient t;
    t.start();
    t.run_until(4);
    const Globals& g = t.g();
    const std::string arms(g.arms_data.item_count(), '0');
    const std::string missiles(g.missile_data.item_count(), '0');
    EXPECT_EQ(g.unlocked_arms, arms);
    EXPECT_EQ(g.unlocked_missiles, missiles);
    EXPECT_EQ(read_whole(t.work_dir() / "unlocked_arms.dat"), arms);
    EXPECT_EQ(read_whole(t.work_dir() / "unlocked_missiles.dat"), missiles);
}

// An existing file is taken as it is: it is neither padded to the table's length nor rewritten.
// Code that indexes these strings by weapon must therefore expect them to be shorter than the
// table. Even an empty file counts as existing and does not get the zeros of a first run.
TEST(RevealFiles, LaterRunsReadTheFirstLineUnchanged) {
    struct Case {
        const char* text;
        const char* first_line;
    };
    // Shorter than the tables (they grew since the file was written), a CRLF line end, more lines.
    const Case cases[] = {{"1101", "1101"}, {"10\r\n", "10"}, {"011\n111\n", "011"}, {"", ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(k.text)));
        test::TestClient t;
        // Both files must be in place before step 3, when start-up reads them.
        t.write_work_file("unlocked_arms.dat", k.text);
        t.write_work_file("unlocked_missiles.dat", k.text);
        t.start();
        t.run_until(4);
        EXPECT_EQ(t.g().unlocked_arms, k.first_line);
        EXPECT_EQ(t.g().unlocked_missiles, k.first_line);
        EXPECT_EQ(read_whole(t.work_dir() / "unlocked_arms.dat"), k.text) << "the file stays as it was";
    }
}

// The match is on the whole name and on its case. The local build keeps its full display name as
// its type instead of becoming "Test", and a name that is not recognized, an empty one included,
// falls back to "Retail".
TEST(ServerType, FromTheDisplayName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tap Brevix Test", "Test"},
        {"Tap Brevix Test Local", "Tap Brevix Test Local"},
        {"Tap Brevix", "Retail"},
        {"tap brevix test", "Retail"},
        {"", "Retail"},
    };
    for (const auto& [name, type] : cases) {
        test::TestClient t(std::string("display_name=") + name);
        t.start();
        t.run_until(4);
        EXPECT_EQ(t.g().server_type, type) << name;
    }
    // scr_connectTo sets a type of its own, whatever the display name would have given.
    test::TestClient t;
    scr_connectTo(t.c());
    EXPECT_EQ(t.g().server_type, "production");
}

// Both conditions must hold, a phone platform and a consent marker written before the start. The
// keyboard service does not depend on either and is started once in each case.
TEST(SetGlobals, AdsStartOnlyOnPhonesWithEarlierConsent) {
    struct Case {
        const char* platform;
        bool consent;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"android", true, {"init:3000001"}},
        {"ios", true, {"init:3000002"}},
        {"desktop", true, {}},
        {"android", false, {}},
        {"ios", false, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.platform) + (k.consent ? " with consent" : " without consent"));
        test::TestClient t(std::string("platform=") + k.platform);
        if (k.consent) t.write_consent();
        t.start();
        t.run_until(4);
        EXPECT_EQ(t.platform().ads.calls, k.calls);
        EXPECT_EQ(t.platform().keyboard.inits, 1);
    }
    // Settings are separated by line breaks. An id given in the settings replaces the built-in one
    // for that platform.
    test::TestClient t("platform=android\nads_game_id_android=own-id");
    t.write_consent();
    t.start();
    t.run_until(4);
    EXPECT_EQ(t.platform().ads.calls, std::vector<std::string>{"init:own-id"});
}

TEST(SetGlobals, RandomGeneratorSeededFromTheClock) {
    test::TestClient t;
    t.platform().clock.set(12345);
    t.start();
    t.run_until(3);
    t.c().random.seed(99); // whatever the generator held, start-up seeds it again
    t.run_until(4);
    // The expected generator takes its seed from the same clock after the step, so the clock must
    // not move between the two readings. Nothing may draw a number between the seeding and this
    // check either, or the sequences would be one value apart.
    base::Random expected(static_cast<std::uint64_t>(t.platform().clock.wall_ms()));
    EXPECT_EQ(t.c().random.next(), expected.next());
}

// --- a start-up with a broken data directory, through the real program -------------------------------

using test::copy_data_dir;
using test::run_program;
using test::RunResult;

// These tests run the program in its own process and see just its exit status, its error output
// and the files it leaves. The checks are EXPECTs, which carry on after a failure, so the
// temporary folders are removed either way.
TEST(StartUpProgram, LoadsEveryTableAndEndsCleanly) {
    const auto data = copy_data_dir();
    const auto work = test::make_temp_dir("work");
    const RunResult r = run_program(data, work);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("globals set: every data table loaded"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(work / "unlocked_arms.dat"));
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(work);
}

TEST(StartUpProgram, MissingOrUnreadableTableEndsWithItsName) {
    // The names must match the files on disk exactly, "achivements_data.csv" included:
    // std::filesystem::remove reports no error for a name that does not exist, and the table would
    // then still load.
    for (const char* file : {"kd_arms.csv", "item_data.asv", "achivements_data.csv"}) {
        for (const bool unreadable : {false, true}) {
            SCOPED_TRACE(std::string(file) + (unreadable ? " unreadable" : " missing"));
            const auto data = copy_data_dir();
            const auto work = test::make_temp_dir("work");
            const auto path = data / "tables" / file;
            std::filesystem::remove(path);
            // The file has to be removed first, because a directory cannot be made where a file of
            // that name exists.
            if (unreadable) std::filesystem::create_directory(path); // a folder where the file should be
            const RunResult r = run_program(data, work);
            EXPECT_NE(r.status, 0);
            EXPECT_NE(r.err.find("missing or unreadable data table: " + path.string()), std::string::npos)
                << r.err;
            EXPECT_EQ(r.err.find("globals set"), std::string::npos) << "start-up stops at the broken table";
            std::filesystem::remove_all(data);
            std::filesystem::remove_all(work);
        }
    }
}

// The data directory is swapped after the client is built and before it starts, while the work
// directory stays the same. With no table present, the failure names kd_arms.csv, which is thus
// the first one to load.
TEST(StartUpProgram, MissingTableStopsTheTestClientToo) {
    test::TestClient t;
    t.c().files = rt::Files(test::make_temp_dir("empty-data"), t.work_dir());
    t.start();
    t.run_until(10);
    EXPECT_TRUE(t.c().end_requested());
    EXPECT_EQ(t.c().exit_code(), 1);
    // rfind with position 0 looks for a match at the very start, so this checks that the message
    // begins with the text.
    EXPECT_EQ(t.c().failure().rfind("missing or unreadable data table: ", 0), 0U) << t.c().failure();
    EXPECT_NE(t.c().failure().find("kd_arms.csv"), std::string::npos);
    // Step 3 fails and the counter still moves on to 4; run_until(10) then stops early instead of
    // running the remaining steps.
    EXPECT_EQ(t.c().step_number(), 4) << "the program ends after the step that failed";
    std::filesystem::remove_all(t.c().files.data_dir());
}

} // namespace
