// The local game server's check of the level loop: what the client reports of each wave it was sent.
//
// The check watches both directions. From what the server sends it keeps, in order, the level starts
// ("bhv_startGame,<level>", and "bhv_startNewLevel,<level>" after a checkpoint, which keeps the level of
// the last wave built) and the waves ("bhv_sEW,<level>,<seed>,<mode>"). The client begins a wave
// when it runs the wave command, and says so: the command's first message is its gold report "sm_tH...".
// So every client message after the k-th "sm_tH" and before the next belongs to the k-th wave sent, even
// when it crossed the next wave command on the wire (the last kill's "b_EC" follows its "sm_LC").
//
// The level bookkeeping and the formation come from the game's own wave rules, so the check agrees with
// the client on every level, "TIMEOUT" wave and pattern. Each wave must hold:
// - every "b_EC,<column>,<row>,<class>" names a plain enemy cell of the wave's pattern (above level 0 a
//   powerup enemy's kill is never shared; at level 0 any enemy cell), at most once; a wave that builds no
//   formation (a repeated level, a boss level) shares none, except the mini boss's wave, whose three
//   turrets share their deaths as "b_EC,<column>,0", each column at most once;
// - a boss wave shares its module kills instead, as "bhv_BMD,<address>,<class>", each address 0 to 14
//   at most once; no other wave shares any;
// - exactly one "sm_LC": "sm_LC,<the wave's level>" or the watchdog's "sm_LC,TIMEOUT"; or, for a lost
//   fight, "sm_resetBoss" and no clear. A wave still running when the client hangs up may have none yet.
//   A boss wave's own clear comes after all 15 modules were shared (the kill), about 150 steps later: 4
//   to 6 keep-alives ("ka", one every 30 steps) after the last; a boss wave lost shares all 15 first too
//   (the loss removes every live module with its report);
// - after a boss or mini boss kill the client owes one more clear, reported by the room of the next
//   level start: "sm_LC,<that start's level>" before the next wave. It is not a second clear of the
//   killed wave, and a level start after a kill without it fails.
// - the opening story's waves (level 0) move on as the story does: one may end with no clear (the server
//   sends the next when its enemies cannot be shot down, and the crash landing changes the room);
//   its crash report "sm_LC,7" comes at most once a wave and is no clear of it;
// - the story's reports "sm_tutComplete,<A to D>" may come in any wave; "A" ends the opening, only in a
//   level-0 wave, whose formation the client then builds at level 1, the level it goes on at.
// Messages before the first wave are not the loop's and are not checked.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "battle/level/flow/formation_rules.h"

namespace localserver {

class WaveCheck {
public:
    // Text the server sent: one or more commands, each closed by "#".
    void on_sent(std::string_view text);
    // One client message, without its closing "#".
    void on_received(std::string_view message);
    // The client hung up: the wave it was in is finished as far as it got.
    void on_hang_up();

    [[nodiscard]] bool failed() const { return failed_; }
    // The waves finished with every rule held.
    [[nodiscard]] int waves_held() const { return waves_held_; }
    // What the check found since the last call, one line each ("wave 3, level 3, seed 17: ...");
    // failures start with "FAILED".
    [[nodiscard]] std::vector<std::string> take_report();

private:
    // A command the client runs in the order sent.
    struct Sent {
        enum class Kind { wave, start_game, start_new_level };
        Kind kind = Kind::wave;
        std::string first; // the wave's first field, or the start level
        std::string seed, mode;
    };
    struct Wave {
        int number = 0; // from 1
        long long level = 0;
        std::string seed;
        WaveBuilder builder = WaveBuilder::formation; // what it builds, when `builds`
        bool builds = false;
        std::array<FormationCell, kGridCells> cells{};
        std::array<bool, kGridCells> shared{}; // cells, or the boss's module addresses
        int modules_shared = 0;
        int keep_alives_since_kill = 0;
        int clears = 0;
        bool lost = false;
        bool crash_reported = false; // the opening's "sm_LC,7"
        std::string owed_clear;      // the owed clear met after this wave's kill, "" before
        std::string mode;
    };

    void begin_wave();
    void take_level_starts();
    void finish_wave(bool hung_up);
    void check_kill(std::string_view column, std::string_view row);
    void check_turret(const GridCell& cell, const std::string& kill);
    void check_module(std::string_view address);
    void check_clear(std::string_view what);
    void check_boss_clear(std::string_view what);
    void check_reset();
    void check_story_report(std::string_view part);
    void plan_wave(const std::string& mode);
    [[nodiscard]] bool takes_owed_clear(std::string_view what);
    [[nodiscard]] bool boss_wave() const { return wave_.builds && wave_.builder == WaveBuilder::boss; }
    void fail(const std::string& what);
    [[nodiscard]] std::string name() const;

    std::deque<Sent> sent_;
    long long level_ = 0;
    long long enemy_level_ = -1;
    bool in_wave_ = false;
    Wave wave_;
    bool clear_owed_ = false; // a kill's clear is owed by the next level start's room
    int waves_begun_ = 0;
    int waves_held_ = 0;
    bool wave_failed_ = false;
    bool failed_ = false;
    std::vector<std::string> report_;
};

} // namespace localserver
