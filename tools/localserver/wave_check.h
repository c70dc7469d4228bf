// The local game server's check of the level loop: what the client reports of each wave it was sent.
//
// The check watches both directions. From what the server sends it keeps, in order, the level starts
// ("bhv_startGame,<level>") and the waves ("bhv_sEW,<level>,<seed>,<mode>"). The client begins a wave
// when it runs the wave command, and says so: the command's first message is its gold report "sm_tH...".
// So every client message after the k-th "sm_tH" and before the next belongs to the k-th wave sent, even
// when it crossed the next wave command on the wire (the last kill's "b_EC" follows its "sm_LC").
//
// The level bookkeeping and the formation come from the game's own wave rules, so the check agrees with
// the client on every level, "TIMEOUT" wave and pattern. Each wave must hold:
// - every "b_EC,<column>,<row>,<class>" names a plain enemy cell of the wave's pattern (above level 0 a
//   powerup enemy's kill is never shared; at level 0 any enemy cell), at most once; a wave that builds no
//   formation (a repeated level, a boss level) shares none;
// - exactly one "sm_LC": "sm_LC,<the wave's level>" or the watchdog's "sm_LC,TIMEOUT". A wave still
//   running when the client hangs up may have none yet.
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
        bool wave = false; // bhv_sEW; else bhv_startGame
        std::string first; // the wave's first field, or the start level
        std::string seed, mode;
    };
    struct Wave {
        int number = 0; // from 1
        long long level = 0;
        std::string seed;
        bool formation = false;
        std::array<FormationCell, kGridCells> cells{};
        std::array<bool, kGridCells> shared{};
        int clears = 0;
    };

    void begin_wave();
    void finish_wave(bool hung_up);
    void check_kill(std::string_view column, std::string_view row);
    void check_clear(std::string_view what);
    void fail(const std::string& what);
    [[nodiscard]] std::string name() const;

    std::deque<Sent> sent_;
    long long level_ = 0;
    long long enemy_level_ = -1;
    bool in_wave_ = false;
    Wave wave_;
    int waves_begun_ = 0;
    int waves_held_ = 0;
    bool wave_failed_ = false;
    bool failed_ = false;
    std::vector<std::string> report_;
};

} // namespace localserver
