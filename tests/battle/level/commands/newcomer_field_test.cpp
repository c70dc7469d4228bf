// A player who joins mid-wave builds the wave from the same seed as the host, but the host has killed
// some of it already. The host sends its enemy field, the relay carries it to the newcomer, and the
// newcomer's field then matches the host's cell by cell.
#include <gtest/gtest.h>

#include <string>

#include "core/net/net_senders.h"
#include "core/state/enemy_fields.h"
#include "core/state/globals.h"
#include "runtime/instance.h"
#include "support/two_client_relay.h"

namespace {

using test::TwoClientRelay;
constexpr auto kHost = TwoClientRelay::kHost;
constexpr auto kNewcomer = TwoClientRelay::kPartner;

// The wave both build: level 5, seed 105, pattern 5 ("xspxxspoxoorxox", eleven enemies).
constexpr const char* kWave = "bhv_sEW,5,105,1";

// The formation by cell, column by column: "o" for a live enemy, "x" for none.
std::string field(rt::Context& c) {
    std::string out;
    for (const rt::InstanceId id : c.g->enemy_array) {
        const rt::Instance* i = c.world.find(id);
        const auto* f = i && i->alive() ? dynamic_cast<const EnemyFields*>(i) : nullptr;
        out += f && f->column > -1 ? "o" : "x";
    }
    return out;
}

// The host plays the wave until the formation stands and kills two of its enemies (the left lane's top
// one and the right lane's middle one); only then does the newcomer come and build the same wave whole.
void host_ahead_of_newcomer(TwoClientRelay& relay) {
    for (const auto s : {kHost, kNewcomer})
        relay.g(s).level = 4;
    relay.push(kHost, kWave);
    relay.step(60);
    for (const int cell : {0, 12}) {
        rt::Instance* enemy =
            relay.c(kHost).world.find(relay.g(kHost).enemy_array[static_cast<std::size_t>(cell)]);
        ASSERT_NE(enemy, nullptr);
        relay.c(kHost).world.destroy(enemy);
    }
    relay.step();
    relay.push(kNewcomer, kWave);
    relay.step();
}

bool carried(const TwoClientRelay& relay, const std::string& line) {
    for (const std::string& l : relay.carried_to(kNewcomer))
        if (l == line) return true;
    return false;
}

TEST(NewcomerField, TheHostsFieldCarriedByTheRelayLeavesBothFieldsAlike) {
    TwoClientRelay relay("alpha", "beta");
    ASSERT_TRUE(relay.ok());
    host_ahead_of_newcomer(relay);
    const std::string host = field(relay.c(kHost));
    ASSERT_EQ(host.size(), 15U);
    ASSERT_NE(field(relay.c(kNewcomer)), host);
    // What the host's client sends for a newcomer, class and all.
    gNetworkInput(relay.c(kHost), "bhv_clearEnemies," + host);
    relay.step(2);
    EXPECT_TRUE(carried(relay, "bhv_clearEnemies," + host + ",alpha#"));
    EXPECT_EQ(field(relay.c(kNewcomer)), host);
    EXPECT_EQ(field(relay.c(kHost)), host);
}

// Needs the host's answer to a player joining (bhv_PlayerStatus), which sends the field itself.
TEST(NewcomerField, TheHostsClearEnemiesAppliedByANewcomerThatBuiltTheSameSeedLeavesBothFieldsAlike) {
    TwoClientRelay relay("alpha", "beta");
    ASSERT_TRUE(relay.ok());
    host_ahead_of_newcomer(relay);
    const std::string host = field(relay.c(kHost));
    ASSERT_NE(field(relay.c(kNewcomer)), host);
    relay.push(kHost, "bhv_PlayerStatus,joined,beta,0");
    relay.step(2);
    EXPECT_TRUE(carried(relay, "bhv_clearEnemies," + host + ",alpha#"));
    EXPECT_EQ(field(relay.c(kNewcomer)), host);
    EXPECT_EQ(field(relay.c(kHost)), host);
}

} // namespace
