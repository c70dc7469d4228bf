/*
 * Covers the table of text cells from parsing to files: text is cut into rows and cells, cells are
 * read and set by row and column, and a table is written back as text or to disk. Row 0 is the
 * header, which rows() counts and item_count() leaves out. The file tests work in a directory of
 * their own, which the fixture makes anew and removes for each test.
 */
#include "base/table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(TableParse, CutsLinesAndCellsAsTheFilesAreWritten) {
    struct Case {
        const char* text;
        char separator;
        Rows expected;
    };
    // A separator at the end of a line closes the last cell and opens no new one, so "a,b," has
    // two cells and "a,," has "a" and one empty cell. Line ends work the same way for rows:
    // "h\n1\n" gives two rows, but an empty line in between gives a row without cells. Quotes mean
    // nothing, so a comma inside them still cuts.
    const Case cases[] = {
        {"a,,b", ',', {{"a", "", "b"}}},
        {"a,b,", ',', {{"a", "b"}}},
        {"a,,", ',', {{"a", ""}}},
        {",a", ',', {{"", "a"}}},
        {"h\n\nx", ',', {{"h"}, {}, {"x"}}},
        {"h,i\r\n1,2\r\n", ',', {{"h", "i"}, {"1", "2"}}},
        {"h\n1\n", ',', {{"h"}, {"1"}}},
        {"h\n1", ',', {{"h"}, {"1"}}},
        {"", ',', {}},
        {"\n", ',', {{}}},
        {"\r\n\r\n", ',', {{}, {}}},
        // Only the one "\r" of a line ending goes; cells are never trimmed.
        {" a , b\r\r\n", ',', {{" a ", " b\r"}}},
        {"n@a,b@", '@', {{"n", "a,b"}}},
        {"\"a,b\",c", ',', {{"\"a", "b\"", "c"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(base::parse_table(c.text, c.separator).data(), c.expected);
    }
}

TEST(TableParse, HeaderLineIsNotAnItem) {
    const auto t = base::parse_table("name,damage\nPea,1\nLaser,5\nNova,12\n", ',');
    EXPECT_EQ(t.rows(), 4u);
    EXPECT_EQ(t.item_count(), 3u);
    // There is no header to take off here; subtracting 1 from an unsigned 0 would wrap to a huge
    // count.
    EXPECT_EQ(base::Table{}.item_count(), 0u);
    EXPECT_EQ(base::parse_table("only header", ',').item_count(), 0u);
}

TEST(TableAt, AnyCellOutsideTheTableIsEmpty) {
    // The rows hold two cells, one cell and none. Each keeps its own length, so (1, 1) is outside
    // the table although row 0 has a column 1.
    const auto t = base::parse_table("a,b\nc\n\n", ',');
    EXPECT_EQ(t.at(0, 1), "b");
    EXPECT_EQ(t.at(1LL, 0LL), "c");
    EXPECT_EQ(t.at(1, 1), "");
    EXPECT_EQ(t.at(2, 0), "");
    EXPECT_EQ(t.at(3, 0), "");
    EXPECT_EQ(t.at(-1, 0), "");
    EXPECT_EQ(t.at(0, -1), "");
    EXPECT_EQ(t.at(std::numeric_limits<long long>::min(), 0), "");
    // Cast to a signed type, this index would turn into -1, so the check has to hold for unsigned
    // indexes as well.
    EXPECT_EQ(t.at(0u, std::numeric_limits<std::size_t>::max()), "");
    EXPECT_EQ(t.cols(0), 2u);
    EXPECT_EQ(t.cols(2), 0u);
    EXPECT_EQ(t.cols(-5), 0u);
    EXPECT_EQ(t.cols(99), 0u);
}

TEST(TableSet, GrowsToTheCellAndRefusesWildIndexes) {
    base::Table t;
    EXPECT_TRUE(t.set(1, 2, "x"));
    // Row 0 is added without cells and row 1 is filled with empty ones up to the column; rows are
    // not padded to one width.
    EXPECT_EQ(t.data(), (Rows{{}, {"", "", "x"}}));
    EXPECT_TRUE(t.set(0, 0, "h"));
    EXPECT_EQ(t.at(0, 0), "h");
    EXPECT_FALSE(t.set(-1, 0, "x"));
    EXPECT_FALSE(t.set(0, -1, "x"));
    // Without an upper bound one wild index would ask for a huge allocation; kMaxGrow itself is
    // already refused. The row count below shows that a refused set adds no rows.
    EXPECT_FALSE(t.set(base::Table::kMaxGrow, 0, "x"));
    EXPECT_FALSE(t.set(0LL, 1LL << 40, "x"));
    EXPECT_EQ(t.rows(), 2u);
    t.append_row({"a", "b"});
    EXPECT_EQ(t.at(2, 1), "b");
}

TEST(TableSerialize, JoinsCellsAndEndsEveryRow) {
    EXPECT_EQ(base::serialize_table(base::Table{Rows{{"1"}}}, ','), "1\n");
    EXPECT_EQ(base::serialize_table(base::Table{Rows{{"a", "", "b"}, {}, {"c"}}}, '@'), "a@@b\n\nc\n");
    EXPECT_EQ(base::serialize_table(base::Table{}, ','), "");
    const base::Table flags{Rows{{"1", "0", "1"}}};
    // The round trip holds because no row ends in an empty cell: "a" and an empty cell would be
    // written as "a," and read back as one cell.
    EXPECT_EQ(base::parse_table(base::serialize_table(flags, ','), ','), flags);
}

class TableFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number in the name keeps test processes that run side by side out of each
        // other's files.
        std::random_device entropy;
        dir_ = std::filesystem::temp_directory_path() / ("tb_table_test_" + std::to_string(entropy()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code, remove_all reports a file system failure here instead of throwing
        // out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    static std::string read(const std::filesystem::path& p) {
        // Binary mode leaves the line ends as they are on disk, so the comparisons see the bytes
        // really written.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir_;
};

TEST_F(TableFile, SavesWholeAndLoadsBack) {
    const auto path = dir_ / "help.csv";
    ASSERT_TRUE(base::save_table_file(path, base::Table{Rows{{"1"}}}, ','));
    EXPECT_EQ(read(path), "1\n");
    auto loaded = base::load_table_file(path, ',');
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->at(0, 0), "1");
    EXPECT_EQ(loaded->rows(), 1u);

    // Replacing an existing file leaves no temporary file behind.
    ASSERT_TRUE(base::save_table_file(path, base::Table{Rows{{"0", "1"}}}, ','));
    EXPECT_EQ(read(path), "0,1\n");
    // The single entry is help.csv itself; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator{}),
              1);
}

TEST_F(TableFile, LoadsCrLfFilesAsTheirCells) {
    const auto path = dir_ / "item_data.asv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "name@pic\r\nGems@3\r\n";
    }
    auto loaded = base::load_table_file(path, '@');
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->data(), (Rows{{"name", "pic"}, {"Gems", "3"}}));
}

TEST_F(TableFile, MissingOrUnusablePathsFailQuietly) {
    EXPECT_FALSE(base::load_table_file(dir_ / "missing.csv", ','));
    EXPECT_FALSE(base::load_table_file(dir_, ','));
    EXPECT_FALSE(base::save_table_file(dir_ / "no_such_dir" / "help.csv", base::Table{Rows{{"1"}}}, ','));
    // A directory in the way is not replaced.
    std::filesystem::create_directory(dir_ / "taken.csv");
    EXPECT_FALSE(base::save_table_file(dir_ / "taken.csv", base::Table{Rows{{"1"}}}, ','));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "taken.csv"));
    // A failed save must clean up its temporary neighbour too, not just leave the target alone.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "taken.csv.tmp"));
}

TEST_F(TableFile, EmptyFileIsAnEmptyTable) {
    const auto path = dir_ / "empty.csv";
    { std::ofstream out(path); }
    auto loaded = base::load_table_file(path, ',');
    // The result is set although the table has no rows, so a caller can tell an empty file from
    // one that failed to load.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rows(), 0u);
}

} // namespace
