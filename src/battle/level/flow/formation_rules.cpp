/*
 * Turns the fields of a wave command into level changes, a choice of builder and a grid of cells,
 * and works out enemy growth and relayed kills. plan_formation joins most of the seed rules:
 * seed_number reads the text, two remainders pick the patterns, and drop_kind_of_column gives one
 * kind per column before the rows are walked. No function keeps state between calls, so equal
 * arguments give equal results on every client.
 */
#include "battle/level/flow/formation_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/number.h"
#include "base/whole.h"

namespace {

constexpr long long kMiniBossLevel = 419;
constexpr long long kDigitLevel = 80; // from here each column's powerups follow a digit of the seed
// Equal to kDigitLevel in value, but read only by enemy_hit_points, so either can change alone.
constexpr long long kHalvedBelow = 80;

// A whole number written as a number ("5", "-2", "1.0"); its value in `out`.
bool whole_field(std::string_view text, long long& out) {
    // `out` stays untouched on failure, so callers must test the result first.
    const std::optional<long long> v = base::to_whole_number(text);
    if (v) out = *v;
    return v.has_value();
}

// One more, held at the largest level rather than wrapping.
long long next_of(long long v) {
    // Adding one to the largest value would be signed overflow, which is undefined in C++.
    return v == std::numeric_limits<long long>::max() ? v : v + 1;
}

// Truncated remainder taken into 0 .. n - 1.
int wrapped_remainder(long long seed, long long n) {
    // C++ division truncates toward zero: -7 % 20 is -7, and adding 20 gives index 13. `n` must be
    // positive and fit an int.
    const long long r = seed % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// NaN can arise in enemy_hit_points when the power overflows to infinity and the base is 0; it
// becomes 0 here.
double held_finite(double v) {
    if (std::isfinite(v)) return v;
    if (std::isnan(v)) return 0;
    return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
}

bool carries_powerup(char letter, std::string_view mode, char s_letter) {
    if (mode == "1") return letter == 'r';
    if (mode == "2") return letter == 'p' || s_letter == 's';
    return false;
}

} // namespace

WaveLevels wave_levels(std::string_view first, long long level, long long enemy_level) {
    WaveLevels out{true, false, level, enemy_level};
    if (first == "TIMEOUT") {
        out.level = next_of(level);
    } else if (first == "G") {
        out.return_to_boss_alert = true;
    } else if (first == "B") {
        out.level = next_of(level);
        out.enemy_level = next_of(enemy_level);
    } else {
        long long number = 0;
        // The comparison is with `enemy_level`, not `level`. After "TIMEOUT" takes 12 and 12 to
        // level 13 and enemy level 12, "13" still builds, while "12" counts as a repeat.
        if (!whole_field(first, number) || number == enemy_level) {
            out.builds = false;
            return out;
        }
        // Tests the level from before the change. From 0 and 0, a first "1" gives level 1 and
        // enemy level 0, so a second "1" builds again and only a third is a repeat.
        if (level > 0) out.enemy_level = number;
        out.level = number;
    }
    return out;
}

WaveBuilder builder_of_level(long long level) {
    // 419 also leaves 19 when divided by 20, so this test must come before the boss test.
    if (level == kMiniBossLevel) return WaveBuilder::mini_boss;
    if (level == 19 || level == 39 || (level > 49 && level % 20 == 19)) return WaveBuilder::boss;
    return WaveBuilder::formation;
}

long long seed_number(std::string_view seed_text) {
    const std::string_view digits = seed_text.substr(!seed_text.empty() && seed_text.front() == '-' ? 1 : 0);
    // A lone "-", an empty text or a leading "+" is not plain and takes the fallback below, as do
    // digits too large for 64 bits.
    const bool plain = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                      [](char ch) { return ch >= '0' && ch <= '9'; });
    if (plain) {
        long long v = 0;
        const char* end = seed_text.data() + seed_text.size();
        // Parsed as an integer because a double cannot tell 9007199254740993 from
        // 9007199254740992, and the last digits decide the remainders.
        const auto [ptr, ec] = std::from_chars(seed_text.data(), end, v);
        if (ec == std::errc{} && ptr == end) return v;
    }
    return base::to_whole(base::to_number(seed_text));
}

int pattern_number(long long seed) {
    return wrapped_remainder(seed, static_cast<long long>(kFormationPatterns.size()));
}

int s_pattern_number(long long seed) {
    // Seed 37 gives pattern 17 and "s" pattern 7. The pair repeats every 60 seeds, the least
    // common multiple of 20 and 15.
    return wrapped_remainder(seed, kSPatterns);
}

std::string_view powerup_type(DropKind kind) {
    switch (kind) {
    case DropKind::missile:
        return "obj_missile_powerup";
    case DropKind::drone:
        return "obj_drone_powerup";
    case DropKind::fighter:
        return "obj_fighter_powerup";
    case DropKind::gold:
        return "obj_gold_powerup";
    case DropKind::gun:
        break;
    }
    return "obj_gun_powerup";
}

double wave_gold_chance(double own_g_pch, bool human_wingmate, double wingmate_g_pch) {
    return human_wingmate ? std::max(own_g_pch, wingmate_g_pch) : own_g_pch;
}

int seed_column_digit(std::string_view seed_text, int column) {
    // A minus sign takes a position too: "-45" gives 0, 4 and 5 for the three columns.
    if (column < 0 || static_cast<std::size_t>(column) >= seed_text.size()) return 0;
    const char ch = seed_text[static_cast<std::size_t>(column)];
    return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

// The gold test ignores the column, so a wave's powerups are gold in all columns or in none. Seed
// "237" is gold at a chance of 40, since 37 is lower; at a chance of 30 and level 80 its digits 2,
// 3 and 7 give drone, fighter and fighter.
DropKind drop_kind_of_column(std::string_view seed_text, int column, long long level, const LevelBands& bands,
                             double gold_chance) {
    // The remainder keeps its sign here: a negative seed is always below the chance.
    if (static_cast<double>(seed_number(seed_text) % 100) < gold_chance) return DropKind::gold;
    if (level >= kDigitLevel) {
        constexpr std::array<DropKind, 4> by_digit = {DropKind::gun, DropKind::missile, DropKind::drone,
                                                      DropKind::fighter};
        return by_digit[static_cast<std::size_t>(seed_column_digit(seed_text, column) % 4)];
    }
    const auto lv = static_cast<double>(level);
    // Tested from the highest start down, which relies on the starts ascending.
    if (lv > bands.f_strt) return DropKind::fighter;
    if (lv > bands.d_strt) return DropKind::drone;
    if (lv > bands.m_strt) return DropKind::missile;
    return DropKind::gun;
}

std::array<FormationCell, kGridCells> plan_formation(const FormationInput& in) {
    const long long seed = seed_number(in.seed_text);
    // Indexed by cell without a bounds check, so each pattern must hold kGridCells letters.
    const std::string_view pattern = kFormationPatterns[static_cast<std::size_t>(pattern_number(seed))];
    const std::string_view s_pattern = kFormationPatterns[static_cast<std::size_t>(s_pattern_number(seed))];
    std::array<FormationCell, kGridCells> cells{};
    // Declared outside both loops so that one drop serves the whole grid, not one per column.
    bool tutorial_drop_left = in.tutorial_can_drop_powerup;
    for (int column = 0; column < kGridColumns; ++column) {
        const DropKind kind = drop_kind_of_column(in.seed_text, column, in.level, in.bands, in.gold_chance);
        for (int row = 0; row < kGridRows; ++row) {
            const auto i = static_cast<std::size_t>(cell_index(column, row));
            FormationCell& cell = cells[i];
            cell.letter = pattern[i];
            cell.enemy = cell.letter != 'o';
            if (!cell.enemy) continue;
            if (in.level == 0) {
                cell.powerup = tutorial_drop_left;
                tutorial_drop_left = false;
                cell.kind = DropKind::gun;
            } else if (in.level > 0) {
                // With seed 37 in mode "2", cell 12 qualifies by its own "p" and cell 11 by the
                // "s" in the other pattern; the "s" over empty cell 1 was skipped above.
                cell.powerup = carries_powerup(cell.letter, in.mode, s_pattern[i]);
                cell.kind = kind;
            }
        }
    }
    return cells;
}

double formation_hp_factor(long long level, bool tutorial_large_enemy) {
    if (level != 0) return 1;
    return tutorial_large_enemy ? 9000 : 0.5;
}

double enemy_hit_points(double base, double level_arg, long long current_level) {
    // The floor term adds a jump every 20 levels: base 10 at level 40 gives 100 * 10 * 3 = 3000,
    // or 1500 when halved.
    const double grown = std::pow(10.0, level_arg / 20) * base * (1 + std::floor(level_arg / 20));
    return held_finite(current_level < kHalvedBelow ? grown / 2 : grown);
}

double enemy_gold_scale(double level_arg) {
    return held_finite(std::pow(10.0, level_arg / 20));
}

std::optional<GridCell> relayed_cell(std::string_view column, std::string_view row) {
    long long c = 0;
    long long r = 0;
    if (!whole_field(column, c) || !whole_field(row, r)) return std::nullopt;
    // Checked while still 64 bits wide, so the casts to int cannot lose digits.
    if (c < 0 || c >= kGridColumns || r < 0 || r >= kGridRows) return std::nullopt;
    return GridCell{static_cast<int>(c), static_cast<int>(r)};
}

std::array<bool, kGridCells> cleared_cells(std::string_view text) {
    std::array<bool, kGridCells> out{};
    // A short text leaves the remaining cells unmarked.
    for (std::size_t i = 0; i < out.size() && i < text.size(); ++i)
        out[i] = text[i] == 'x';
    return out;
}

std::string field_text(const std::array<bool, kGridCells>& occupied) {
    std::string out;
    for (const bool enemy : occupied)
        out += enemy ? 'o' : 'x';
    return out;
}

std::optional<std::size_t> random_enemy_index(std::size_t count, long long draw) {
    // Must come first, because `count - 1` would wrap around at 0.
    if (count == 0) return std::nullopt;
    if (draw <= 0) return 0;
    const auto index = static_cast<unsigned long long>(draw);
    return index >= count ? count - 1 : static_cast<std::size_t>(index);
}
