// The prestige road through the real dispatcher and the loopback server, class "beta": the chooser, the
// picks that stay local, the confirmed prestige's messages in one flush and in order, what it clears and
// tears down, and the cases of confirming and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/flow/obj_checkpoint_transition.h"
#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/prestige/obj_upgrade_menu.h"
#include "support/prestige_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::PrestigeRig;
using Texts = std::vector<std::string>;

// Counted by type name in the world: a confirmed prestige leaves one instance, a plain close
// leaves none.
constexpr const char* kFlyOff = "obj_prestige_begin";

// Node 0, node 1, node 6, then the prestige message last. The letter after the first comma is the
// currency, p for stardust and g for gems, joined straight to the card: "ppst_00" is p plus
// "pst_00". Node 6 is picked twice but stands here once.
const Texts kRoadPicks = {"sm_prpt,ppst_00,beta#", "sm_prpt,gpst_01,beta#", "sm_prpt,ppst_06,beta#",
                          "sm_cNPUg,normal,beta#"};

// Nodes 0 (stardust), 1 (gems) and 6 (stardust) picked, 6 un-picked and picked again.
void pick_the_road(PrestigeRig& k) {
    k.pick(0, "ok");
    k.pick(1, "ok_prem");
    k.pick(6, "ok");
    // Taking the pick back must also take its price out of the working total, so that picking
    // again charges node 6 once.
    k.pick(6, "cancel");
    k.pick(6, "ok");
}

TEST(PrestigeRoad, TheChooserAsksForTheOwnedListOnceAndThePicksStayLocalUntilTheConfirmation) {
    PrestigeRig k;
    k.mark();
    ASSERT_NE(k.open_prestige(), nullptr);
    EXPECT_EQ(k.sent_since_mark(), Texts{"sm_ui,c,beta#"});
    k.mark();
    pick_the_road(k);
    // Five dialog buttons were pressed since the mark, and none of them may reach the server.
    EXPECT_EQ(k.sent_since_mark(), Texts{});
    // Stardust holds nodes 0 and 6, gems hold node 1. The two currencies are totalled apart.
    EXPECT_EQ(k.prestige()->working_prestige, 6);
    EXPECT_EQ(k.prestige()->working_premium, 5);
    k.confirm();
    // Compares the whole log, not just the part since the mark, so a second request for the owned
    // list at any point would fail here.
    EXPECT_EQ(k.texts(),
              (Texts{"sm_ui,c,beta#", kRoadPicks[0], kRoadPicks[1], kRoadPicks[2], kRoadPicks[3]}));
}

TEST(PrestigeRoad, TheConfirmationClearsTheFieldSilentlyTearsDownTheDisplayAndFliesOffToTheCarrier) {
    // Ordinary enemies and a boss are different object types, so the clearing is tried on a field
    // of each kind.
    for (const bool boss : {false, true}) {
        PrestigeRig k;
        // Gold and wingmate class start out set, since the later checks for 0 and "" would
        // otherwise pass even if nothing were cleared.
        k.g().gold = 1234;
        k.g().wingmate_class = "alpha";
        if (boss) {
            k.send("bhv_spawn_boss,1000");
            k.r.step(15);
        } else {
            for (int i = 0; i < 3; ++i)
                test::make_enemy(k.c(), 100 + 150 * i, 200);
        }
        ASSERT_NE(k.open_prestige(), nullptr);
        pick_the_road(k);
        k.mark();
        k.confirm();
        // Exact equality also covers the silence: an enemy or boss that reported its removal would
        // add a message to these four.
        EXPECT_EQ(k.sent_since_mark(), kRoadPicks) << boss;
        EXPECT_FALSE(k.c().world.any("obj_enemy_base")) << boss;
        EXPECT_FALSE(k.c().world.any("obj_kd_boss")) << boss;
        EXPECT_FALSE(k.c().world.any(obj_kd_button::kTypeName)) << boss;
        EXPECT_FALSE(k.c().world.any("obj_display_base")) << boss;
        EXPECT_FALSE(k.c().world.any("obj_alert_display")) << boss;
        EXPECT_FALSE(k.c().world.any(obj_modal_dialog::kTypeName)) << boss;
        // The teardown has a limit: the menu controller must outlive the displays, buttons and
        // dialogs around it.
        EXPECT_TRUE(k.c().world.any("obj_menu_controller")) << boss;
        EXPECT_EQ(k.c().world.count(kFlyOff), 1) << boss;
        EXPECT_EQ(k.g().gold, 0) << boss;
        EXPECT_EQ(k.g().wingmate_class, "") << boss;
        EXPECT_EQ(k.g().prestige_menu_status.at(0), 0) << boss;
        // Through the fly-off nothing goes out, and 101 steps after it was made the game is in the carrier.
        const int prestiges = k.g().prestige_count;
        k.mark();
        k.r.step(101);
        EXPECT_EQ(k.sent_since_mark(), Texts{}) << boss;
        EXPECT_EQ(k.c().room_name(), "lvl_carrier") << boss;
        EXPECT_EQ(k.g().prestige_count, prestiges + 1) << boss;
        EXPECT_EQ(k.g().in_transition, 1) << boss;
        EXPECT_EQ(k.g().enemy_level, -1) << boss;
        // Checked a second time because the room has changed since: arriving in the carrier must
        // not bring the old gold or wingmate back.
        EXPECT_EQ(k.g().gold, 0) << boss;
        EXPECT_EQ(k.g().wingmate_class, "") << boss;
    }
}

TEST(PrestigeRoad, ConfirmingAndClosingCases) {
    struct Case {
        std::string name;
        double p_l;
        std::string button; // on the confirmation; "" closes instead
        Texts sent;
    };
    // Confirming with no picks still sends the prestige message, alone. The button chooses its
    // last word, "normal" for ok and "zero" for zero_prestige. Closing sends nothing.
    const Case cases[] = {
        {"nothing picked", 0, "ok", {"sm_cNPUg,normal,beta#"}},
        {"to one", 1, "zero_prestige", {"sm_cNPUg,zero,beta#"}},
        {"closed", 1, "close", {}},
    };
    for (const Case& e : cases) {
        PrestigeRig k;
        // The cast makes the stat text "1"; std::to_string on the double itself would give
        // "1.000000".
        k.r.stat("p_l", std::to_string(static_cast<int>(e.p_l)));
        k.open_prestige();
        k.mark();
        k.confirm(e.button);
        EXPECT_EQ(k.sent_since_mark(), e.sent) << e.name;
        // The fly-off is tied to the message: an expected empty list means 0 instances, any other
        // list exactly 1.
        EXPECT_EQ(k.c().world.count(kFlyOff), e.sent.empty() ? 0 : 1) << e.name;
    }
}

TEST(PrestigeRoad, PrestigeToOneIsOfferedOnlyAboveLevelZero) {
    // Both sides of the boundary: level 0 must lack the button and level 1 must have it.
    for (const int level : {0, 1}) {
        PrestigeRig k;
        k.r.stat("p_l", std::to_string(level));
        k.open_prestige();
        ASSERT_TRUE(k.press("confirm_prestige"));
        k.r.step();
        EXPECT_EQ(k.has_button("zero_prestige"), level > 0) << level;
    }
}

TEST(PrestigeRoad, BothConfirmationButtonsWithinTheDeliveryDelaySendOneSet) {
    PrestigeRig k;
    k.r.stat("p_l", "2");
    k.open_prestige();
    k.pick(0, "ok");
    ASSERT_TRUE(k.press("confirm_prestige"));
    k.r.step();
    k.mark();
    // Both pressed before either delivers.
    for (const std::string action : {"ok", "zero_prestige"}) {
        // Each button is found and pressed directly, with no step run in between, so both
        // deliveries are pending at the same time. The first one pressed, ok, decides which
        // message goes out.
        obj_kd_button* b = nullptr;
        k.c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
            if (auto* kb = dynamic_cast<obj_kd_button*>(&i); kb && kb->action == action) b = kb;
        });
        ASSERT_NE(b, nullptr) << action;
        b->press(k.c());
    }
    // Runs past the delay of both buttons, so a second set of messages would already be in the
    // log.
    k.r.step(obj_kd_button::kDeliverSteps + 2);
    EXPECT_EQ(k.sent_since_mark(), (Texts{"sm_prpt,ppst_00,beta#", "sm_cNPUg,normal,beta#"}));
}

TEST(PrestigeRoad, EveryRoadOutDropsThePicksAndTheReopenedScreenShowsZeroTotals) {
    const std::string roads[] = {"back", "close button", "backspace", "another screen", "boss wave"};
    for (const std::string& road : roads) {
        PrestigeRig k;
        k.open_prestige();
        k.pick(0, "ok");
        k.pick(1, "ok_prem");
        // Marked after the picks, so whatever is logged from here on was caused by leaving the
        // screen.
        k.mark();
        if (road == "back") {
            ASSERT_TRUE(k.press("close"));
        } else if (road == "close button") {
            k.tap_node(2); // a dialog stays open under the close button
            k.r.step();
            auto* s = k.prestige();
            ASSERT_NE(s, nullptr);
            // Found through the id the screen keeps, so the press goes to the screen's own button
            // and not to one in the open dialog.
            auto* close = k.c().world.find_as<obj_kd_button>(s->close_button);
            ASSERT_NE(close, nullptr);
            close->press(k.c());
            k.r.step(obj_kd_button::kDeliverSteps + 1);
        } else if (road == "backspace") {
            k.c().input_queue.key_down(rt::key::backspace);
            k.r.step(2);
        } else if (road == "another screen") {
            // Creating another menu is enough: the prestige screen has to give way within one
            // step, with no button pressed.
            k.c().world.create<obj_upgrade_menu>(0, 448);
            k.r.step();
        } else {
            k.send("bhv_spawn_boss,1000");
            k.r.step(2);
        }
        EXPECT_EQ(k.prestige(), nullptr) << road;
        EXPECT_FALSE(k.c().world.any(obj_modal_dialog::kTypeName)) << road;
        // Status 2 marks a pick, so 0 on both nodes shows that the stardust pick and the gem pick
        // were each undone.
        EXPECT_EQ(k.g().prestige_menu_status.at(0), 0) << road;
        EXPECT_EQ(k.g().prestige_menu_status.at(1), 0) << road;
        const Texts sent = k.sent_since_mark();
        // Only pick messages are barred, as some roads may send others. Searching from position 0
        // matches the prefix at the very start of the text.
        for (const std::string& s : sent)
            EXPECT_EQ(s.rfind("sm_prpt", 0), std::string::npos) << road << ": " << s;
        EXPECT_TRUE(k.c().world.any("obj_powerup_display") || road == "another screen") << road;
        if (road == "boss wave") continue;
        // Clears any menu the road left behind, such as the upgrade menu of "another screen",
        // before the chooser is opened again.
        k.c().world.destroy_all("obj_menu");
        k.open_prestige();
        ASSERT_NE(k.prestige(), nullptr) << road;
        EXPECT_EQ(k.prestige()->working_prestige, 0) << road;
        EXPECT_EQ(k.prestige()->working_premium, 0) << road;
    }
}

TEST(PrestigeRoad, AnOwnedListArrivingWhileOpenKeepsThePicks) {
    PrestigeRig k;
    k.open_prestige();
    k.pick(0, "ok");
    k.send("bhv_opInvNew,c,x");
    k.r.step(2);
    // 2 is picked, 1 would be owned: the arriving list must not reset the local mark. The
    // confirmation below then shows that the pick is still sent as well.
    EXPECT_EQ(k.g().prestige_menu_status.at(0), 2);
    k.mark();
    k.confirm();
    EXPECT_EQ(k.sent_since_mark(), (Texts{"sm_prpt,ppst_00,beta#", "sm_cNPUg,normal,beta#"}));
}

TEST(PrestigeRoad, OverACheckpointClosingKeepsLaunchWithoutTheBarAndTheConfirmationSendsNoReadyMessage) {
    PrestigeRig k;
    k.send("bhv_mStart,0,0,0");
    k.wait(160); // the fly-out, the footer and the buttons

    ASSERT_TRUE(k.c().world.any(obj_checkpoint_transition::kTypeName));
    ASSERT_TRUE(k.has_button("go"));
    auto* bar = k.c().world.first_as<obj_menu_bar>();
    ASSERT_NE(bar, nullptr);
    k.open_prestige();
    ASSERT_TRUE(k.press("close"));
    EXPECT_TRUE(k.has_button("go"));
    // The bar object found before the screen opened is still there, but it must offer no button in
    // place 0 while the checkpoint runs.
    EXPECT_EQ(bar->button(k.c(), 0), nullptr);
    EXPECT_FALSE(k.c().world.any("obj_powerup_display"));
    ASSERT_NE(k.open_prestige(), nullptr);
    k.mark();
    k.confirm();
    // Counted before the long wait, because the fly-off ends in a room change well within it.
    EXPECT_EQ(k.c().world.count(kFlyOff), 1);
    k.wait(1000); // past the automatic launch's wait at this level
    // The wait gives an automatic launch time to fire, so one lone message shows that the
    // confirmation also stopped the ready message.
    EXPECT_EQ(k.sent_since_mark(), Texts{"sm_cNPUg,normal,beta#"});
    EXPECT_FALSE(k.c().world.any(obj_checkpoint_transition::kTypeName));
}

} // namespace
