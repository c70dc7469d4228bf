// Two clients of one game, fed the same commands, see a partner's drones kill the same cells.
//
// The partner's drones fire only on the server's bursts, so both clients fire the same shots at the
// same steps; their drift phases are local draws (seeded apart here), which move a drone's guns a few
// units inside its lane and never into another.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/ship_rig.h"

namespace {

// Alpha flies a Wasp (5 shots) in slot 0 and a Warden (10 shots) in slot 1; each shot deals 100, a
// critical one 200.
const char* const kStartLines[] = {
    "bhv_sps,shp_cl,0,alpha",  "bhv_sps,shot,1,alpha",  "bhv_sps,a_f,0,alpha",
    "bhv_sps,c_ch,0,alpha",    "bhv_sps,d_cmp,0,alpha", "bhv_sps,d_type0,4,alpha",
    "bhv_sps,d_type1,7,alpha", "bhv_sps,dd_x,1,alpha",  "bhv_sps,c_mp,2,alpha",
};

struct Timed {
    int step;
    const char* line;
};
constexpr Timed kBursts[] = {
    {5, "s_df,0,1,alpha"},
    {20, "s_df,1,3,alpha"},
    {60, "s_df,0,2,alpha"},
    {61, "s_dC,1,2,alpha"},
};

constexpr int kSteps = 160;
constexpr double kRows[] = {160, 250};

// Which of the six cells (lane by lane, the farther row first) still hold an enemy, and their hit
// points.
std::string field(test::ShipRig& r) {
    std::string out;
    const double lanes[] = {r.g().left_lane, r.g().center_lane, r.g().right_lane};
    for (const double x : lanes)
        for (const double y : kRows) {
            std::string cell = "-";
            r.c().world.for_each("test_enemy", [&](rt::Instance& i) {
                if (i.x == x && i.y == y)
                    cell = std::to_string(static_cast<int>(dynamic_cast<test::test_enemy&>(i)._hp));
            });
            out += cell + " ";
        }
    return out;
}

std::string play(std::uint64_t seed) {
    test::ShipRig r;
    r.c().random.seed(seed);
    r.g().playerClassID = "beta";
    for (const char* line : kStartLines)
        EXPECT_TRUE(r.t.command(line)) << line;
    EXPECT_NE(spawnNetworkShip(r.c(), "alpha", 0.0), nullptr);
    for (const double x : {r.g().left_lane, r.g().center_lane, r.g().right_lane})
        for (const double y : kRows)
            test::make_enemy(r.c(), x, y, 300);
    for (int s = 0; s < kSteps; ++s) {
        for (const Timed& t : kBursts)
            if (t.step == s) {
                EXPECT_TRUE(r.t.command(t.line)) << t.line;
            }
        r.step();
    }
    return field(r);
}

TEST(DroneTwoClients, APartnersDronesKillTheSameCellsOnBothClients) {
    const std::string first = play(3);
    const std::string second = play(977);
    EXPECT_EQ(first, second);
    // The Wasp's first burst kills the left lane's nearer enemy and leaves 100 to the farther one; the
    // Warden's ten shots clear the right lane; in the centre the Wasp's burst and the Warden's critical
    // one clear it.
    EXPECT_EQ(first, "100 - - - - - ");
}

} // namespace
