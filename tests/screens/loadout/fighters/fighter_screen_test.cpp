// The FIGHTER screen on the wire: its opening requests, summoning and sending away a fighter (also in a
// boss fight), installs, harvests and the requests for run-out harvests, through the loopback server
// with pointer presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/fighters/hangar_clock.h"
#include "screens/loadout/fighters/loot_flight.h"
#include "screens/loadout/fighters/obj_fighter_help.h"
#include "screens/loadout/fighters/obj_nufighter_menu.h"
#include "screens/loadout/fighters/obj_nufighter_panel.h"
#include "support/fighter_screen.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

namespace {

using test::FighterScreenRig;

// Slot 3 holds a fighter with fuel; slot 2 is on a gold harvest with an hour left.
constexpr const char* kHangar = "x@x@2?6?3600000?25000@3?0?0?0@1?0?0?0@x@x@x";

// The harvest requests that have reached the server.
std::vector<std::string> requests(FighterScreenRig& r) {
    // The list holds everything sent since the rig was made, so later checks count on from earlier
    // totals or skip the first entries.
    return r.sent("sm_getFR");
}

// Steps one at a time, each step's network phase flushing what the step before it queued.
void steps(FighterScreenRig& r, int n) {
    for (int i = 0; i < n; ++i)
        r.step();
}

obj_kd_button* button(FighterScreenRig& r, rt::InstanceId id) {
    return r.c().world.find_as<obj_kd_button>(id);
}

TEST(FighterScreen, OpeningAsksForTheInventoryThenTheHangar) {
    FighterScreenRig r;
    r.open_fighters();
    const std::vector<std::string> sent = r.w.texts(2);
    std::vector<std::string> asked;
    // Other messages sent while opening are left out, so the comparison below covers just these
    // two and their order.
    for (const std::string& m : sent)
        if (m.rfind("sm_ui", 0) == 0 || m.rfind("sm_getFS", 0) == 0) asked.push_back(m);
    EXPECT_EQ(asked, (std::vector<std::string>{"sm_ui,f,beta#", "sm_getFS,beta#"}));
    auto* screen = r.c().world.first_as<obj_nufighter_menu>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->nameplate_sprite, obj_nufighter_menu::kTitlePlate);
    ASSERT_NE(r.fighter_slots(), nullptr);
    EXPECT_NE(screen->help_button, -1);
}

TEST(FighterScreen, WithoutAComputerThereIsNoSlotPanelUntilOneIsAcknowledged) {
    FighterScreenRig r(test::hangar_stats({{"f_cmp", "-1"}}));
    auto* screen = r.open_fighters();
    EXPECT_EQ(r.fighter_slots(), nullptr);
    EXPECT_EQ(screen->help_button, -1);
    // The stat must be in place before the acknowledgement, which looks at it to decide whether a
    // slot panel can be made.
    r.w.stat("f_cmp", "0");
    r.command({"bhv_oam", "Fighter", "-1"});
    EXPECT_NE(r.fighter_slots(), nullptr);
    EXPECT_EQ(screen->help_button, -1) << "no help button for a panel made later";
}

// Without a boss the action is sent and the screen closes. With either boss the button is
// disabled, nothing is sent and the screen stays open.
TEST(FighterScreen, JoinAndLeaveFollowTheSlotAndTheBoss) {
    struct Case {
        const char* name;
        const char* boss; // "" none
        bool flying;
        std::string first; // the detail's first button's action
        bool enabled;
        std::vector<std::string> sent;
    } cases[] = {
        {"join", "", false, "join", true, {"sm_rf,3,beta#"}},
        {"leave", "", true, "leave", true, {"sm_fleave,beta#"}},
        {"join under a boss", "obj_kd_boss", false, "join", false, {}},
        {"leave under the mini boss", "obj_mini_boss", true, "leave", false, {}},
    };
    for (const Case& k : cases) {
        FighterScreenRig r;
        if (k.flying) {
            r.w.g().active_fighter_slot = 3;
            // Any instance can stand for the flying ship here, since the test only looks at
            // whether it is gone after leaving.
            r.w.g().network_ship[2] = r.c().world.create("obj_mass_loot", 100, 100)->id();
        }
        if (*k.boss) r.c().world.create(k.boss, 0, -500);
        r.open_fighters();
        ASSERT_TRUE(r.open_slot(3)) << k.name;
        obj_nufighter_panel* p = r.fighter_slots();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->panel_mode, obj_nufighter_panel::kDetail);
        EXPECT_DOUBLE_EQ(p->height, 362);
        obj_kd_button* first = button(r, p->ok_button);
        ASSERT_NE(first, nullptr) << k.name;
        EXPECT_EQ(first->action, k.first) << k.name;
        EXPECT_EQ(first->enabled == 1, k.enabled) << k.name;
        // A delivered action does the same as a press, the disabled button's too.
        first->enabled = 1;
        r.press(p->ok_button);
        // Joining and leaving use different messages. Both lists are put together, so an
        // unexpected message of either kind fails the case.
        std::vector<std::string> sent = r.sent("sm_rf");
        for (const std::string& m : r.sent("sm_fleave"))
            sent.push_back(m);
        EXPECT_EQ(sent, k.sent) << k.name;
        const bool acted = !k.sent.empty();
        EXPECT_EQ(r.c().world.any(obj_nufighter_menu::kTypeName), !acted) << k.name;
        if (!acted) continue;
        // Joining stores the slot at once and leaving clears it to -1, both without an answer from
        // the server.
        EXPECT_EQ(r.w.g().active_fighter_slot, k.first == "join" ? 3 : -1) << k.name;
        EXPECT_EQ(r.c().world.find(r.w.g().network_ship[2]) != nullptr, false) << k.name;
    }
}

TEST(FighterScreen, ASummonedSlotOpensWithLeaveAndTheFlyInStarts) {
    FighterScreenRig r;
    r.open_fighters();
    ASSERT_TRUE(r.open_slot(3));
    r.press(r.fighter_slots()->ok_button);
    EXPECT_TRUE(r.c().world.any(obj_fighter_fly_in::kTypeName));
    // Summoning closed the screen, so it has to be opened again. The new detail finds slot 3
    // active and offers to leave in place of joining.
    r.open_fighters();
    ASSERT_TRUE(r.open_slot(3));
    EXPECT_EQ(button(r, r.fighter_slots()->ok_button)->action, "leave");
}

TEST(FighterScreen, AComputersAcknowledgementReturnsThePurchaseViewAndShowsTheStrip) {
    FighterScreenRig r(test::hangar_stats({{"c_g", "1e12"}, {"f_lvl", "100"}}));
    r.open_fighters();
    obj_computer_panel* computer = r.computer();
    ASSERT_NE(computer, nullptr);
    ASSERT_TRUE(r.press(computer->ok_button));
    obj_nufighter_panel* p = r.fighter_slots();
    EXPECT_EQ(p->hide, 1);
    // Hiding the panel removes its buttons from the world, so the acknowledgement has to make all
    // eight again and not merely clear the hide flag.
    EXPECT_EQ(r.slot_buttons(), 0);
    r.command({"bhv_oam", "Fighter", "-1"});
    EXPECT_EQ(computer->panel_mode, obj_computer_panel::kNormalView);
    EXPECT_EQ(p->hide, 0);
    EXPECT_EQ(r.slot_buttons(), 8);
}

TEST(FighterScreen, APanelMadeAfterAComputerAndOpenedAtOnceSummonsAndNeverBuys) {
    FighterScreenRig r(test::hangar_stats({{"f_cmp", "-1"}}));
    r.open_fighters();
    r.w.stat("f_cmp", "0");
    r.command({"bhv_oam", "Fighter", "-1"});
    // No step runs between the acknowledgement and this press, so the panel must know its slots
    // from its set-up. If it took slot 3 for an empty one, the first button would install and send
    // sm_buyUpgrade.
    ASSERT_TRUE(r.open_slot(3));
    r.press(r.fighter_slots()->ok_button);
    EXPECT_EQ(r.sent("sm_rf"), std::vector<std::string>{"sm_rf,3,beta#"});
    EXPECT_TRUE(r.sent("sm_buyUpgrade").empty());
}

TEST(FighterScreen, InstallSendsTheCandidateAndWritesTheSlotAtOnce) {
    FighterScreenRig r;
    r.open_fighters();
    ASSERT_TRUE(r.open_slot(4));
    obj_nufighter_panel* p = r.fighter_slots();
    EXPECT_EQ(button(r, p->ok_button)->action, "install");
    // With no candidate the press sends nothing and makes the inventory draw attention to itself
    // instead, through zazz_time and zazz_gold.
    r.press(p->ok_button);
    EXPECT_TRUE(r.sent("sm_buyUpgrade").empty()) << "no candidate";
    EXPECT_GT(r.inventory()->zazz_time, 0);
    EXPECT_EQ(r.inventory()->zazz_gold, 1);
    // The candidate's type 3 goes into f_type4 in the same press, before any answer, while the
    // message names the candidate as 2 and the slot as 4. The panel then leaves the detail for the
    // lower strip view.
    p->set_candidate(4, 3);
    r.press(p->ok_button);
    EXPECT_EQ(r.sent("sm_buyUpgrade"), std::vector<std::string>{"sm_buyUpgrade,P,2,Fighter,4,beta#"});
    EXPECT_DOUBLE_EQ(getPlayerStat(r.c(), "f_type4", "self"), 3);
    EXPECT_EQ(p->panel_mode, obj_nufighter_panel::kStrip);
    EXPECT_DOUBLE_EQ(p->height, 230);
}

TEST(FighterScreen, StartingAHarvestSendsItAndKeepsTheOtherSlotsTime) {
    FighterScreenRig r;
    r.open_fighters();
    r.command({"bhv_fData", kHangar});
    // One second passes before slot 3 starts, so slot 2 should have 3600000 - 1000 = 3599000 ms
    // left. A start that reset the shared clock without carrying the other slots over would show
    // the full hour again.
    r.advance(1000);
    ASSERT_TRUE(r.open_slot(3));
    obj_nufighter_panel* p = r.fighter_slots();
    r.press(p->harvest_button);
    ASSERT_EQ(p->panel_mode, obj_nufighter_panel::kHarvestChoice);
    // The first press comes with no resource chosen and must leave the choice open. If it sent
    // something, the comparison after the second press would find two messages.
    r.press(p->ok_button);
    EXPECT_EQ(p->panel_mode, obj_nufighter_panel::kHarvestChoice) << "no resource chosen";
    r.press(p->resource_button[5]);
    EXPECT_EQ(p->harvest_resource, 5);
    r.press(p->ok_button);
    // Resources count from 0 on the buttons and from 1 on the wire and in fighter_mission_strings,
    // so button 5 becomes "6".
    EXPECT_EQ(r.sent("sm_startHarvest"), std::vector<std::string>{"sm_startHarvest,3,6,beta#"});
    EXPECT_EQ(r.w.g().fighter_mission_strings[3], "6");
    EXPECT_DOUBLE_EQ(hangar::remaining_ms(r.c(), 2), 3600000 - 1000 - 7 * 0);
    EXPECT_EQ(p->panel_mode, obj_nufighter_panel::kStrip);
    EXPECT_EQ(button(r, p->strip.buttons[3])->action, "") << "a busy slot only clicks";
}

TEST(FighterScreen, HarvestSendsTheFlyingFighterAwayFirstEvenUnderABoss) {
    FighterScreenRig r;
    r.w.g().active_fighter_slot = 3;
    r.c().world.create("obj_kd_boss", 0, -500);
    r.open_fighters();
    r.command({"bhv_fData", kHangar});
    ASSERT_TRUE(r.open_slot(3));
    // The detail's leave button is barred during a boss fight, but starting a harvest with the
    // flying fighter still sends it away and clears the active slot.
    r.press(r.fighter_slots()->harvest_button);
    EXPECT_EQ(r.sent("sm_fleave"), std::vector<std::string>{"sm_fleave,beta#"});
    EXPECT_EQ(r.w.g().active_fighter_slot, -1);
}

TEST(FighterScreen, HarvestWithoutFuelShakesTheSign) {
    // An empty fuel string counts as no fuel, just like "0". In both cases the detail stays open
    // and zazz_fuel starts the sign's shake.
    for (const char* fuel : {"0", ""}) {
        FighterScreenRig r;
        r.open_fighters();
        r.w.g().fighter_fuel_strings[3] = fuel;
        ASSERT_TRUE(r.open_slot(3));
        obj_nufighter_panel* p = r.fighter_slots();
        r.press(p->harvest_button);
        EXPECT_EQ(p->panel_mode, obj_nufighter_panel::kDetail) << fuel;
        EXPECT_GT(p->zazz_fuel, 0) << fuel;
    }
}

TEST(FighterScreen, RunOutHarvestsAreAskedForEveryStepUntilTheirResult) {
    FighterScreenRig r;
    r.open_fighters();
    // Entries are split by @ and their fields by ?, with the resource code second, the time left
    // in ms third and the amount fourth. Slots 1, 5 and 7 have run out at -1 ms and are asked for.
    // Slot 4 stands at 0 ms and slot 6 has code 7, so neither is.
    r.command({"bhv_fData", "x@1?1?-1?1500@x@x@1?6?0?25000@1?5?-1?25000@1?7?-5?1@1?2?-1?250"});
    steps(r, 4); // three flushes: at 0 ms and for code "7" nothing goes
    // Three slots in three flushes make nine requests, in slot order within each step. The amount
    // goes as display text, so 1500 is sent as 1.5K with a space before it.
    EXPECT_EQ(r.sent("sm_getFR"),
              (std::vector<std::string>{
                  "sm_getFR,1, 1.5K,beta#", "sm_getFR,5,25.0K,beta#", "sm_getFR,7,250,beta#",
                  "sm_getFR,1, 1.5K,beta#", "sm_getFR,5,25.0K,beta#", "sm_getFR,7,250,beta#",
                  "sm_getFR,1, 1.5K,beta#", "sm_getFR,5,25.0K,beta#", "sm_getFR,7,250,beta#"}));
    // Slot 1 stops through its result, and slot 5 through new data that gives it time left again
    // (1000 ms). Slot 7 gets neither.
    r.command({"bhv_fRes", "1", "1", "2"});
    r.command({"bhv_fDataOne", "5", "1", "5", "1000", "25000"});
    steps(r, 1); // the requests queued before the result leave
    // The step before the two commands had already queued its three requests, so 9 + 3 = 12 have
    // arrived before the change can be seen.
    ASSERT_EQ(requests(r).size(), 12u);
    steps(r, 3);
    const std::vector<std::string> later = requests(r);
    // The first 12 are skipped, leaving one request for slot 7 from each of the three steps.
    EXPECT_EQ(std::vector<std::string>(later.begin() + 12, later.end()),
              std::vector<std::string>(3, "sm_getFR,7,250,beta#"))
        << "only slot 7 is still asked for";
}

TEST(FighterScreen, RequestsGoOnWhileHiddenAndStopWithTheScreen) {
    FighterScreenRig r;
    r.open_fighters();
    r.command({"bhv_fData", "x@x@1?6?-1?250@x@x@x@x@x"});
    // Hiding the panel must not stop the requests. Three steps queue three of them, but the last
    // waits for the next flush, so two have arrived.
    r.fighter_slots()->show(r.c(), false);
    steps(r, 3);
    EXPECT_EQ(requests(r).size(), 2u);
    close_every_menu(r.c());
    steps(r, 4);
    EXPECT_EQ(requests(r).size(), 3u) << "the last step's request leaves, then none with the screen closed";
}

TEST(FighterScreen, TheStripStartsAtMinus30AndDragsBetweenItsLimits) {
    FighterScreenRig r;
    r.open_fighters();
    obj_nufighter_panel* p = r.fighter_slots();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->strip.scroll_x, -30);
    r.drag(700, {100, 200, 300});
    EXPECT_DOUBLE_EQ(p->strip.scroll_x, 0) << "a drag over the inventory moves it too";
    // From 0 this drag moves the strip to -400, and the next one asks for -800 and is stopped at
    // -604. The repeated zeros hold the pointer still for further steps, which must not move the
    // strip any more.
    r.drag(700, {400, 100, 0, 0, 0});
    r.drag(700, {400, 0, 0});
    EXPECT_DOUBLE_EQ(p->strip.scroll_x, -604);
    EXPECT_DOUBLE_EQ(button(r, p->strip.buttons[0])->x, p->x - 2 - 604);
}

TEST(FighterScreen, HelpOpensTheAcademyAndClosesTheScreen) {
    FighterScreenRig r;
    auto* screen = r.open_fighters();
    ASSERT_TRUE(r.press(screen->help_button));
    // Both checks ask the world by type name, as the screen pointer must not be used once the
    // screen has closed.
    EXPECT_FALSE(r.c().world.any(obj_nufighter_menu::kTypeName));
    EXPECT_TRUE(r.c().world.any("obj_fighter_help"));
}

// In the last frame: the lowest edge of the dialog window's pieces, and the highest text line below
// `below`.
struct AcademyLayout {
    // The -1 means that nothing was found yet. For body_top it also lets the first matching line
    // be taken, since the search for the smallest y needs a value to start from.
    double frame_bottom = -1, body_top = -1;
};
AcademyLayout academy_layout(FighterScreenRig& r, double below) {
    AcademyLayout out;
    const rt::SpriteId window = r.c().assets.sprite(ui::kDialogWindow);
    for (const platform::DrawCall& d : r.w.n.t().platform().renderer.frame()) {
        // The window is drawn in several pieces, and each one's lower edge is its y plus its part
        // height times its scale. The largest of these is the bottom of the whole frame.
        if (d.kind == platform::DrawCall::Kind::Sprite && d.sprite == window)
            out.frame_bottom = std::max(out.frame_bottom, d.y + d.part_height * d.yscale);
        // Only text strictly under the given height counts, which keeps the title out of the
        // search for the body's first line.
        if (d.kind == platform::DrawCall::Kind::Text && d.y > below &&
            (out.body_top < 0 || d.y < out.body_top))
            out.body_top = d.y;
    }
    return out;
}

TEST(FighterScreen, TheAcademysFrameIsTenTallerAndItsBodyStartsUnderTheTitle) {
    // Both forms of the dialog must keep the same frame and body position.
    for (const bool older : {false, true}) {
        FighterScreenRig r;
        obj_fighter_help* help = open_fighter_help(r.c(), older);
        ASSERT_NE(help, nullptr);
        r.step(3);
        // The search starts 70 under the dialog's top to pass over the title. The body's first
        // line may then be up to 4 units away from kBodyTop.
        const AcademyLayout at = academy_layout(r, help->y + 70);
        // A window rectangle covers its last row too: one past its bottom coordinate.
        EXPECT_DOUBLE_EQ(at.frame_bottom, help->y + help->height + 10 + 1) << older;
        EXPECT_NEAR(at.body_top, help->y + obj_fighter_help::kBodyTop, 4) << older;
    }
}

} // namespace
