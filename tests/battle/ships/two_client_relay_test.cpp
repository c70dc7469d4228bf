// The relay between two clients: what the server passes on of one client's messages, and a partner's
// lane move played on the other client through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "runtime/instance.h"
#include "support/two_client_relay.h"

namespace {

using test::ClientMessage;
using test::TwoClientRelay;

// Each case gives one message and its sender to the relay rule alone, without running any client.
// Moves 1, 2 and 3 become l, c and r, followed by the sender's slot: alpha 0, beta 1, delta 2. A
// tap becomes one number, the slot plus three times the tap's value, so tap 1 from delta is 2 + 3
// = 5. Gamma has no slot, so its moves and taps give nothing.
TEST(TwoClientRelay, ThePeerCommandsGoAcrossAsTheyCameAndMovesAndTapsAsTheSendersSlot) {
    struct Case {
        ClientMessage message;
        const char* sender;
        const char* passed; // "" for nothing
    };
    const Case cases[] = {
        {ClientMessage::make_text("b_EC,1,2,alpha#"), "alpha", "b_EC,1,2,alpha#"},
        {ClientMessage::make_text("bhv_BMD,7,beta#"), "beta", "bhv_BMD,7,beta#"},
        {ClientMessage::make_text("bhv_clearEnemies,xxooxxxxxxxxxxx,alpha#"), "alpha",
         "bhv_clearEnemies,xxooxxxxxxxxxxx,alpha#"},
        {ClientMessage::make_text("mve,3,delta#"), "delta", "mve,3,delta#"},
        {ClientMessage::make_text("s_dC,1,2,beta#"), "beta", "s_dC,1,2,beta#"},
        {ClientMessage::make_text("bhv_afC,2,alpha#"), "alpha", "bhv_afC,2,alpha#"},
        {ClientMessage::make_text("mv,1,alpha#"), "alpha", "l,0#"},
        {ClientMessage::make_text("mv,2,beta#"), "beta", "c,1#"},
        {ClientMessage::make_text("mv,3,delta#"), "delta", "r,2#"},
        {ClientMessage::make_tap(0), "beta", "1#"},
        {ClientMessage::make_tap(1), "delta", "5#"},
        // The server's own business, and moves it cannot place.
        {ClientMessage::make_text("sm_LC,5,alpha#"), "alpha", ""},
        {ClientMessage::make_text("ka,alpha#"), "alpha", ""},
        {ClientMessage::make_text("mv,4,alpha#"), "alpha", ""},
        {ClientMessage::make_text("mv,alpha#"), "alpha", ""},
        {ClientMessage::make_text("mv,1,gamma#"), "gamma", ""},
        {ClientMessage::make_tap(1), "gamma", ""},
        {ClientMessage::make_text("#"), "alpha", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(test::relayed_line(k.message, k.sender), k.passed) << k.message << " from " << k.sender;
}

TEST(TwoClientRelay, WhatEachClientFlushesInAStepIsPassedToTheOther) {
    TwoClientRelay relay("alpha", "beta");
    ASSERT_TRUE(relay.ok());
    // The text is given without a sender; the name and the closing "#" are there by the time the
    // line is passed on.
    gNetworkInput(relay.c(TwoClientRelay::kHost), "b_EC,1,2");
    // This one is for the server, so it must be missing from what the partner gets.
    gNetworkInput(relay.c(TwoClientRelay::kHost), "sm_LC,5");
    gTapNetworkInput(relay.c(TwoClientRelay::kHost), 1);
    gNetworkInput(relay.c(TwoClientRelay::kPartner), "s_df,0,3");
    relay.step();
    // The tap comes first although it was entered last. It is alpha's tap 1, so slot 0 + 3 gives
    // "3#".
    EXPECT_EQ(relay.carried_to(TwoClientRelay::kPartner),
              (std::vector<std::string>{"3#", "b_EC,1,2,alpha#"}));
    // The host gets only the partner's line: nothing it sent itself comes back.
    EXPECT_EQ(relay.carried_to(TwoClientRelay::kHost), (std::vector<std::string>{"s_df,0,3,beta#"}));
}

TEST(TwoClientRelay, AHostsLaneMoveMovesItsShipOnThePartnersClient) {
    TwoClientRelay relay("alpha", "beta");
    ASSERT_TRUE(relay.ok());
    // The partner's client is given alpha's shp_cl stat, and a step to take it in, before alpha's
    // ship is made there.
    relay.push(TwoClientRelay::kPartner, "bhv_sps,shp_cl,0,alpha");
    relay.step();
    rt::Context& partner = relay.c(TwoClientRelay::kPartner);
    const obj_ship_base* copy = spawnNetworkShip(partner, "alpha", 0.0);
    ASSERT_NE(copy, nullptr);
    // The id is kept and looked up again after the steps, so a ship that had gone would show as
    // null and not as a stale pointer.
    const rt::InstanceId id = copy->id();
    // The ship has to start in the centre, or standing in the left lane at the end would prove no
    // move.
    ASSERT_EQ(partner.world.find(id)->x, relay.g(TwoClientRelay::kPartner).center_lane);
    gMoveNetworkInput(relay.c(TwoClientRelay::kHost), 1);
    // Thirty steps leave time for the move to cross the relay and for the ship to reach its new
    // lane.
    relay.step(30);
    // The move crosses once, not once a step, and the stat pushed by hand is not in the list.
    EXPECT_EQ(relay.carried_to(TwoClientRelay::kPartner), (std::vector<std::string>{"l,0#"}));
    ASSERT_NE(partner.world.find(id), nullptr);
    EXPECT_EQ(partner.world.find(id)->x, relay.g(TwoClientRelay::kPartner).left_lane);
}

} // namespace
