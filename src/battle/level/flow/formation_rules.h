// The rules of a wave: its level bookkeeping, what it builds, and the seeded formation grid.
//
// A wave command names the level (or "TIMEOUT", "G", "B"), a seed and a powerup mode. Every client of a
// game builds the same formation from them, so everything that decides a cell (its pattern letter,
// whether it carries a powerup and of which kind) is whole-number arithmetic on the seed text, with
// remainders that keep the sign of the seed (a negative seed gives a negative remainder). Only the look
// of a plain enemy is a local draw. The grid has three columns (the lanes) of five rows; cell
// i = column * 5 + row, and row r stands at y 160 + 90 * r. These are pure rules; the wave command, the
// formation builder and the relayed kill commands wire them to the world.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "battle/level/flow/level_rules.h"

inline constexpr int kGridColumns = 3;
inline constexpr int kGridRows = 5;
inline constexpr int kGridCells = kGridColumns * kGridRows;

[[nodiscard]] constexpr int cell_index(int column, int row) {
    return column * kGridRows + row;
}
// The y a formation row stops at.
[[nodiscard]] constexpr double row_target_y(int row) {
    return 160.0 + 90.0 * row;
}

// ---- The wave command's level bookkeeping ----

// What a wave command does with the levels. `builds` is false when the command ends after clearing the
// field (a repeated level, or a first field that is no level and none of the three words).
struct WaveLevels {
    bool builds = false;
    bool return_to_boss_alert = false; // "G": the alert bar adds the return-to-boss alert
    long long level = 0;
    long long enemy_level = 0;
};

// The level step of a wave command with first field `first`, from the current `level` and
// `enemy_level`:
// - a whole level number equal to `enemy_level` repeats the last wave: nothing is built;
// - any other level number becomes `level`, and `enemy_level` too unless the game was in the tutorial
//   (level 0 or below before the change), so tutorial waves never count as repeats;
// - "TIMEOUT" moves `level` on by one; "G" keeps both and asks for the return-to-boss alert; "B" moves
//   both on by one. The words never count as repeats.
// A first field that is neither (junk, or a level with a fraction) changes nothing and builds nothing:
// the field is already cleared, and a made-up level would put this client out of step with its partners.
[[nodiscard]] WaveLevels wave_levels(std::string_view first, long long level, long long enemy_level);

// What a wave builds at its (new) level: the mini boss at 419; a boss at 19, 39 and every level above
// 49 that leaves 19 when divided by 20; a formation anywhere else.
enum class WaveBuilder { formation, boss, mini_boss };
[[nodiscard]] WaveBuilder builder_of_level(long long level);

// ---- Seeds and patterns ----

// The twenty formation patterns: letter i describes cell i. "o" empty, "x" a plain enemy, "r" a powerup
// in mode "1", "p" a powerup in mode "2"; "s" is a plain enemy, and marks a further mode-"2" powerup
// cell when the pattern serves as the wave's "s" pattern.
inline constexpr std::array<std::string_view, 20> kFormationPatterns = {
    "orpxxsooxxospxx", "sopxxrxpxxsxooo", "soxxoosxpxrxpxo", "rxpxxooxoxsospx", "oosoproxxxxspxx",
    "xspxxspoxoorxox", "orxxxxsopxospox", "xsopxorxoxxsopx", "xsxxoxsxpxropox", "rspxxooopxsoxxx",
    "sopxxooorxsxpxx", "xspxosxxoxoropx", "oooxxrpsxxspxox", "srooosppxxxoxxx", "sopopsoxxxrxxox",
    "orxposxpxxosoxx", "sxxxxrsxxpooopo", "soxxxoxxoosrpxx", "rxopxoxoxossxxx", "oxxoxsrpspoxoxx"};
// Only the first fifteen patterns serve as "s" patterns.
inline constexpr long long kSPatterns = 15;

// The number of a seed text. A plain whole number ("123", "-7") is read exactly in 64 bits; anything
// else is read as a number and truncated ("12.7" is 12, "x" is 0), so every client gets the same value.
[[nodiscard]] long long seed_number(std::string_view seed_text);

// The wave's pattern, seed mod 20, and its "s" pattern, seed mod 15. A negative seed's remainder is
// negative and is taken plus 20 (plus 15), so every seed names a pattern.
[[nodiscard]] int pattern_number(long long seed);
[[nodiscard]] int s_pattern_number(long long seed);

// ---- Drop kinds ----

enum class DropKind { gun, missile, drone, fighter, gold };
// The powerup enemy of a drop kind: `obj_gun_powerup` ... `obj_gold_powerup`.
[[nodiscard]] std::string_view powerup_type(DropKind kind);

// The gold-powerup chance a wave is judged by: the higher `g_pch` of the local player and the human
// wingmate, or the own one alone without a human wingmate.
[[nodiscard]] double wave_gold_chance(double own_g_pch, bool human_wingmate, double wingmate_g_pch);

// The per-column digit of the seed text: the character at position column + 1 (counted from 1); a
// missing or non-digit character gives 0.
[[nodiscard]] int seed_column_digit(std::string_view seed_text, int column);

// The drop kind of a wave's powerup cells in a column, in this order: gold when seed mod 100 (keeping
// its sign) is below `gold_chance`; from level 80 the column's digit mod 4 (1 missile, 2 drone, 3
// fighter, 0 gun); else by the band starts: above `f_strt` fighter, above `d_strt` drone, above `m_strt`
// missile, else gun (exactly at a start the lower kind still holds).
[[nodiscard]] DropKind drop_kind_of_column(std::string_view seed_text, int column, long long level,
                                           const LevelBands& bands, double gold_chance);

// ---- The formation ----

// What the formation builder reads besides the seed. At level 0 the story player's two flags decide;
// without a story player they read false.
struct FormationInput {
    std::string_view seed_text;
    std::string_view mode; // "1", "2"; anything else places no powerup
    long long level = 0;
    LevelBands bands;
    double gold_chance = 0; // wave_gold_chance
    bool tutorial_can_drop_powerup = false;
};

struct FormationCell {
    char letter = 'o';
    bool enemy = false;   // false: the empty-cell placeholder
    bool powerup = false; // the enemy is the powerup enemy of `kind`
    DropKind kind = DropKind::gun;
};

// The fifteen cells of a formation. Below level 0 no cell carries a powerup. Above level 0 a cell carries a
// powerup in mode "1" on an "r", in mode "2" on a "p" or where the "s" pattern has an "s" (an "s" on an empty
// cell adds nothing). At level 0 the mode is not used: only the first enemy cell carries a gun powerup, and
// only while the story player lets it drop one.
[[nodiscard]] std::array<FormationCell, kGridCells> plan_formation(const FormationInput& in);

// The factor on a new enemy's hit points: at level 0 9000 for the story player's large enemy, else 0.5
// (the tutorial's enemies are weak); 1 at every other level.
[[nodiscard]] double formation_hp_factor(long long level, bool tutorial_large_enemy);

// ---- Growth curves ----

// Hit points of an enemy at level L from the base `e_hp`: 10^(L / 20) * base * (1 + floor(L / 20)),
// halved while the current level is below 80. Too large a value is held at the largest finite number.
[[nodiscard]] double enemy_hit_points(double base, double level_arg, long long current_level);
// Gold scale at level L: 10^(L / 20); the base does not enter. Held finite as above.
[[nodiscard]] double enemy_gold_scale(double level_arg);

// ---- Relayed kills ----

struct GridCell {
    int column = 0;
    int row = 0;
};
// The cell a relayed kill names, when both fields are whole numbers, the column 0 to 2 and the row 0 to
// 4. Anything else names no cell: read loosely, junk would read as 0 and remove cell 0,0.
[[nodiscard]] std::optional<GridCell> relayed_cell(std::string_view column, std::string_view row);

// The cells a joining host's clear text marks: letter i (i from 0 to 14) is "x". Letters past the
// fifteenth have no cell and are ignored.
[[nodiscard]] std::array<bool, kGridCells> cleared_cells(std::string_view text);
// The clear text a host sends a newcomer: letter i is "o" where cell i holds an enemy, else "x", so
// `cleared_cells` of it marks exactly the empty cells.
[[nodiscard]] std::string field_text(const std::array<bool, kGridCells>& occupied);

// The enemy a random pick lands on, from the number of enemy-family members and a local whole draw of 0
// to count - 1 (clamped into range); none when there is no enemy.
[[nodiscard]] std::optional<std::size_t> random_enemy_index(std::size_t count, long long draw);
