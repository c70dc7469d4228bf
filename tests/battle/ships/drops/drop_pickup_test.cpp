// Catching drops, through the real dispatcher and the loopback server: what each drop credits and
// reports, that any ship credits the local player, that a ship flying in catches nothing, and that a
// parked drop reaches a ship of either rank.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/ships/drops/obj_drops.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "battle/ships/texts/obj_gold_number.h"
#include "battle/ships/texts/obj_pulsing_texts.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "platform/headless/headless_platform.h"
#include "support/frame_calls.h"
#include "support/loopback_server.h"
#include "support/net_test_client.h"
#include "support/ship_rig.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// These tests put a drop on or near a ship, step the world, and follow the catch through to the
// gold or stat, the text the server received, the sound and the text on screen. The catch happens
// in one step and its message leaves with the queue in the next, so most tests step twice before
// they read the wire. Messages end in the local player's class, beta, whichever ship made the
// catch. The ship is stepped before a drop is placed on it, or given twelve steps where its rank
// matters.
obj_ship_base* local_ship(ShipWireRig& r) {
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step();
    return ship;
}

// Looks the drop up by id, since a pointer to a caught drop must not be followed.
bool gone(ShipWireRig& r, rt::InstanceId id) {
    return r.c().world.find(id) == nullptr;
}

int plays(ShipWireRig& r, const char* sound) {
    return r.n.t().platform().audio.plays_of(r.c().assets.sound(sound));
}

TEST(DropPickup, ACoinAddsItsValueTimesTheGoldMultiplierReportsItAndShowsTheAmount) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.stat("g_x", "1.5");
    r.g().gold = 1000;
    obj_ship_base* ship = local_ship(r);
    ASSERT_NE(ship, nullptr);
    auto* coin = r.c().world.create<obj_gold_new>(ship->x, ship->y);
    coin->gold_val = 40;
    const rt::InstanceId id = coin->id();
    r.step();
    EXPECT_TRUE(gone(r, id));
    // 40 * 1.5 = 60 on top of the 1000 already held. The wire carries only the 60 gained, in
    // exponent form as 6e+1.
    EXPECT_EQ(r.g().gold, 1060);
    EXPECT_EQ(r.g().gold_string, getNumberString(1060));
    r.step(); // the queue goes out once a step
    EXPECT_EQ(r.texts(1), Texts{"i_g,6e+1,beta#"});
    EXPECT_EQ(plays(r, "snd_gold_pickup"), 1);
    const auto* number = r.c().world.first_as<obj_gold_number>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->gold_string, "60");
    // Zero marks the number as gold; stardust uses the same object with 1.
    EXPECT_EQ(number->prestige, 0);
    r.step(3);
    EXPECT_EQ(test::text_calls(r.n.t().platform().renderer.frame(), "60").size(), 2u) << "shadow and text";
}

TEST(DropPickup, OverTheTunnelTheCoinsGoldIsFormEncoded) {
    test::NetTestClient n;
    n.boot_quiet();
    n.server().queue_reply(test::HttpReply::ok("bhv_clientConnected#bhv_SetClass,beta#"));
    n.connect();
    n.run_until(n.c().step_number() + 91);
    // The class must have arrived before the catch, because it becomes the last field of the gold
    // message.
    ASSERT_TRUE(n.step_until([&] { return n.g().playerClassID == "beta"; }, 20));
    test::set_stat(n.t(), "g_x", "1.5");
    obj_ship_base* ship = spawnLocalShip(n.c());
    ASSERT_NE(ship, nullptr);
    n.c().world.create<obj_gold_new>(ship->x, ship->y)->gold_val = 40;
    // A plus sign in a form body would decode as a space, so the exponent's sign has to travel as
    // %2B.
    const auto caught = [&] {
        for (const auto& request : n.server().tunnel_requests())
            if (request.body.find("i_g,6e%2B1,beta#") != std::string::npos) return true;
        return false;
    };
    // Each pass queues one empty reply and waits for one more request, so the loop ends as soon as
    // the gold message shows up and gives up after six polls.
    for (int poll = 0; poll < 6 && !caught(); ++poll) {
        n.server().queue_reply(test::HttpReply::ok(""));
        const std::size_t before = n.server().tunnel_requests().size();
        ASSERT_TRUE(n.step_until([&] { return n.server().tunnel_requests().size() > before; }, 40));
    }
    EXPECT_TRUE(caught());
    EXPECT_EQ(n.g().gold, 60);
}

TEST(DropPickup, TheCoinsSoundPlaysAtTheGoldPitch) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.g().gold_pitch = 1.25;
    r.stat("g_x", "1");
    obj_ship_base* ship = local_ship(r);
    r.c().world.create<obj_gold_new>(ship->x, ship->y)->gold_val = 1;
    // Drops the calls recorded so far, so that only sounds from the catching step are searched.
    r.n.t().platform().audio.clear();
    r.step();
    const rt::SoundId sound = r.c().assets.sound("snd_gold_pickup");
    rt::Voice voice = 0;
    std::vector<double> pitches;
    for (const auto& call : r.n.t().platform().audio.calls()) {
        if (call.kind == platform::AudioCall::Kind::Play && call.sound == sound) voice = call.voice;
        // Counts a pitch only on the voice that the coin's Play call returned, so the pitch of
        // another sound cannot satisfy the test. The single expected entry also means it is set
        // exactly once, after the play.
        if (call.kind == platform::AudioCall::Kind::Pitch && voice != 0 && call.voice == voice)
            pitches.push_back(call.value);
    }
    EXPECT_NE(voice, 0);
    EXPECT_EQ(pitches, std::vector<double>{1.25});
}

TEST(DropPickup, EachPowerupAndStardustReportsItsStatsInOrderAndRaisesEachOnce) {
    struct Case {
        const char* type;
        Texts sent;
        std::vector<std::pair<const char*, double>> stats;
        const char* text; // the powerup text's name, or the gold number's amount
    };
    // A powerup raises its stat by one plus its multiplier: ap_x 1 gives 2, mp_x 0 still gives 1,
    // fp_x 2 gives 3. Stardust multiplies instead, 5 * 3 = 15. The obj_gold_drop raises all four
    // levels in a fixed order and, despite its name, gives no gold.
    const std::vector<Case> cases = {
        {"obj_gun_drop", {"sm_incStat,s_lvl,2,beta#"}, {{"s_lvl", 2}}, "Arms"},
        {"obj_missile_drop", {"sm_incStat,m_lvl,1,beta#"}, {{"m_lvl", 1}}, "Missile"},
        {"obj_drone_drop", {"sm_incStat,d_lvl,1,beta#"}, {{"d_lvl", 1}}, "Drone"},
        {"obj_fighter_drop", {"sm_incStat,f_lvl,3,beta#"}, {{"f_lvl", 3}}, "Fighter"},
        {"obj_gold_drop",
         {"sm_incStat,s_lvl,2,beta#", "sm_incStat,m_lvl,1,beta#", "sm_incStat,d_lvl,1,beta#",
          "sm_incStat,f_lvl,3,beta#"},
         {{"s_lvl", 2}, {"m_lvl", 1}, {"d_lvl", 1}, {"f_lvl", 3}},
         "All"},
        {"obj_prestige_drop", {"sm_incStat,c_pr,15,beta#"}, {{"c_pr", 15}}, "15"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        for (const auto& [key, value] :
             {std::pair{"ap_x", "1"}, {"mp_x", "0"}, {"dp_x", "0"}, {"fp_x", "2"}, {"pr_x", "3"}})
            r.stat(key, value);
        obj_ship_base* ship = local_ship(r);
        auto* drop = dynamic_cast<obj_loot_base*>(r.c().world.create(k.type, ship->x, ship->y));
        ASSERT_NE(drop, nullptr);
        // Set on every type, although only stardust uses it here; the gold check below would catch
        // a powerup that paid it out.
        drop->gold_val = 5;
        r.step(2); // caught, then the queue goes out
        EXPECT_EQ(r.texts(k.sent.size()), k.sent);
        // The stats start from nothing, so a raise applied both on the catch and on the report
        // would show as double the value.
        for (const auto& [key, value] : k.stats)
            EXPECT_EQ(getPlayerStat(r.c(), key, "self"), value) << key;
        EXPECT_EQ(r.g().gold, 0);
        EXPECT_EQ(plays(r, "snd_powerup_pickup"), 1);
        // Powerups leave a named text and stardust leaves a number, so whichever object exists
        // decides which fields are checked.
        if (const auto* text = r.c().world.first_as<obj_powerup_text>())
            EXPECT_EQ(text->_name, k.text);
        else if (const auto* number = r.c().world.first_as<obj_gold_number>()) {
            EXPECT_EQ(number->gold_string, k.text);
            EXPECT_EQ(number->prestige, 1);
        } else
            ADD_FAILURE() << "no text";
    }
}

TEST(DropPickup, APartnersShipCatchingADropCreditsTheLocalPlayer) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_NE(partner, nullptr);
    r.stat("g_x", "1");
    r.step(12); // at the rear rank
    r.c().world.create<obj_gold_new>(partner->x, partner->y)->gold_val = 7;
    r.step(2);
    EXPECT_EQ(r.g().gold, 7);
    // The message names beta, the local player, and not alpha, whose ship made the catch.
    EXPECT_EQ(r.texts(1), Texts{"i_g,7e+0,beta#"});
}

TEST(DropPickup, AShipFlyingInCatchesNothingUntilItHasLanded) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    obj_ship_base* ship = local_ship(r);
    r.c().world.call(ship->id(), ship_ops::kFlyIn);
    auto* gun = r.c().world.create<obj_gun_drop>(ship->x, ship->y);
    // A steady fall instead of the opening rise; the loop then puts the drop back on the ship
    // before every step, so only the fly-in can prevent the catch.
    gun->slow = 1;
    const rt::InstanceId id = gun->id();
    int steps = 0;
    // The bound of 200 keeps a fly-in that never ends from hanging the test, and the later check
    // that more than one step ran keeps the loop from passing without testing anything.
    while (ship->flyin_ticks > 0 && steps < 200) {
        ASSERT_FALSE(gone(r, id)) << steps;
        EXPECT_TRUE(r.texts().empty()) << steps;
        gun->y = ship->y; // held on the ship
        r.step();
        ++steps;
    }
    EXPECT_GT(steps, 1);
    EXPECT_TRUE(gone(r, id)) << "caught in the step the fly-in ends";
    r.step();
    EXPECT_EQ(r.texts(1), Texts{"sm_incStat,s_lvl,1,beta#"});
}

TEST(DropPickup, AParkedDropReachesALoneShipOfEitherRankInItsLane) {
    for (const bool rear : {false, true}) {
        SCOPED_TRACE(rear ? "rear rank" : "front rank");
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        r.stat("g_x", "1");
        obj_ship_base* ship = rear ? spawnNetworkShip(r.c(), "alpha", 0.0) : spawnLocalShip(r.c());
        r.step(12);
        // A parked drop rests at 720, so it has to reach 60 units up to the front rank and 40 down
        // to the rear one.
        ASSERT_EQ(ship->y, rear ? 760 : 660);
        // Made just below the park line, so that it parks at once instead of falling onto the ship.
        auto* coin = r.c().world.create<obj_gold_new>(ship->x, 711);
        coin->gold_val = 1;
        const rt::InstanceId id = coin->id();
        r.step(2);
        EXPECT_TRUE(gone(r, id));
        EXPECT_EQ(r.g().gold, 1);
    }
}

TEST(DropPickup, ADropBetweenTwoShipsOfItsLaneIsCreditedOnce) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.stat("g_x", "1");
    obj_ship_base* local = spawnLocalShip(r.c());
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    r.step(12);
    // Both ships must share the lane, or only one could reach the drop and the test would prove
    // nothing. A double credit would give 6 and a second message.
    ASSERT_EQ(local->x, partner->x);
    r.c().world.create<obj_gold_new>(local->x, 711)->gold_val = 3;
    r.step(2);
    EXPECT_EQ(r.g().gold, 3);
    EXPECT_EQ(r.texts(1), Texts{"i_g,3e+0,beta#"});
}

TEST(DropPickup, ACoinOrStardustOfNoNumberGivesNothing) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.stat("g_x", "1");
    r.stat("pr_x", "1");
    r.g().gold = 5;
    obj_ship_base* ship = local_ship(r);
    // One NaN added to the gold would make every later sum NaN too, so such a value counts as
    // zero. The drop is still caught and still reported, with a zero amount.
    r.c().world.create<obj_gold_new>(ship->x, ship->y)->gold_val = std::nan("");
    r.c().world.create<obj_prestige_drop>(ship->x, ship->y)->gold_val = INFINITY;
    r.step(2);
    EXPECT_EQ(r.g().gold, 5);
    EXPECT_EQ(getPlayerStat(r.c(), "c_pr", "self"), 0);
    EXPECT_EQ(r.texts(2), (Texts{"i_g,0e+0,beta#", "sm_incStat,c_pr,0,beta#"}));
}

TEST(DropPickup, APowerupTextShowsTheHeartForAGenerousCatcherAndForADroneDropOnlyWithAWingmate) {
    struct Case {
        const char* type;
        double generous;
        const char* wingmate_class;
        int heart;
    };
    // The heart follows the catching ship's generous_mode. The drone drop also needs a wingmate
    // class, so the same generous catcher gets 0 without one and 1 with alpha.
    for (const Case k :
         {Case{"obj_gun_drop", 1, "", 1}, Case{"obj_gun_drop", 0, "", 0}, Case{"obj_drone_drop", 1, "", 0},
          Case{"obj_drone_drop", 1, "alpha", 1}, Case{"obj_gold_drop", 1, "", 1}}) {
        SCOPED_TRACE(std::string(k.type) + " " + k.wingmate_class);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        obj_ship_base* ship = local_ship(r);
        ship->generous_mode = k.generous;
        r.g().wingmate_class = k.wingmate_class;
        r.c().world.create(k.type, ship->x, ship->y);
        r.step();
        const auto* text = r.c().world.first_as<obj_powerup_text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->_is_generous, k.heart);
    }
}

} // namespace
