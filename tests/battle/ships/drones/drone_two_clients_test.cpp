// Two clients of one game, joined by the relay, see a partner's drones kill the same cells.
//
// Beta and delta both fly beside alpha, whose drones are a partner's on both clients: they fire only
// on the server's bursts, which reach both clients before the same step, so both fire the same shots
// at the same steps. The clients' drift phases are local draws (seeded apart here), which move a
// drone's guns a few units inside its lane and never into another.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/ship_rig.h"
#include "support/two_client_relay.h"

namespace {

using test::TwoClientRelay;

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
const std::vector<Timed> kBursts = {
    {5, "s_df,0,1,alpha"},
    {20, "s_df,1,3,alpha"},
    {60, "s_df,0,2,alpha"},
    {61, "s_dC,1,2,alpha"},
};

constexpr int kSteps = 160;
constexpr double kRows[] = {160, 250};

// Which of the six cells (lane by lane, the farther row first) still hold an enemy, and their hit
// points.
std::string field(rt::Context& c) {
    std::string out;
    const double lanes[] = {c.g->left_lane, c.g->center_lane, c.g->right_lane};
    for (const double x : lanes)
        for (const double y : kRows) {
            std::string cell = "-";
            c.world.for_each("test_enemy", [&](rt::Instance& i) {
                if (i.x == x && i.y == y)
                    cell = std::to_string(static_cast<int>(dynamic_cast<test::test_enemy&>(i)._hp));
            });
            out += cell + " ";
        }
    return out;
}

// Both fields after the game, beta's first.
std::vector<std::string> play(const std::vector<Timed>& bursts) {
    TwoClientRelay relay("beta", "delta");
    EXPECT_TRUE(relay.ok());
    if (!relay.ok()) return {};
    relay.c(TwoClientRelay::kHost).random.seed(3);
    relay.c(TwoClientRelay::kPartner).random.seed(977);
    for (const char* line : kStartLines)
        relay.push(line);
    relay.step();
    for (const auto side : {TwoClientRelay::kHost, TwoClientRelay::kPartner}) {
        rt::Context& c = relay.c(side);
        EXPECT_NE(spawnNetworkShip(c, "alpha", 0.0), nullptr);
        for (const double x : {c.g->left_lane, c.g->center_lane, c.g->right_lane})
            for (const double y : kRows)
                test::make_enemy(c, x, y, 300);
    }
    for (int s = 0; s < kSteps; ++s) {
        for (const Timed& t : bursts)
            if (t.step == s) relay.push(t.line);
        relay.step();
    }
    return {field(relay.c(TwoClientRelay::kHost)), field(relay.c(TwoClientRelay::kPartner))};
}

TEST(DroneTwoClients, APartnersDronesKillTheSameCellsOnBothClients) {
    const std::vector<std::string> fields = play(kBursts);
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_EQ(fields[0], fields[1]);
    // The Wasp's first burst kills the left lane's nearer enemy and leaves 100 to the farther one; the
    // Warden's ten shots clear the right lane; in the centre the Wasp's burst and the Warden's critical
    // one clear it.
    EXPECT_EQ(fields[0], "100 - - - - - ");
}

TEST(DroneTwoClients, APartnersDronesFireOnlyOnTheServersBursts) {
    const std::vector<std::string> fields = play({});
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_EQ(fields[0], "300 300 300 300 300 300 ");
    EXPECT_EQ(fields[1], fields[0]);
}

} // namespace
