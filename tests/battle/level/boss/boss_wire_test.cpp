// The boss fight on the wire, class "beta": module kills and their relays, the grind, a loss, the
// judgement of cannon shots, the prison and rescue, and the kill with its level clear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/ships/drops/obj_drops.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "support/boss_rig.h"

namespace {

using test::BossWireRig;
using Texts = std::vector<std::string>;

// The match is at the start of the text and the order is kept. Tests use it where other messages
// may be in the list, and an empty result means that no such message was sent.
Texts with_prefix(const Texts& all, const std::string& prefix) {
    Texts out;
    for (const std::string& t : all)
        if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

// Destroying the module by hand stands for a kill by this client. The report leaves with the next
// step's flush, so the step has to come before the texts are read. The module moves from the live
// list to the dead one, leaving 14 and 1.
TEST(BossWire, AModuleKillIsReportedByItsAddress) {
    BossWireRig r;
    ASSERT_TRUE(r.ready);
    r.c().world.destroy(test::modules_of(r.c())[4]);
    r.step();
    EXPECT_EQ(r.texts(1), Texts{"bhv_BMD,4,beta#"});
    EXPECT_EQ(test::boss_of(r.c())->live_modules.size(), 14u);
    EXPECT_EQ(test::boss_of(r.c())->dead_modules.size(), 1u);
}

// The echo carries this client's own class, not the sender's. The relay of an address whose module
// is already gone is dropped, which stops two clients from echoing each other for ever.
TEST(BossWire, APartnersKillDestroysTheModuleAndEchoesOnceWhileJunkDoesNothing) {
    BossWireRig r;
    ASSERT_TRUE(r.ready);
    r.server("bhv_BMD,7,alpha#");
    EXPECT_EQ(test::modules_of(r.c())[7], nullptr);
    EXPECT_EQ(r.texts(1), Texts{"bhv_BMD,7,beta#"});
    for (const char* again : {"bhv_BMD,7,alpha#", "bhv_BMD,x,alpha#", "bhv_BMD,-1,alpha#",
                              "bhv_BMD,15,alpha#", "bhv_BMD,alpha#"}) {
        // The sent texts aren't cleared between rounds, so an unchanged list with its single echo
        // proves that none of the bad relays was answered.
        r.server(again);
        EXPECT_EQ(r.texts(), Texts{"bhv_BMD,7,beta#"}) << again;
    }
    EXPECT_EQ(test::boss_of(r.c())->live_modules.size(), 14u);
}

// Entering the grind takes the wall away as a removal, not as kills. Partners are told by
// sm_GrindMode alone, unlike a loss, where every module is reported as well.
TEST(BossWire, TheGrindRemovesTheBossWithoutReportingAModule) {
    BossWireRig r;
    ASSERT_TRUE(r.ready);
    rt::Instance* bar = r.c().world.create("obj_menu_controller", 0, 0);
    ASSERT_NE(bar, nullptr);
    auto* caller = dynamic_cast<ui::CallerFields*>(test::boss_of(r.c()));
    // The boss acts as the caller of the menu action and carries the action's name, so the text
    // must be set before the call below.
    caller->set_extra_text("action", "enter_grind");
    r.c().world.call(bar->id(), rt::kActionOp, test::boss_of(r.c()));
    r.step();
    EXPECT_EQ(test::boss_of(r.c()), nullptr);
    EXPECT_EQ(r.c().world.count(obj_boss_module::kTypeName), 0);
    EXPECT_EQ(with_prefix(r.texts(), "bhv_BMD"), Texts{});
    EXPECT_EQ(with_prefix(r.texts(), "sm_GrindMode"), Texts{"sm_GrindMode,beta#"});
}

// There is no partner here, so losing the one ship loses the fight. The order matters: the
// destruction first, then the modules by rising address, then the reset, 17 texts in all.
TEST(BossWire, ALossSendsTheDestructionEveryModuleAndTheResetInOneFlush) {
    BossWireRig r;
    ASSERT_TRUE(r.ready);
    test::make_boss_shot(r.c(), r.ship->x, r.ship->y);
    r.step(2); // contacts come after the step's flush: the next one sends
    Texts want = {"sm_playerDestroyed,self,beta#"};
    for (int a = 0; a < kWallModules; ++a)
        want.push_back("bhv_BMD," + std::to_string(a) + ",beta#");
    want.push_back("sm_resetBoss,beta#");
    EXPECT_EQ(r.texts(want.size()), want);
    EXPECT_EQ(test::boss_of(r.c()), nullptr);
    EXPECT_EQ(r.c().world.count(obj_boss_module::kTypeName), 0);
    EXPECT_EQ(r.c().world.count(obj_dead_boss_module::kTypeName), 0) << "a removal leaves no wreck";
    EXPECT_EQ(r.ship->destroyed, 1);
}

// Each client judges its own ship and the automatic ships it flies, and reports them as "self" and
// "other". A partner's ship is left to the partner's client, so a hit on it sends nothing here. In
// every case the shot is still removed.
TEST(BossWire, OnlyTheShipsThisClientFliesAreJudged) {
    struct Case {
        const char* name;
        const char* partner; // "" the local ship; else the partner's class
        double automatic;
        double shields;
        bool grace;
        bool dead_boss;
        Texts sent;
        int destroyed;
    };
    const Case cases[] = {
        {"the local ship's last shield", "", 0, 1, false, false, {"sm_shieldImpact,self,beta#"}, 0},
        {"an automatic ship's shield", "delta", 1, 1, false, false, {"sm_shieldImpact,other,beta#"}, 0},
        {"an automatic ship without shields",
         "delta",
         1,
         0,
         false,
         false,
         {"sm_playerDestroyed,other,beta#"},
         1},
        {"a partner's ship", "alpha", 0, 0, false, false, {}, 0},
        {"the local ship in its grace", "", 0, 0, true, false, {}, 0},
        {"the local ship after the kill", "", 0, 0, false, true, {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BossWireRig r;
        ASSERT_TRUE(r.ready);
        obj_ship_base* target = r.ship;
        if (*k.partner) {
            target = spawnNetworkShip(r.c(), k.partner, k.automatic);
            ASSERT_NE(target, nullptr);
            target->x = r.g().left_lane;
            // The step lets the new ship's own messages go out and forget() drops them, so the
            // list checked below holds nothing but the verdict on the shot.
            r.step();
            r.forget();
        }
        target->current_shields = k.shields;
        target->indestructible = k.grace ? 1 : 0;
        if (k.dead_boss) test::boss_of(r.c())->dead = 1;
        rt::Instance* shot = test::make_boss_shot(r.c(), target->x, target->y);
        // The id is kept because the shot is gone after the steps and its pointer must not be used
        // then.
        const rt::InstanceId shot_id = shot->id();
        r.step(2);
        EXPECT_EQ(r.c().world.find(shot_id), nullptr) << "the shot is removed";
        EXPECT_EQ(r.texts(k.sent.size()), k.sent);
        EXPECT_EQ(target->destroyed, k.destroyed);
        // A shield is spent in just the cases that report a shield impact: 1 becomes 0. In all
        // others the value stays as it was set, which is 0 in this table.
        EXPECT_EQ(target->current_shields,
                  k.shields > 0 && k.sent.size() == 1 && k.destroyed == 0 ? 0 : k.shields);
        // Each lost ship launches one rescue pod, so the expected destroyed flag also serves as
        // the expected number of pods.
        EXPECT_EQ(r.c().world.count(obj_rescue_module::kTypeName), k.destroyed);
    }
}

// The partner keeps the fight alive after our ship is lost. Without it the loss would send the
// reset and remove the wall before the pod could dock.
TEST(BossWire, APodDocksAtThePrisonAndItsDeathBringsEveryShipBack) {
    BossWireRig r;
    ASSERT_TRUE(r.ready);
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_NE(partner, nullptr);
    test::make_boss_shot(r.c(), r.ship->x, r.ship->y);
    r.step(2);
    EXPECT_EQ(r.texts(1), Texts{"sm_playerDestroyed,self,beta#"});
    EXPECT_EQ(r.ship->destroyed, 1);
    // The pod disappears when it docks, so its count falling to zero is the sign of arrival. The
    // limit of 60 steps makes a pod that never arrives fail the test instead of hanging it.
    ASSERT_TRUE(r.w.n.step_until([&] { return r.c().world.count(obj_rescue_module::kTypeName) == 0; }, 60));
    EXPECT_EQ(test::module_frames(r.c())[kPrisonAddress], obj_boss_module::kPrisonFrame);
    r.forget();

    r.c().world.destroy(test::modules_of(r.c())[kPrisonAddress]);
    r.step();
    // The prison's own kill report comes first and the two returns follow it in the same order on
    // every run. The list was cleared after docking, so nothing from the loss is mixed in.
    EXPECT_EQ(r.texts(3), (Texts{"bhv_BMD,14,beta#", "sm_resPlayer,beta#", "sm_resPlayer,beta#"}));
    EXPECT_EQ(r.ship->destroyed, 0);
    EXPECT_TRUE(r.c().trace.contains("PRISON MODULE SELECTED"));
    EXPECT_TRUE(r.c().trace.contains("PRISON MODULE FAILED, respawning for it"));
    const auto* wreck = r.c().world.first_as<obj_dead_boss_module>();
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(static_cast<int>(wreck->image_index), 0) << "the prison's wreck";
}

TEST(BossWire, TheKillReleasesTheDropsAndClearsTheLevel150StepsLater) {
    BossWireRig r(1005); // module 14 is the loot, with stardust
    ASSERT_TRUE(r.ready);
    std::string all;
    // All fifteen kills arrive in one message from the partner, so the wall falls without a shot
    // from this client.
    for (int a = 0; a < kWallModules; ++a)
        all += "bhv_BMD," + std::to_string(a) + ",alpha#";
    r.server(all);
    obj_kd_boss* boss = test::boss_of(r.c());
    ASSERT_NE(boss, nullptr);
    // The boss may notice the empty wall in the same step or in the next one, so one more step is
    // allowed before dead is required.
    if (boss->dead == 0) r.step();
    ASSERT_EQ(boss->dead, 1);
    EXPECT_EQ(r.g().just_killed_boss, 1);
    const auto* stardust = r.c().world.first_as<obj_prestige_drop>();
    ASSERT_NE(stardust, nullptr);
    EXPECT_EQ(stardust->gold_val, std::ceil(scr_getPrestigeAward(0) / 6.0));
    EXPECT_EQ(stardust->slow, 1);
    EXPECT_EQ(r.c().world.count("obj_white_fade"), 1);
    r.forget();
    // 149 steps and then one more make the 150. Checking both sides of the limit catches a level
    // clear that is early as well as one that is late.
    r.step(149);
    EXPECT_EQ(with_prefix(r.texts(), "sm_LC"), Texts{});
    EXPECT_NE(test::boss_of(r.c()), nullptr);
    r.step();
    EXPECT_EQ(with_prefix(r.texts(1), "sm_LC"), Texts{"sm_LC,19,beta#"});
    EXPECT_EQ(test::boss_of(r.c()), nullptr);
    EXPECT_EQ(r.c().world.count(obj_dead_boss_module::kTypeName), 0);

    r.forget();
    // The order to start level 20 comes from the server. Other texts may follow in these steps, so
    // just the first one is pinned.
    r.server("bhv_startNewLevel,20#");
    r.step(3);
    const Texts next = r.texts(1);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "sm_LC,20,beta#") << "the level clear owed after the kill comes first";
}

// This runs the whole path: a cannon fires on its own timer, the shot falls down the ship's lane,
// and the autopilot moves the ship to the centre. The move is announced once with ap_sp.
TEST(BossWire, TheAutopilotDodgesARealCannonShot) {
    BossWireRig r;
    ASSERT_TRUE(r.ready);
    r.w.stat("a_f", "3");
    r.ship->x = r.g().left_lane; // under cannon slot 0, module 1
    ASSERT_TRUE(r.w.n.step_until([&] { return r.c().world.count(obj_boss_shot_new::kTypeName) > 0; }, 100));
    const auto* shot = r.c().world.first_as<obj_boss_shot_new>();
    EXPECT_EQ(shot->x, r.g().left_lane);
    // Waiting until no shot is left gives the shot time to pass the ship, so a dodge that came too
    // late would show up as a loss.
    ASSERT_TRUE(r.w.n.step_until([&] { return r.c().world.count(obj_boss_shot_new::kTypeName) == 0; }, 200));
    r.step();
    const Texts sent = r.texts();
    EXPECT_EQ(with_prefix(sent, "ap_sp"), Texts{"ap_sp,2,beta#"});
    EXPECT_EQ(with_prefix(sent, "sm_playerDestroyed"), Texts{});
    EXPECT_EQ(r.ship->destroyed, 0);
    EXPECT_EQ(r.ship->x, r.g().center_lane);
}

} // namespace
