/*
 * Sets up a two-ship fight without playing up to it, and counts pixels in the frames drawn from
 * it. The globals are written directly, the stats go through the script dispatcher, and the ships
 * are spawned last so that they find their stats in place.
 */
#include "support/fight_screens.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/starfield.h"

namespace test {

namespace {

constexpr StatLine kPartnerStats[] = {{"shp_cl", "0"}, {"sh_sk", "9"}, {"sh_lvl", "2"}, {"userName", "Vega"}};
constexpr int kShieldSteps = 6;

void send_stats(rt::Context& c, std::span<const StatLine> stats, const std::string& owner) {
    for (const auto& [key, value] : stats)
        run_line(c, {"bhv_sps", key, value, owner});
}

} // namespace

void run_line(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}

FightShips start_fight_scene(SdlTestClient& s, double view_height, int level,
                             std::span<const StatLine> own_stats) {
    park_under_the_stars(s, view_height);
    rt::Context& c = s.c();
    Globals& g = *c.g;
    g.playerClassID = "beta";
    g.start_received = 1;
    g.level = level;
    run_line(c, {"bhv_sbs", "e_hp", "1000000"});
    send_stats(c, own_stats, "setup");
    // The partner's stats are filed under "alpha", the same owner name its ship is spawned with
    // below.
    send_stats(c, kPartnerStats, "alpha");
    FightShips ships{spawnLocalShip(c), spawnNetworkShip(c, "alpha", 0.0)};
    // Both ships would otherwise share a lane; the partner glides aside during the steps below.
    if (ships.partner) c.world.call(ships.partner->id(), ship_ops::kLaneRight);
    for (int i = 0; i < kShieldSteps; ++i)
        c.step();
    return ships;
}

// The corners are cut to whole pixels and both ends count: left 10 to right 12 on a single row
// tests three pixels. Each pixel is split as red in bits 16 to 23, green in 8 to 15 and blue in 0
// to 7.
int count_pixels(const platform::Image& frame, double left, double top, double right, double bottom,
                 const std::function<bool(int, int, int)>& keep) {
    int n = 0;
    for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
            const std::uint32_t p = frame.at(x, y);
            n += keep(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                      static_cast<int>(p & 0xFF))
                     ? 1
                     : 0;
        }
    return n;
}

} // namespace test
