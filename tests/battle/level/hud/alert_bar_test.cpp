// The alert bar through the real dispatcher and the loopback server: adding and removing every kind,
// the server's own alerts, the layout of the row and the column, the fighter alert's lifetime, the
// rotation, and the taps that run the bar's own actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/hud/obj_alert.h"
#include "core/state/globals.h"
#include "support/alert_rig.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::AlertRig;
using Kinds = std::vector<int>;
using Texts = std::vector<std::string>;

// Addresses the bar by its type name, so a test needs no pointer to it and skips the server for
// operations that are not commands.
void call(AlertRig& k, int op) {
    k.c().world.call(obj_alert_display::kTypeName, op);
}

TEST(AlertBar, EachOperationAddsItsKindOnceAndItsPartnerRemovesIt) {
    struct Case {
        int add_op, remove_op, type; // remove_op -1: operation 14 with the type
        const char* script;
    };
    const Case cases[] = {
        {0, -1, 1, "scr_prestigeStart"}, {1, 2, 2, "scr_joinAuto"},      {3, 4, 3, "scr_rateAuto"},
        {5, -1, 4, "scr_characterMenu"}, {6, -1, 5, "scr_watchAd"},      {7, -1, 10, "scr_startGrind"},
        {8, -1, 11, "scr_returnToBoss"}, {9, -1, 12, "scr_starterPack"}, {10, 11, 7, "scr_joinFighter"},
        {12, 13, 8, "scr_joinDiscord"},  {15, -1, 9, "scr_getMore"},
    };
    // One rig serves all the cases, so each case has to leave the bar empty or the next one's
    // exact list would fail.
    AlertRig k;
    for (const Case& e : cases) {
        call(k, e.add_op);
        // The second call is the duplicate: the list must still hold the kind once.
        call(k, e.add_op);
        EXPECT_EQ(k.kinds(), Kinds{e.type}) << e.script;
        ASSERT_NE(k.alert(e.type), nullptr) << e.script;
        EXPECT_EQ(k.alert(e.type)->script, e.script);
        if (e.remove_op >= 0) {
            call(k, e.remove_op);
        } else {
            // The general removal takes its kind from this field, so it has to be set before the
            // call. For the grind case, operation 7 adds kind 10, and 10 is stored here before
            // operation 14 runs.
            k.bar()->remove_type = e.type;
            call(k, kRemoveAlertOp);
        }
        EXPECT_EQ(k.kinds(), Kinds{}) << e.script;
        call(k, e.remove_op >= 0 ? e.remove_op : kRemoveAlertOp); // an absent kind: nothing happens
    }
}

TEST(AlertBar, TheServersAlertNeedsAKnownActionAndKeepsOneOfItsKind) {
    struct Case {
        const char* line;
        Kinds kinds;
        const char* icon;
    };
    // The last field picks the icon, and 0 gives the ace. A number out of range, text, a fraction
    // and a negative number all fall back to the default icon; 0.5 isn't cut down to 0, which
    // would show the ace.
    const Case cases[] = {
        {"scr_addAlert,6,scr_buyAcePack,0", {6}, "spr_alert_ace"},
        {"scr_addAlert,6,scr_buyAcePack,77", {6}, "spr_alert_default"},
        {"scr_addAlert,6,scr_buyAcePack,junk", {6}, "spr_alert_default"},
        {"scr_addAlert,6,scr_buyAcePack,0.5", {6}, "spr_alert_default"},
        {"scr_addAlert,6,scr_buyAcePack,-1", {6}, "spr_alert_default"},
        {"scr_addAlert,6,bhv_startGame,0", {}, ""}, // a server command is no alert action
        {"scr_addAlert,6,scr_nothing,0", {}, ""},   // nor is a name nobody knows
    };
    for (const Case& e : cases) {
        AlertRig k;
        k.send(e.line);
        // Sent twice to cover both outcomes: a known action must not add a second alert, and an
        // unknown one must be refused again.
        k.send(e.line);
        EXPECT_EQ(k.kinds(), e.kinds) << e.line;
        // The kind is stored before the action is judged, so it reads 6 even after a refusal.
        EXPECT_EQ(k.bar()->add_type, 6) << e.line;
        int refusals = 0;
        for (const std::string& line : k.c().trace.lines())
            refusals += line.find("alert with unknown action") != std::string::npos ? 1 : 0;
        // Two sends of an unknown action leave two trace lines. The repeat of a known action is
        // dropped silently, so it leaves none.
        EXPECT_EQ(refusals, e.kinds.empty() ? 2 : 0) << "one line a refused command: " << e.line;
        if (!e.kinds.empty()) {
            EXPECT_EQ(k.alert(6)->icon, k.c().assets.sprite(e.icon)) << e.line;
        }
    }
}

TEST(AlertBar, FiveAlertsFillTheRowAndThenTheLeftColumn) {
    struct Case {
        int width;
        std::vector<std::pair<double, double>> squares;
    };
    // Neighbouring squares are 58 apart, across (142, 200, 258) and down (128, 186). At 430 three
    // alerts go in the row and two in the column, at 522 four and one, and at 696 the row takes
    // all five.
    const Case cases[] = {
        {430, {{142, 820}, {200, 820}, {258, 820}, {0, 128}, {0, 186}}},
        {522, {{142, 820}, {200, 820}, {258, 820}, {316, 820}, {0, 128}}},
        {696, {{142, 820}, {200, 820}, {258, 820}, {316, 820}, {374, 820}}},
    };
    for (const Case& e : cases) {
        AlertRig k(e.width);
        for (int op : {0, 1, 3, 5, 12})
            call(k, op);
        // The squares are worked out in the draw pass, so the positions mean nothing until a step
        // has run.
        k.r.step();
        std::vector<std::pair<double, double>> got;
        for (const obj_alert* a : k.bar()->alerts(k.c()))
            got.emplace_back(a->tap_x, a->tap_y);
        EXPECT_EQ(got, e.squares) << e.width;
        // The row gets the view less 280: 150, 242 and 416 for the three widths.
        EXPECT_EQ(k.bar()->width, e.width - 280);
    }
}

TEST(AlertBar, TheFighterAlertGoesAtTheFirstCheckThatFindsItsTwoLevelsPast) {
    AlertRig k;
    k.g().level = 100;
    // The alert remembers the level it was added at, here 100, and its lifetime is measured from
    // that.
    k.send("bhv_sFJB,3,4,0,Ann");
    ASSERT_NE(k.alert(7), nullptr);
    EXPECT_EQ(k.alert(7)->sub_icon, 2);
    k.g().level = 102;
    k.r.step(obj_alert::kLifetimeSteps);
    EXPECT_NE(k.alert(7), nullptr) << "two levels on it stays";
    // The limit itself still counts as alive: 102 is 100 + 2 and stays, 103 is past it and goes.
    // Changing the level removes nothing by itself; the alert has to reach its next check, hence
    // the full interval of steps.
    k.g().level = 103;
    k.r.step(obj_alert::kLifetimeSteps);
    EXPECT_EQ(k.alert(7), nullptr);
}

TEST(AlertBar, MoreAlertsThanTheRowHoldsRotateTheLastToTheFront) {
    AlertRig k(430); // width 150: three alerts need 174
    for (int op : {0, 1, 3})
        call(k, op);
    k.r.step(obj_alert_display::kRotateSteps + 1); // armed between two steps
    // Operations 0, 1 and 3 add kinds 1, 2 and 3. The first turn brings 3 to the front and the
    // second brings 2, giving {2, 3, 1}.
    EXPECT_EQ(k.kinds(), (Kinds{3, 1, 2}));
    k.r.step(obj_alert_display::kRotateSteps);
    EXPECT_EQ(k.kinds(), (Kinds{2, 3, 1}));
    k.send("Ka"); // the server speaks, so the connection stays
    call(k, kRemoveJoinAlertOp);
    // Removing kind 2 leaves {3, 1}. The turn that was already due makes it {1, 3}, and then the
    // rotation ends; a second turn within these two intervals would have put 3 in front again.
    k.r.step(2 * obj_alert_display::kRotateSteps);
    EXPECT_EQ(k.kinds(), (Kinds{1, 3})) << "two fit: the rotation stopped";
}

TEST(AlertBar, ATapRunsTheActionOnlyOnceTheGameStartedAndNoScreenIsOpen) {
    struct Case {
        const char* name;
        int started;
        const char* over; // what is open over the level
        bool runs;
    };
    // Being started is not enough: a menu screen over the level blocks the tap, while a modal
    // dialog does not.
    const Case cases[] = {
        {"before the start", 0, "", false},
        {"under a menu screen", 1, "obj_store_menu", false},
        {"under a dialog", 1, "obj_modal_dialog", true},
        {"over the level", 1, "", true},
    };
    for (const Case& e : cases) {
        AlertRig k;
        k.g().level = 42;
        call(k, kAddReturnAlertOp);
        // The alert gets its square here, before anything opens over it, so each case has a place
        // to tap.
        k.r.step();
        k.g().start_received = e.started;
        if (*e.over) k.c().world.create(e.over, 0, 576);
        k.tap_alert(*k.alert(11));
        if (e.runs) {
            // The return is announced before the level change, and the level sent is the current
            // one, 42.
            EXPECT_EQ(k.texts(2), (Texts{"sm_BossReturn,beta#", "sm_LC,42,beta#"})) << e.name;
            EXPECT_EQ(k.alert(11), nullptr) << e.name;
        } else {
            // Running the action removes the alert, so an alert that is still there shows that the
            // tap did nothing.
            EXPECT_NE(k.alert(11), nullptr) << e.name;
        }
    }
}

TEST(AlertBar, OnlyWhatTheLastPassDrewCanBeTapped) {
    struct Case {
        const char* name;
        bool hidden, story;
    };
    const Case cases[] = {{"hidden", true, false}, {"under the story player", false, true}};
    for (const Case& e : cases) {
        AlertRig k;
        call(k, kAddReturnAlertOp);
        k.r.step();
        // Read while the alert is still drawn, because the tap must land where it used to be.
        // Adding 29, half of the 58 spacing, aims at the middle of the square.
        const double wx = k.alert(11)->tap_x, wy = k.alert(11)->tap_y;
        if (e.hidden) k.bar()->visible = false;
        if (e.story) k.c().world.create("obj_story_player", 200, 700);
        // Taps are judged by what the last pass drew, so the change needs a pass of its own before
        // it can block one.
        k.r.step();
        k.tap(wx + 29, wy + 29);
        EXPECT_NE(k.alert(11), nullptr) << e.name;
    }
}

TEST(AlertBar, ATapOnTheEdgeTwoSquaresShareRunsOnlyTheRightOne) {
    AlertRig k;
    call(k, kAddReturnAlertOp);
    call(k, kAddGrindAlertOp);
    k.r.step();
    // The return alert was added first and takes the square from 142 to 200; the grind alert
    // starts at 200. A tap at exactly 200 must count for the square that begins there, not the one
    // that ends there, or both actions would run.
    const double edge = k.alert(10)->tap_x; // the return alert's square ends here
    k.tap(edge, 840);
    EXPECT_NE(k.alert(11), nullptr) << "the return alert did not run";
    ASSERT_NE(k.dialog(), nullptr);
    EXPECT_EQ(k.dialog()->title_string, "Grind Mode");
}

TEST(AlertBar, TheGrindDialogsOkEntersGrindModeAndItsCloseLeavesTheAlert) {
    for (const std::string press : {"ok", "close"}) {
        AlertRig k;
        k.c().world.create("obj_menu_controller", 0, 0);
        call(k, kAddGrindAlertOp);
        k.r.step();
        k.tap_alert(*k.alert(10));
        obj_modal_dialog* d = k.dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->body_string, "In grind mode, you can keep killing enemies on the same level to harvest "
                                  "gold. Powerups do not drop during Grind Mode.");
        // The dialog leaves 32 of the 522 wide view free.
        EXPECT_EQ(d->width, 522 - 32);
        EXPECT_EQ(d->height, 556);
        k.press_dialog(press);
        EXPECT_EQ(k.dialog(), nullptr) << press;
        // Both buttons close the dialog, but ok alone sends the command and takes the alert away;
        // after close nothing has been sent and the alert can be tapped again.
        if (press == "ok") {
            EXPECT_EQ(k.texts(1), Texts{"sm_GrindMode,beta#"});
            EXPECT_EQ(k.alert(10), nullptr);
        } else {
            EXPECT_EQ(k.texts(), Texts{});
            EXPECT_NE(k.alert(10), nullptr);
        }
    }
}

TEST(AlertBar, ItsSetUpAddsTheCharacterAlertFromTheMissilesStartOrAfterAPrestige) {
    struct Case {
        int level, prestige_count;
        Kinds kinds;
    };
    const Case cases[] = {{9, 0, {}}, {10, 0, {4}}, {1, 1, {4}}};
    for (const Case& e : cases) {
        AlertRig k;
        // The rig's bar was set up before this case's values existed. The set-up looks at the
        // level and the prestige count once, so the bar is replaced after both are in place.
        k.c().world.destroy(k.bar());
        k.g().level = e.level;
        k.g().prestige_count = e.prestige_count;
        k.c().world.create<obj_alert_display>(140, 818);
        EXPECT_EQ(k.kinds(), e.kinds) << e.level << " " << e.prestige_count;
    }
}

TEST(AlertBar, TheLevelsCallersReachTheBar) {
    struct Case {
        std::vector<std::string> lines;
        Kinds kinds;
    };
    // The first six cases are pairs that differ in one value: shld_lv 0 brings kind 12 and 1
    // brings none, level 35 brings kind 1 and 5 brings none, G brings kind 11 and 7 brings none.
    // The last sends 80 and then 81 and still expects kind 1 once.
    const Case cases[] = {
        {{"bhv_sps,shld_lv,0,setup", "bhv_sps,u_p,2,setup", "bhv_setDisplayName,Zed,0"}, {12}},
        {{"bhv_sps,shld_lv,1,setup", "bhv_sps,u_p,2,setup", "bhv_setDisplayName,Zed,0"}, {}},
        {{"bhv_getMapFromLevel,35"}, {1}},
        {{"bhv_getMapFromLevel,5"}, {}},
        {{"bhv_sEW,G,5,0"}, {11}},
        {{"bhv_sEW,7,5,0"}, {}},
        {{"bhv_sEW,80,5,0", "bhv_sEW,81,5,0"}, {1}},
    };
    for (const Case& e : cases) {
        AlertRig k;
        // Sent one by one in order, so bhv_setDisplayName arrives when both stats are already set.
        for (const std::string& line : e.lines)
            k.send(line);
        EXPECT_EQ(k.kinds(), e.kinds) << e.lines.back();
    }
}

TEST(AlertBar, TheBossOverCommandTakesThePrestigeAndCharacterAlertsOnly) {
    AlertRig k;
    // These add kinds 1, 4 and 8. The chat alert, kind 8, is there to show that the command
    // doesn't simply empty the bar.
    for (int op : {kAddPrestigeAlertOp, kAddCharacterAlertOp, kAddChatAlertOp})
        call(k, op);
    k.send("bhv_mStart,0,0,0");
    EXPECT_EQ(k.kinds(), Kinds{8});
}

TEST(AlertBar, TheBarsDestructionTakesItsAlertsAndItsFrame) {
    AlertRig k;
    call(k, kAddJoinAlertOp);
    call(k, kAddChatAlertOp);
    // Alerts are instances of their own in the world, so they would outlive the bar if its
    // destruction did not take them along.
    EXPECT_EQ(k.c().world.count(obj_alert::kTypeName), 2);
    k.c().world.destroy(k.bar());
    k.r.step();
    EXPECT_EQ(k.c().world.count(obj_alert::kTypeName), 0);
}

TEST(AlertBar, ABarRemovedByARoomChangeLeavesItsFrameToTheNextBarToFree) {
    AlertRig k;
    // Kept by id, because the bar that holds it is gone after the room change.
    const rt::SpriteId first = k.bar()->button_sprite;
    ASSERT_NE(k.c().assets.sprite_info(first), nullptr);
    k.c().goto_room("no_internet"); // the room starts again: its instances go without their destroy handlers
    k.r.step();
    ASSERT_EQ(k.bar(), nullptr);
    k.c().world.create<obj_alert_display>(140, 818);
    EXPECT_EQ(k.c().assets.sprite_info(first), nullptr);
    // The freeing must hit the old frame alone: the new bar's own frame has to exist afterwards.
    EXPECT_NE(k.c().assets.sprite_info(k.bar()->button_sprite), nullptr);
}

} // namespace

namespace {

// Looks for one kind among others, for tests where the rest of the list doesn't matter. An empty
// list gives false.
bool holds(const Kinds& kinds, int kind) {
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}

} // namespace

TEST(AlertBar, ABossFightBringsTheGrindAlertTakesTheReturnAlertAndEndsWithTheGrindAlert) {
    AlertRig k;
    // Present before the boss appears, so that its removal can be seen at all.
    call(k, kAddReturnAlertOp);
    ASSERT_TRUE(holds(k.kinds(), kReturnAlertKind));
    k.send("bhv_spawn_boss,1000");
    k.r.step(2);
    ASSERT_GT(k.c().world.count("obj_kd_boss"), 0u);
    EXPECT_TRUE(holds(k.kinds(), kGrindAlertKind));
    EXPECT_FALSE(holds(k.kinds(), kReturnAlertKind));
    // The bosses are destroyed outright, so the grind alert ends without the fight having been
    // won; one step is enough for it to go.
    k.c().world.destroy_all("obj_kd_boss");
    k.r.step(1);
    EXPECT_FALSE(holds(k.kinds(), kGrindAlertKind));
}
