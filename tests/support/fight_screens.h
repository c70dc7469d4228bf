// Helpers for the boss fights' screenshot scenes on the software renderer: our ship and a partner's at a
// level under the starfield, their stats sent as the server sends them, and pixel counts of a frame.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "support/sdl_test_client.h"

class obj_ship_base;

namespace test {

struct StatLine {
    const char* key;
    const char* value;
};

// Runs a server line (its fields) as the dispatcher does; the name must be known.
void run_line(rt::Context& c, const std::vector<std::string>& fields);

struct FightShips {
    obj_ship_base* own = nullptr;
    obj_ship_base* partner = nullptr;
};

// Parks the client under the stars at `view_height` as "beta" with the game started at `level`, enemies
// too tough for a stray shot, our stats and the partner's ("alpha", Vega, class 0) sent; our ship on the
// centre lane, the partner's gliding to the right lane, and six steps run, so the shields' first check
// fills them outside the fight.
[[nodiscard]] FightShips start_fight_scene(SdlTestClient& s, double view_height, int level,
                                           std::span<const StatLine> own_stats);

// How many pixels of a box pass a test of their red, green and blue.
[[nodiscard]] int count_pixels(const platform::Image& frame, double left, double top, double right,
                               double bottom, const std::function<bool(int, int, int)>& keep);

} // namespace test
