// The wave rules: the level bookkeeping and builder choice of a wave command, the seed and pattern
// arithmetic, the drop kinds, whole formations from their seeds, the growth curves and the checks of the
// relayed kill commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/level/flow/formation_rules.h"
#include "core/rules/award_rules.h"

namespace {

// Below level 80 these starts decide the drop: above 60 a fighter, above 30 a drone, above 10 a
// missile, and a gun from there down.
constexpr LevelBands kBands{10, 30, 60, 40};

TEST(FormationRules, WaveCommandKeepsTheLevelsAsItsFirstFieldSays) {
    struct Case {
        const char* first;
        long long level, enemy_level;
        bool builds, alert;
        long long new_level, new_enemy_level;
    };
    // A number becomes the new level, and it is a repeat if it equals enemy_level, not level.
    // TIMEOUT raises the level alone, so 19 and 18 become 20 and 18. G keeps both and asks for the
    // boss alert. B raises both, to 20 and 19, and at LLONG_MAX they stay put, since adding 1
    // would overflow. Words count in capitals only, and text that is not a whole number changes
    // nothing.
    const Case cases[] = {
        {"5", 4, 4, true, false, 5, 5},
        {"5", 5, 5, false, false, 5, 5}, // a repeat clears the field and builds nothing
        {"5.0", 4, 4, true, false, 5, 5},
        {"5", 0, -1, true, false, 5, -1},   // leaving the tutorial does not set enemy_level
        {"0", 0, -1, true, false, 0, -1},   // tutorial waves never repeat
        {"-1", 5, -1, false, false, 5, -1}, // equal to enemy_level after a game start
        {"TIMEOUT", 19, 18, true, false, 20, 18},
        {"TIMEOUT", 5, 5, true, false, 6, 5}, // words never count as repeats
        {"G", 19, 19, true, true, 19, 19},
        {"B", 19, 18, true, false, 20, 19},
        {"B", LLONG_MAX, LLONG_MAX, true, false, LLONG_MAX, LLONG_MAX},
        {"timeout", 5, 4, false, false, 5, 4},
        {"x", 5, 4, false, false, 5, 4},
        {"5.5", 5, 4, false, false, 5, 4},
        {"", 5, 4, false, false, 5, 4},
        {" 5", 5, 4, false, false, 5, 4},
    };
    for (const Case& k : cases) {
        const WaveLevels got = wave_levels(k.first, k.level, k.enemy_level);
        SCOPED_TRACE(std::string("\"") + k.first + "\" at level " + std::to_string(k.level));
        EXPECT_EQ(got.builds, k.builds);
        EXPECT_EQ(got.return_to_boss_alert, k.alert);
        EXPECT_EQ(got.level, k.new_level);
        EXPECT_EQ(got.enemy_level, k.new_enemy_level);
    }
}

TEST(FormationRules, BuilderIsTheMiniBossAtFourNineteenABossAtBossLevelsElseAFormation) {
    struct Case {
        long long level;
        WaveBuilder builder;
    };
    // A boss level leaves 19 when divided by 20. So does 419, which means the mini boss has to be
    // tested first. In C++ the remainders of -1 and -21 are both -1, so levels below zero never
    // match.
    const Case cases[] = {
        {419, WaveBuilder::mini_boss}, {19, WaveBuilder::boss},      {39, WaveBuilder::boss},
        {59, WaveBuilder::boss},       {79, WaveBuilder::boss},      {99, WaveBuilder::boss},
        {119, WaveBuilder::boss},      {439, WaveBuilder::boss},     {49, WaveBuilder::formation},
        {29, WaveBuilder::formation},  {0, WaveBuilder::formation},  {20, WaveBuilder::formation},
        {418, WaveBuilder::formation}, {-1, WaveBuilder::formation}, {-21, WaveBuilder::formation},
    };
    for (const Case& k : cases)
        EXPECT_EQ(builder_of_level(k.level), k.builder) << k.level;
}

TEST(FormationRules, EveryBossWaveUpToTheMiniBossHasABossIndex) {
    // The two functions must agree at each level in this range, or a boss wave would start without
    // a boss to build. 439 is a boss level as well but lies beyond what is checked here.
    for (long long level = -40; level <= 419; ++level)
        EXPECT_EQ(builder_of_level(level) != WaveBuilder::formation, boss_index_of_level(level) >= 0)
            << level;
}

TEST(FormationRules, EveryPatternHasItsLetterCounts) {
    for (std::size_t n = 0; n < kFormationPatterns.size(); ++n) {
        const std::string_view p = kFormationPatterns[n];
        const auto count = [&](char letter) { return std::count(p.begin(), p.end(), letter); };
        SCOPED_TRACE("pattern " + std::to_string(n));
        EXPECT_EQ(p.size(), static_cast<std::size_t>(kGridCells));
        EXPECT_EQ(count('r'), 1);
        EXPECT_EQ(count('s'), 2);
        EXPECT_EQ(count('p'), n == 17 || n == 18 ? 1 : 2);
        EXPECT_EQ(count('o'), n == 8 ? 3 : 4);
        // Whatever is not one of the four other letters must be an x: 15 - 1 - 2 - 2 - 4 leaves 6
        // in a usual pattern and 7 in patterns 8, 17 and 18. A stray letter would break this sum.
        EXPECT_EQ(count('x'), kGridCells - count('r') - count('s') - count('p') - count('o'));
    }
}

TEST(FormationRules, SeedTextReadsAsAWholeNumber) {
    struct Case {
        const char* text;
        long long seed;
    };
    // Plain whole numbers must be read as integers, because a double would turn 9007199254740993
    // into ...992. Other text is read as far as it makes a number and cut toward zero, so 12.7
    // gives 12 and -12.7 gives -12. Text without a leading number gives 0.
    const Case cases[] = {
        {"123", 123},
        {"-7", -7},
        {"0", 0},
        {"-0", 0},
        {"9007199254740993", 9007199254740993LL}, // exact, although no double holds it
        {"9223372036854775807", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        {"12.7", 12},
        {"-12.7", -12},
        {"+5", 5},
        {"1e3", 1000},
        {"12abc", 12},
        {"x", 0},
        {"", 0},
        {"-", 0},
        {"99999999999999999999", 4611686018427387903LL}, // too long: read as a number, held in range
    };
    for (const Case& k : cases)
        EXPECT_EQ(seed_number(k.text), k.seed) << '"' << k.text << '"';
}

TEST(FormationRules, PatternsComeFromTheSeedWithNegativeRemaindersTakenIntoRange) {
    struct Case {
        long long seed;
        int pattern, s_pattern;
    };
    // The pattern is the seed modulo 20 and the s pattern the seed modulo 15. A negative remainder
    // is moved up by the divisor: -21 leaves -1 and -6, which become 19 and 9. LLONG_MIN leaves -8
    // for both, giving 12 and 7, and it has no positive counterpart, so negating the seed first
    // would overflow.
    const Case cases[] = {
        {123, 3, 3},  {105, 5, 0},  {42, 2, 12}, {7, 7, 7},          {0, 0, 0},         {-1, 19, 14},
        {-20, 0, 10}, {-21, 19, 9}, {-15, 5, 0}, {LLONG_MIN, 12, 7}, {LLONG_MAX, 7, 7},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(pattern_number(k.seed), k.pattern) << k.seed;
        EXPECT_EQ(s_pattern_number(k.seed), k.s_pattern) << k.seed;
    }
}

TEST(FormationRules, DropKindIsGoldThenTheSeedDigitThenTheBand) {
    struct Case {
        const char* seed;
        int column;
        long long level;
        double gold_chance;
        DropKind kind;
    };
    // Gold is tested first: seed 123 leaves 23 modulo 100, which is below a chance of 24 but not
    // of 23. From level 80 the seed's character at the column's place then decides, modulo 4: 0
    // gun, 1 missile, 2 drone, 3 fighter. In "-57" column 1 reads 5, which leaves 1, a missile. A
    // missing character or one that is no digit gives a gun. Below level 80 the bands decide.
    const Case cases[] = {
        {"123", 0, 85, 10, DropKind::missile},
        {"123", 1, 85, 10, DropKind::drone},
        {"123", 2, 85, 10, DropKind::fighter},
        {"123", 0, 85, 30, DropKind::gold},
        {"123", 0, 85, 23, DropKind::missile}, // 23 is not below 23
        {"123", 0, 85, 24, DropKind::gold},
        {"-5", 0, 5, 0, DropKind::gold},     // a negative seed's remainder is below any chance from 0
        {"48", 2, 85, 0, DropKind::gun},     // no third character
        {"4", 0, 80, 0, DropKind::gun},      // 4 mod 4 is 0
        {"-57", 0, 80, -100, DropKind::gun}, // "-" is no digit
        {"-57", 1, 80, -100, DropKind::missile},
        {"-57", 2, 80, -100, DropKind::fighter},
        {"9.5", 1, 99, 0, DropKind::gun},
        {"123", 0, 79, 10, DropKind::fighter},
        {"123", 0, 61, 10, DropKind::fighter},
        {"123", 0, 60, 10, DropKind::drone}, // exactly at a start the lower kind holds
        {"123", 0, 31, 10, DropKind::drone},
        {"123", 0, 30, 10, DropKind::missile},
        {"123", 0, 11, 10, DropKind::missile},
        {"123", 0, 10, 10, DropKind::gun},
        {"123", 0, 1, 10, DropKind::gun},
    };
    for (const Case& k : cases)
        EXPECT_EQ(powerup_type(drop_kind_of_column(k.seed, k.column, k.level, kBands, k.gold_chance)),
                  powerup_type(k.kind))
            << '"' << k.seed << "\" column " << k.column << " level " << k.level << " chance "
            << k.gold_chance;
}

TEST(FormationRules, WaveGoldChanceIsTheHigherOfTheHumanPartners) {
    // Without a human partner the other chance is ignored, even though 30 is higher than 10.
    EXPECT_EQ(wave_gold_chance(10, false, 30), 10);
    EXPECT_EQ(wave_gold_chance(10, true, 30), 30);
    EXPECT_EQ(wave_gold_chance(30, true, 10), 30);
}

using Powerups = std::map<int, std::string_view>; // powerup cell -> powerup enemy

TEST(FormationRules, FormationsFromTheirSeedsPlaceTheirPatternAndPowerups) {
    struct Case {
        const char* name;
        FormationInput in;
        Powerups powerups;
    };
    const std::string_view missile = powerup_type(DropKind::missile);
    const std::string_view fighter = powerup_type(DropKind::fighter);
    const std::string_view drone = powerup_type(DropKind::drone);
    const std::string_view gold = powerup_type(DropKind::gold);
    const std::string_view gun = powerup_type(DropKind::gun);
    // At level 85 each powerup takes the seed digit of its column, and five cells make a column.
    // For seed 123 in mode 2, cell 2 is in column 0 and reads 1, a missile, while cells 10, 12 and
    // 13 are in column 2 and read 3, fighters. Level 50 goes by its band, so all of its drops are
    // drones. Modes other than 1 and 2 place none, and neither does a level below 0, even with the
    // drop flag set.
    const Case cases[] = {
        {"123 mode 1", {"123", "1", 85, kBands, 10, false}, {{0, missile}}},
        {"123 mode 2",
         {"123", "2", 85, kBands, 10, false},
         {{2, missile}, {10, fighter}, {12, fighter}, {13, fighter}}},
        {"123 mode 1 gold", {"123", "1", 85, kBands, 30, false}, {{0, gold}}},
        {"123 mode 2 gold",
         {"123", "2", 85, kBands, 30, false},
         {{2, gold}, {10, gold}, {12, gold}, {13, gold}}},
        {"105 mode 2", {"105", "2", 50, kBands, 0, false}, {{2, drone}, {5, drone}, {6, drone}, {11, drone}}},
        {"105 mode 1", {"105", "1", 50, kBands, 0, false}, {{11, drone}}},
        {"105 mode 3", {"105", "3", 50, kBands, 0, false}, {}},
        {"105 mode empty", {"105", "", 50, kBands, 0, false}, {}},
        {"negative seed", {"-1", "2", 5, kBands, 0, false}, {{5, gold}, {7, gold}, {9, gold}}},
        {"two-digit seed", {"42", "2", 85, kBands, 0, false}, {{7, drone}, {8, drone}, {10, gun}, {12, gun}}},
        {"tutorial may drop", {"100", "2", 0, kBands, 0, true}, {{1, gun}}},
        {"tutorial may not drop", {"100", "1", 0, kBands, 0, false}, {}},
        {"below the tutorial", {"123", "1", -3, kBands, 0, true}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string_view pattern =
            kFormationPatterns[static_cast<std::size_t>(pattern_number(seed_number(k.in.seed_text)))];
        const auto cells = plan_formation(k.in);
        Powerups powerups;
        for (int i = 0; i < kGridCells; ++i) {
            const FormationCell& cell = cells[static_cast<std::size_t>(i)];
            EXPECT_EQ(cell.letter, pattern[static_cast<std::size_t>(i)]) << "cell " << i;
            // The letter o leaves its cell empty, and any other letter puts an enemy there.
            EXPECT_EQ(cell.enemy, cell.letter != 'o') << "cell " << i;
            // The kind is read only for a cell that has a powerup, as the expected lists say
            // nothing about the others.
            if (cell.powerup) powerups[i] = powerup_type(cell.kind);
        }
        EXPECT_EQ(powerups, k.powerups);
    }
}

TEST(FormationRules, TutorialEnemiesAreHalvedUnlessTheStoryAsksForALargeOne) {
    // Both special factors belong to level 0. At level 5 the request for a large enemy has no
    // effect, and below 0 nothing is halved.
    EXPECT_EQ(formation_hp_factor(0, false), 0.5);
    EXPECT_EQ(formation_hp_factor(0, true), 9000);
    EXPECT_EQ(formation_hp_factor(5, true), 1);
    EXPECT_EQ(formation_hp_factor(-1, false), 1);
}

TEST(FormationRules, HitPointsAndGoldGrowTenfoldEveryTwentyLevels) {
    struct Case {
        double base, level_arg;
        long long current_level;
        double hp, gold;
    };
    const double huge = std::numeric_limits<double>::max();
    // The growth is 10 to the power of level_arg / 20, so 20 gives 10 and 40 gives 100. Hit points
    // are further halved at current level 0, doubled at current level 80 and raised by half at
    // level_arg 40: 100 * 100 * 1.5 * 2 = 30000. Gold takes the growth alone. A level_arg of 1e6
    // would overflow to infinity, so both results stop at the largest double.
    const Case cases[] = {
        {100, 20, 5, 1000, 10},    {100, 20, 80, 2000, 10},
        {100, 0, 0, 50, 1},        {100, 40, 79, 15000, 100},
        {100, 40, 80, 30000, 100}, {100, 30, 80, std::pow(10.0, 1.5) * 200, std::pow(10.0, 1.5)},
        {1, 1e6, 80, huge, huge},
    };
    for (const Case& k : cases) {
        EXPECT_DOUBLE_EQ(enemy_hit_points(k.base, k.level_arg, k.current_level), k.hp)
            << k.base << " at " << k.level_arg << " while level " << k.current_level;
        EXPECT_DOUBLE_EQ(enemy_gold_scale(k.level_arg), k.gold) << k.level_arg;
    }
}

TEST(FormationRules, RelayedKillNamesACellOnlyWithTwoWholeFieldsInTheGrid) {
    struct Case {
        const char* column;
        const char* row;
        int want_column, want_row; // -1: no cell
    };
    // Columns run from 0 to 2 and rows from 0 to 4. "1.0" and "1e0" count as whole numbers, while
    // a fraction, a space on either side or one bad field refuses the whole cell, so a relayed
    // text can never index outside the grid.
    const Case cases[] = {
        {"0", "1", 0, 1},    {"2", "4", 2, 4},     {"1.0", "2", 1, 2}, {"1e0", "1", 1, 1},
        {"x", "1", -1, -1},  {"0", "x", -1, -1},   {"3", "0", -1, -1}, {"0", "5", -1, -1},
        {"-1", "0", -1, -1}, {"1.5", "0", -1, -1}, {"", "", -1, -1},   {" 1", "1", -1, -1},
        {"1", "0 ", -1, -1},
    };
    for (const Case& k : cases) {
        const auto cell = relayed_cell(k.column, k.row);
        SCOPED_TRACE(std::string("\"") + k.column + "\", \"" + k.row + "\"");
        ASSERT_EQ(cell.has_value(), k.want_column >= 0);
        // The refusal was checked above, and an empty optional must not be read.
        if (!cell) continue;
        EXPECT_EQ(cell->column, k.want_column);
        EXPECT_EQ(cell->row, k.want_row);
    }
}

TEST(FormationRules, ClearTextMarksOnlyItsFirstFifteenLetters) {
    struct Case {
        std::string text;
        std::string marked; // one letter a cell
    };
    // Just a small x marks a cell, so "XoxO" marks the third alone. A short text leaves the
    // remaining cells unmarked, and a text of 40 letters is cut at the fifteenth rather than
    // running past the array.
    const Case cases[] = {
        {"xxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxx"},
        {"ooooooooooooooo", "ooooooooooooooo"},
        {"xo", "xoooooooooooooo"},
        {std::string(40, 'x'), "xxxxxxxxxxxxxxx"},
        {"XoxO", "ooxoooooooooooo"},
        {"", "ooooooooooooooo"},
    };
    for (const Case& k : cases) {
        const auto cells = cleared_cells(k.text);
        std::string marked;
        for (const bool x : cells)
            marked += x ? 'x' : 'o';
        EXPECT_EQ(marked, k.marked) << '"' << k.text << '"';
    }
}

TEST(FormationRules, AHostsFieldTextIsReadBackAsExactlyItsEmptyCells) {
    struct Case {
        std::vector<int> occupied; // cell indexes
        std::string text;
    };
    // The text marks what is empty, so an occupied cell is written as o and a bare field is all x.
    const Case cases[] = {
        {{}, "xxxxxxxxxxxxxxx"},
        {{5, 6}, "xxxxxooxxxxxxxx"}, // the centre column's top two rows
        {{0, 4, 10, 14}, "oxxxoxxxxxoxxxo"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "ooooooooooooooo"},
    };
    for (const Case& k : cases) {
        std::array<bool, kGridCells> occupied{};
        for (const int i : k.occupied)
            occupied[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(field_text(occupied), k.text);
        const std::array<bool, kGridCells> cleared = cleared_cells(field_text(occupied));
        // Marked cells are the ones to clear, so each flag must be the opposite of `occupied`. A
        // cell that matched would lose a living enemy or keep one that the host no longer has.
        for (std::size_t i = 0; i < cleared.size(); ++i)
            EXPECT_NE(cleared[i], occupied[i]) << k.text << " cell " << i;
    }
}

TEST(FormationRules, RandomEnemyPickStaysAmongTheEnemies) {
    // With no enemies there is no index to give, so the result is empty. Otherwise the pick is
    // held in range: of three enemies, 7 becomes 2 and -1 becomes 0.
    EXPECT_FALSE(random_enemy_index(0, 0).has_value());
    EXPECT_EQ(random_enemy_index(3, 0), 0U);
    EXPECT_EQ(random_enemy_index(3, 2), 2U);
    EXPECT_EQ(random_enemy_index(3, 7), 2U);
    EXPECT_EQ(random_enemy_index(3, -1), 0U);
}

TEST(FormationRules, CellsCountDownEachColumnAndRowsStandNinetyApart) {
    // The index is column * 5 + row, so the last cell is 2 * 5 + 4 = 14. The formation seeds, the
    // clear texts and the drop columns all rely on this order.
    EXPECT_EQ(cell_index(0, 0), 0);
    EXPECT_EQ(cell_index(1, 0), 5);
    EXPECT_EQ(cell_index(2, 4), 14);
    EXPECT_EQ(row_target_y(0), 160);
    // Four rows of 90 below the first one at 160.
    EXPECT_EQ(row_target_y(4), 520);
}

} // namespace
