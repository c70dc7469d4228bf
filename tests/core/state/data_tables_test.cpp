// Data tables through the game's own loader and writer, the text splitter and the help flags.
#include <gtest/gtest.h>

#include <fstream>

#include "core/common/string_split.h"
#include "core/state/data_tables.h"
#include "core/state/globals.h"
#include "support/test_client.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Binary mode keeps "\r" and "\n" as stored, so the comparisons below see the exact bytes. A file
// that can't be opened gives an empty string, so a save that wrote nothing shows up as a text
// mismatch.
std::string read_whole(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CsvLoad, CutsLinesAndCellsAsWritten) {
    struct Case {
        const char* file; // written to name.csv or name.asv
        const char* text;
        const char* separator;
        Rows expected;
    };
    // A separator or line break at the very end adds nothing: "a,b," has two cells and
    // "h\n1\n2\n3\n" has the same four rows as without its last "\n". A blank line in the middle
    // is still a row, one with no cells, so row numbers after it hold. An empty file is a loaded
    // table with no rows, not a failed load.
    const Case cases[] = {
        {"t.csv", "a,,b", ",", {{"a", "", "b"}}},
        {"t.csv", "a,b,", ",", {{"a", "b"}}},
        {"t.csv", "h\n\nx\n", ",", {{"h"}, {}, {"x"}}},
        {"t.csv", "h,i\r\n1,2\r\n", ",", {{"h", "i"}, {"1", "2"}}},
        {"t.csv", "h\n1\n2\n3\n", ",", {{"h"}, {"1"}, {"2"}, {"3"}}},
        {"t.csv", "h\n1\n2\n3", ",", {{"h"}, {"1"}, {"2"}, {"3"}}},
        {"t.csv", "", ",", {}},
        {"t.asv", "n@a,b@\r\n", "@", {{"n", "a,b"}}},
        // Any separator but "@" reads the ".csv" file, cut at that separator.
        {"t.csv", "a;b", ";", {{"a", "b"}}},
    };
    for (const auto& k : cases) {
        // PrintToString escapes the line breaks, so the failing case stays readable on one line.
        SCOPED_TRACE(::testing::PrintToString(std::string(k.text)));
        test::TestClient t;
        t.write_work_file(k.file, k.text);
        const auto table = csv_load(t.c().files, TableRoot::Work, "t", k.separator);
        ASSERT_TRUE(table.has_value());
        EXPECT_EQ(table->data(), k.expected);
    }
}

TEST(CsvLoad, HeaderAndItemsAndCellsOutsideTheTable) {
    test::TestClient t;
    t.write_work_file("t.csv", "name,dmg\nA,1\nB,2\nC,3\n");
    const auto table = csv_load(t.c().files, TableRoot::Work, "t");
    ASSERT_TRUE(table.has_value());
    // rows() counts the header and item_count() does not: four lines give 4 and 3, and row 3 is
    // the last item, "C,3".
    EXPECT_EQ(table->rows(), 4U);
    EXPECT_EQ(table->item_count(), 3U);
    // Rows are often picked by server values: anything outside reads as the empty text.
    EXPECT_EQ(table->at(3, 1), "3");
    EXPECT_EQ(table->at(4, 0), "");
    EXPECT_EQ(table->at(1, 7), "");
    EXPECT_EQ(table->at(-1, 0), "");
    // Row 0 exists, so here the negative column alone must lead to the empty text.
    EXPECT_EQ(table->at(0LL, -5LL), "");
}

TEST(CsvLoad, AtSeparatedTablesComeFromAsvAndMissingFilesFromNowhere) {
    test::TestClient t;
    t.write_work_file("t.csv", "from,csv");
    t.write_work_file("t.asv", "from@asv");
    // Both files exist with different contents, so the cells prove which one was opened.
    EXPECT_EQ(csv_load(t.c().files, TableRoot::Work, "t", "@")->data(), (Rows{{"from", "asv"}}));
    EXPECT_EQ(csv_load(t.c().files, TableRoot::Work, "t", ",")->data(), (Rows{{"from", "csv"}}));
    EXPECT_FALSE(csv_load(t.c().files, TableRoot::Work, "missing").has_value());
    EXPECT_FALSE(csv_load(t.c().files, TableRoot::Work, "../t").has_value());
    // The shipped tables sit in the data directory's tables folder.
    EXPECT_GT(csv_load(t.c().files, TableRoot::Data, "item_data", "@")->rows(), 1U);
    // The same name has just loaded from the data directory: the work folder does not fall back to
    // it.
    EXPECT_FALSE(csv_load(t.c().files, TableRoot::Work, "item_data", "@").has_value());
}

TEST(CsvSave, AlwaysWritesCsvAndReadsBack) {
    test::TestClient t;
    const base::Table table(Rows{{"a", "b"}, {}, {"c"}});
    ASSERT_TRUE(csv_save(t.c().files, "saved", table, "@"));
    // Every row ends in "\n" and the row without cells becomes a blank line, which is what lets it
    // survive the reload. The separator changes the cut but not the extension, hence the rename
    // before loading with "@".
    EXPECT_EQ(read_whole(t.work_dir() / "saved.csv"), "a@b\n\nc\n");
    EXPECT_FALSE(std::filesystem::exists(t.work_dir() / "saved.asv"));
    // Read back with its own separator, it is the same table.
    std::filesystem::rename(t.work_dir() / "saved.csv", t.work_dir() / "saved.asv");
    EXPECT_EQ(*csv_load(t.c().files, TableRoot::Work, "saved", "@"), table);

    ASSERT_TRUE(csv_save(t.c().files, "help", std::vector<int>{1}));
    EXPECT_EQ(read_whole(t.work_dir() / "help.csv"), "1\n");
    EXPECT_EQ(csv_load(t.c().files, TableRoot::Work, "help")->data(), (Rows{{"1"}}));
    EXPECT_FALSE(csv_save(t.c().files, "../escape", table));
}

// With flag 0, n separators give n + 1 pieces, so ",a," keeps an empty piece at its end, where the
// table loader would add no cell.
TEST(StringSplit, BothDropFlags) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        Pieces dropped; // flag 1
        Pieces kept;    // flag 0
    };
    const Case cases[] = {
        {"a,,b", {"a", "b"}, {"a", "", "b"}},
        {",a,", {"a"}, {"", "a", ""}},
        {"", {}, {""}},
        {",,", {}, {"", "", ""}},
        {"abc", {"abc"}, {"abc"}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(string_split(",", k.text, 1), k.dropped) << k.text;
        EXPECT_EQ(string_split(",", k.text, 0), k.kept) << k.text;
    }
}

// Only the first row counts, so "1\n0\n" gives {1}. An unreadable first cell turns the whole
// answer into {0}, as "x,1" shows, while a later one just reads as 0: "1,abc" gives {1, 0}.
TEST(HelpFlags, FromHelpCsvOrTheSingleFlagZero) {
    struct Case {
        const char* text; // nullptr: no file
        std::vector<int> flags;
    };
    const Case cases[] = {
        {nullptr, {0}}, {"", {0}},    {"1", {1}},        {"1\r\n", {1}}, {"1,0,1\n", {1, 0, 1}},
        {"x,1", {0}},   {"\n1", {0}}, {"1,abc", {1, 0}}, {" 1", {0}},    {"1\n0\n", {1}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text ? ::testing::PrintToString(std::string(k.text)) : "no file");
        test::TestClient t;
        if (k.text) t.write_work_file("help.csv", k.text);
        // Starting from 7 proves that the call itself resets the index to 0.
        t.g().help_pref_generous = 7;
        EXPECT_EQ(scr_getPrefsArray(t.c(), "help"), k.flags);
        EXPECT_EQ(t.g().help_pref_generous, 0);
    }
    test::TestClient t;
    // Another kind gets an empty list, not the single 0 that help falls back to.
    EXPECT_TRUE(scr_getPrefsArray(t.c(), "sound").empty());
}

TEST(HelpFlags, AcknowledgedTipStaysAcknowledgedNextRun) {
    test::TestClient t;
    t.start();
    t.run_until(4);
    EXPECT_EQ(t.g().help_prefs_array, std::vector<int>{0});
    // The help dialog's "ok" on the generous-mode tip.
    t.g().help_prefs_array[static_cast<std::size_t>(t.g().help_pref_generous)] = 1;
    // The index is 0 here, so {0} has become {1} before the save.
    ASSERT_TRUE(csv_save(t.c().files, "help", t.g().help_prefs_array));
    EXPECT_EQ(read_whole(t.work_dir() / "help.csv"), "1\n");

    test::TestClient next;
    // Each client has its own work folder, so the file is carried over by hand, and before start()
    // so that the new run can find it.
    std::filesystem::copy_file(t.work_dir() / "help.csv", next.work_dir() / "help.csv");
    next.start();
    next.run_until(4);
    EXPECT_EQ(next.g().help_prefs_array, std::vector<int>{1});
}

} // namespace
