// The play tap and the level's debug keys, watched on the wire: the loopback server records the raw tap
// bytes and the lane moves, and a probe ship stands in for the local ship and notes its fire orders.
#include <gtest/gtest.h>

#include "battle/ships/input/obj_swipe_ship_controller.h"
#include "battle/ships/input/snap_to_closest_lane.h"
#include "core/net/obj_network_controller.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/net_test_client.h"
#include "support/pointer.h"
#include "support/probe_ship.h"
#include "ui/obj_gui_basis.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::NetTestClient;
using test::ProbeShip;

constexpr double kPressX = 100;
constexpr double kPlayY = 400;

// A level of a "beta" player on the desktop socket (or, without the greeting, one that falls back to
// the tunnel): the game started, a probe as the local ship, and the tap controller.
struct Level {
    explicit Level(bool greet = true) {
        n.boot_quiet();
        test::add_probe_ship(n.c());
        if (greet) n.server().set_greeting("bhv_SetClass,beta#");
        n.connect();
        if (greet) {
            EXPECT_TRUE(n.step_until([&] { return n.g().playerClassID == "beta"; }, 25));
        }
        n.g().start_received = 1;
        ship = test::make_local_probe(n.c());
        controller = n.c().world.create<obj_swipe_ship_controller>(0, 0);
    }
    void down(double y) { test::pointer_edge(n.c(), rt::PointerEdge::Down, kPressX, y); }
    void up() { test::pointer_edge(n.c(), rt::PointerEdge::Up, kPressX, kPlayY); }
    // A press taken in one step and released in the next.
    void tap(double y = kPlayY) {
        down(y);
        n.step();
        up();
        n.step();
    }
    void key(int code) {
        n.c().input_queue.key_down(code);
        n.step();
    }
    void critical_chance(double c_ch) { n.g().ourPlayerStats_ds.set_number("c_ch", c_ch); }
    // The tap bytes on the socket, once `count` of them have arrived and the line has settled.
    std::vector<int> taps(std::size_t count) {
        auto read = [&] {
            std::vector<int> bytes;
            for (const auto& m : n.server().messages())
                if (m.is_tap()) bytes.push_back(m.tap);
            return bytes;
        };
        EXPECT_TRUE(n.wait([&] { return read().size() >= count; }));
        n.settle();
        return read();
    }
    std::vector<std::string> moves() {
        n.settle();
        std::vector<std::string> out;
        for (const auto& t : n.server().texts())
            if (t.rfind("mv,", 0) == 0) out.push_back(t);
        return out;
    }

    NetTestClient n;
    ProbeShip* ship = nullptr;
    obj_swipe_ship_controller* controller = nullptr;
};

TEST(TapController, APressFiresOnlyInsideThePlayBandWithOneRawByteForItsCriticalLevel) {
    struct Case {
        double y;
        double c_ch;
        int fires;
    };
    // A firing press comes last, so a byte sent by mistake would already stand before it on the line.
    const Case cases[] = {{63, 100, 0}, {64, 0, 1}, {801, 100, 0}, {800, 250, 1}};
    Level l;
    ASSERT_EQ(l.n.g().view_height, 928);
    for (const Case& k : cases) {
        l.critical_chance(k.c_ch);
        const std::size_t before = l.ship->fired.size();
        l.tap(k.y);
        EXPECT_EQ(l.ship->fired.size() - before, static_cast<std::size_t>(k.fires)) << k.y;
    }
    ASSERT_EQ(l.ship->fired.size(), 2u);
    EXPECT_EQ(l.ship->fired[0], 0);
    EXPECT_GE(l.ship->fired[1], 2); // 250 %: two certain criticals, maybe a third
    EXPECT_EQ(l.taps(2), (std::vector<int>{0, 1}));
}

TEST(TapController, APressHeldSixtyStepsFiresOnceAndTwoQuickPressesFireTwice) {
    Level l;
    l.down(kPlayY);
    l.n.steps(60);
    EXPECT_EQ(l.ship->fired.size(), 1u);
    l.up();
    l.n.step();
    l.tap();
    l.tap();
    EXPECT_EQ(l.ship->fired.size(), 3u);
    EXPECT_EQ(l.taps(3).size(), 3u);
}

TEST(TapController, APressBegunUnderAScreenOrDialogFiresNothingAfterItClosesAndTheNextPressFires) {
    for (const char* cover : {obj_gui_basis::kTypeName, obj_modal_dialog::kTypeName}) {
        SCOPED_TRACE(cover);
        Level l;
        rt::Instance* screen = l.n.c().world.create(cover, 0, 0);
        l.down(kPlayY);
        l.n.step();
        l.n.c().world.destroy(screen);
        l.n.steps(5); // still held, the screen gone
        EXPECT_TRUE(l.ship->fired.empty());
        l.up();
        l.n.step();
        l.tap();
        EXPECT_EQ(l.ship->fired.size(), 1u);
        EXPECT_EQ(l.taps(1).size(), 1u);
    }
}

TEST(TapController, APressHeldBeforeTheGameStartsFiresInTheStepItStarts) {
    Level l;
    l.n.g().start_received = 0;
    l.down(kPlayY);
    l.n.steps(10);
    EXPECT_TRUE(l.ship->fired.empty());
    l.n.g().start_received = 1;
    const long long start = l.n.c().step_number();
    l.n.step();
    EXPECT_EQ(l.ship->fired_at, (std::vector<long long>{start}));
    EXPECT_EQ(l.taps(1), (std::vector<int>{0}));
}

TEST(TapController, InTunnelModeNoByteLeavesButTheShipFires) {
    Level l(false);
    ASSERT_TRUE(l.n.step_until([&] { return l.n.controller()->network_mode == 1; }, 200));
    l.tap();
    EXPECT_EQ(l.ship->fired.size(), 1u);
    l.n.settle();
    EXPECT_EQ(l.n.server().stream(), "");
}

TEST(TapController, OnPhonesTheTapCallCarriesTheCriticalLevelAsANumber) {
    for (const char* platform : {"android", "ios"}) {
        SCOPED_TRACE(platform);
        test::TestClient t(std::string("platform=") + platform);
        t.write_consent();
        t.start();
        t.run_until(7);
        t.c().goto_room("no_internet");
        t.run_steps(1);
        t.c().world.create<obj_network_controller>(0, 0);
        test::add_probe_ship(t.c());
        ProbeShip* ship = test::make_local_probe(t.c());
        t.g().start_received = 1;
        t.g().ourPlayerStats_ds.set_number("c_ch", 200);
        t.c().world.create<obj_swipe_ship_controller>(0, 0);
        test::pointer_edge(t.c(), rt::PointerEdge::Down, kPressX, kPlayY);
        t.run_steps(1);
        const auto& calls =
            std::string(platform) == "ios" ? t.platform().ios_net.calls : t.platform().android_net.calls;
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "tap:2");
        EXPECT_EQ(ship->fired, (std::vector<double>{2}));
    }
}

TEST(TapController, APressFiresTheLocalShipsSecondFormOnceMore) {
    Level l;
    ProbeShip* eform = l.n.c().world.create<ProbeShip>(0, 0);
    l.ship->my_eform = eform->id();
    l.tap();
    EXPECT_EQ(l.ship->fired.size(), 1u);
    EXPECT_EQ(eform->fired.size(), 1u);
    EXPECT_EQ(l.taps(1).size(), 1u); // one tap for the two
}

TEST(TapController, TheBeamFrameFlipsEveryThreeStepsFromTheControllersThirdStep) {
    Level l;
    const long long made = l.n.c().step_number(); // the controller was made before this step
    std::vector<long long> flips;
    int frame = l.n.g().beam_frame;
    ASSERT_EQ(frame, 0);
    for (int k = 0; k < 12; ++k) {
        const long long now = l.n.c().step_number();
        l.n.step();
        if (l.n.g().beam_frame != frame) flips.push_back(now - made);
        frame = l.n.g().beam_frame;
    }
    EXPECT_EQ(flips, (std::vector<long long>{3, 6, 9}));
}

TEST(DebugKeys, SpaceSendsATapEveryThreeStepsWithAStickyCriticalAndOneMoreAfterItIsSwitchedOff) {
    Level l;
    l.n.g().start_received = 0; // the debug shots ignore the start
    l.critical_chance(101);     // every draw is below 101
    l.key(rt::key::space);
    l.n.step();           // the first shot
    l.critical_chance(0); // the critical stays once set
    l.n.steps(7);
    l.key(rt::key::space);
    l.n.steps(10);
    const std::vector<long long>& at = l.ship->fired_at;
    ASSERT_GE(at.size(), 3u);
    for (std::size_t k = 1; k < at.size(); ++k)
        EXPECT_EQ(at[k] - at[k - 1], 3) << k;
    const std::size_t shots = at.size();
    EXPECT_EQ(l.taps(shots), std::vector<int>(shots, 1));
    l.n.steps(10);
    EXPECT_EQ(l.ship->fired.size(), shots); // the last one came after the switch
}

TEST(DebugKeys, TheArrowsSendTheMoveOfTheLaneTableOnlyAtRest) {
    struct Case {
        int lane; // 1 left, 2 centre, 3 right
        int key;
        const char* sent; // "" for nothing
        int op;
    };
    const Case cases[] = {
        {2, rt::key::left, "mv,1,beta#", ship_ops::kLaneLeft},
        {3, rt::key::left, "mv,2,beta#", ship_ops::kLaneLeft},
        {1, rt::key::left, "", ship_ops::kLaneLeft}, // only banks
        {2, rt::key::right, "mv,3,beta#", ship_ops::kLaneRight},
        {1, rt::key::right, "mv,2,beta#", ship_ops::kLaneRight},
        {3, rt::key::right, "", ship_ops::kLaneRight},
    };
    Level l;
    std::vector<std::string> expected;
    for (const Case& k : cases) {
        const double xs[] = {l.ship->left_lane, l.ship->ship_center, l.ship->right_lane};
        l.ship->x = xs[k.lane - 1];
        l.ship->ops.clear();
        l.key(k.key);
        EXPECT_EQ(l.ship->ops, (std::vector<int>{k.op})) << k.lane << " " << k.key;
        if (*k.sent) expected.push_back(k.sent);
    }
    // A gliding ship takes no step and reports nothing.
    l.ship->x = l.ship->ship_center;
    l.ship->distance_remaining = 16;
    l.ship->ops.clear();
    l.key(rt::key::left);
    l.key(rt::key::right);
    EXPECT_TRUE(l.ship->ops.empty());
    EXPECT_TRUE(l.n.wait([&] { return l.moves().size() >= expected.size(); }));
    EXPECT_EQ(l.moves(), expected);
}

TEST(DebugKeys, QDestroysEveryEnemyAndXShowsSkinZeroInTheCarrierRoom) {
    Level l;
    for (const char* enemy : {"obj_enemy_base", "obj_new_enemy", "obj_boss_module"})
        l.n.c().world.create(enemy, 0, 0);
    l.key('Q');
    EXPECT_FALSE(l.n.c().world.any("obj_enemy_base"));
    l.key('X');
    EXPECT_EQ(l.n.g().prestige_ship_sprite, scr_getShipSkinSprite(l.n.c(), 0));
    EXPECT_NE(l.n.g().prestige_ship_sprite, rt::kNone);
    EXPECT_EQ(l.n.c().room_name(), "lvl_carrier");
}

TEST(SnapToClosestLane, TakesTheStrictlyNearestLaneAndLeavesATieAlone) {
    test::TestClient t;
    t.write_consent();
    t.start();
    t.run_until(7);
    const Globals& g = t.g();
    const double mid_left = (g.left_lane + g.center_lane) / 2;
    const double mid_right = (g.center_lane + g.right_lane) / 2;
    struct Case {
        double x, after;
    };
    const Case cases[] = {
        {g.left_lane - 300, g.left_lane}, {mid_left - 1, g.left_lane}, {mid_left, mid_left},
        {mid_left + 1, g.center_lane},    {mid_right, mid_right},      {g.right_lane + 1, g.right_lane}};
    rt::Instance* thing = t.c().world.create("obj_enemy_base", 0, 0);
    for (const Case& k : cases) {
        thing->x = k.x;
        scr_snapToClosestLane(t.c(), *thing);
        EXPECT_EQ(thing->x, k.after) << k.x;
    }
}

} // namespace
