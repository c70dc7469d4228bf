// The level start: the server's two level-start commands and the scene every level room builds.
//
// `bhv_startGame` (a new game) and `bhv_startNewLevel` (the next level after the checkpoint screen) take a
// level, move the level on and change to the room of that level's band; the change takes effect after
// the step, so the commands after them in the same batch still run in the old room. Every level room runs
// `setupGameRoom` after it has started its music: the lanes, the HUD pieces, the input controller, the
// local ship, a returning wingmate, the bottom menu bar and a fade-in; then it reports a level clear
// still owed after a boss kill, asks the server for the inventories and the hangar, and shows the unlock
// box of missiles, drones or fighters when the level has reached them.
#pragma once

#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"

// Server commands: level. A level that is not a number starts nothing.
void bhv_startGame(rt::Context& c, const rt::ScriptArgs& a);
void bhv_startNewLevel(rt::Context& c, const rt::ScriptArgs& a);

// The in-level scene of a level room, run by each level room when it starts (and only there).
void setupGameRoom(rt::Context& c);

// Where a ship saved at `saved_x` comes back: the lane it was saved on when it is exactly one of the
// three, else the centre lane (never saved, or saved in the middle of a glide).
[[nodiscard]] double restored_lane_x(double saved_x, double left, double centre, double right);

// The unlock step of entering a level: the new unlock progress `u_p` and the box to show (-1 none,
// 0 missiles, 1 drones, 2 fighters). Level 50 and on skip to 3 quietly; then, below 4, at most one rule:
// 60 and on fighters (4), 30 and on drones (2, from below 2), 10 and on missiles (1, from below 1).
struct UnlockStep {
    double u_p = 0;
    int box = -1;
};
[[nodiscard]] UnlockStep unlock_step(double level, double u_p);

// The three unlock boxes' titles, by box number.
[[nodiscard]] std::string_view unlock_title(int box);
