// The DRONE screen's slot strip: its drag (anywhere on the screen, held between 0 and -604 whatever the
// width), presses only inside its window, the first refresh, and the server's acknowledgements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_nudrone_menu.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "support/drone_screen.h"
#include "ui/obj_kd_scrolling_button.h"

namespace {

using Stats = std::vector<std::pair<std::string, std::string>>;

// Computer 0 stands and slots 0 to 7 are all at level 1, so a strip built from these stats has
// eight buttons that can be pressed.
Stats open_slots() {
    Stats s{{"d_cmp", "0"}};
    for (int j = 0; j < 8; ++j)
        s.emplace_back("d_dlvl" + std::to_string(j), "1");
    return s;
}

// Holds the pointer down at `from` and moves it through `xs` at height y, one step each, then lets go.
void drag(test::DroneScreenRig& r, double y, const std::vector<double>& xs) {
    r.drag(y, xs);
}

// A pointer step moves the strip by the same distance from its start at -30, until a limit stops
// it. In the fifth and sixth cases the strip first reaches 0 with the pointer at 200 and is
// anchored there. Going on to 300 and back to 250 is still right of 200, so it stays at 0, and 160
// gives 160 - 200 = -40. Two pulls from 420 to 10 ask for -440 and then -850, which is held at
// -604.
TEST(SlotStrip, DragsFollowThePointerBetweenTheLimitsAndReAnchorAfterOne) {
    struct Case {
        const char* name;
        double y; // where the drags run on the screen: 150 over the strip, 500 over the inventory
        std::vector<std::vector<double>> drags;
        double scroll_x;
    };
    const Case cases[] = {
        {"untouched", 150, {{200}}, -30},
        {"left by 100", 150, {{300, 250, 200}}, -130},
        {"right stops at 0", 150, {{100, 200, 300}}, 0},
        {"left stops at -604", 150, {{420, 10}, {420, 10}}, -604},
        {"anchored at the limit while the pointer comes back", 150, {{100, 200, 300, 250}}, 0},
        {"moves again past where it stopped", 150, {{100, 200, 300, 250, 160}}, -40},
        {"from -604 back to the right", 150, {{420, 10}, {420, 10}, {100, 150}}, -554},
        {"over the inventory", 500, {{300, 250}}, -80},
    };
    for (int width : {430, 522, 696}) {
        for (const Case& k : cases) {
            // A new rig for each case and width, so each starts at -30 and no anchor is carried
            // over from the case before.
            test::DroneScreenRig r(open_slots());
            r.c().g->view_width = width;
            r.open();
            obj_nudrone_panel* slots = r.slots();
            ASSERT_NE(slots, nullptr);
            // The table gives heights on the screen, while the rig takes them with the view's
            // offset of 256 added.
            for (const std::vector<double>& xs : k.drags)
                drag(r, k.y + 256, xs);
            EXPECT_DOUBLE_EQ(slots->strip.scroll_x, k.scroll_x) << k.name << " at " << width;
            auto* b = r.c().world.find_as<obj_kd_button>(slots->strip.buttons[3]);
            ASSERT_NE(b, nullptr);
            // Buttons stand 116 apart, starting 2 left of the panel. Slot 3 at a scroll of -130 is
            // therefore at the panel's x + 216, which shows that the buttons follow scroll_x and
            // not just the field.
            EXPECT_DOUBLE_EQ(b->x, slots->x - 2 + 116 * 3 + k.scroll_x) << k.name << " at " << width;
        }
    }
}

TEST(SlotStrip, DoesNotMoveWhileHiddenOrShowingADetail) {
    for (const bool detail : {false, true}) {
        test::DroneScreenRig r(open_slots());
        r.open();
        obj_nudrone_panel* slots = r.slots();
        ASSERT_NE(slots, nullptr);
        // A slot button opens the detail (panel_mode 1), and the computer's button opens the
        // purchase view, which hides the slot panel (hide 1). These are the two states that must
        // hold the strip still.
        if (detail)
            ASSERT_TRUE(r.press(slots->strip.buttons[0]));
        else
            ASSERT_TRUE(r.press(r.computer()->ok_button));
        ASSERT_TRUE(slots->panel_mode == 1 || slots->hide == 1);
        // In the normal view this drag would move the strip by -200, to -230, well inside the
        // limits. A value still at -30 therefore comes from the panel's state and not from a
        // limit.
        drag(r, 900, {300, 200, 100});
        EXPECT_DOUBLE_EQ(slots->strip.scroll_x, -30) << (detail ? "detail" : "hidden");
    }
}

TEST(SlotStrip, AButtonScrolledOutOfTheWindowTakesNoPressInTheMargin) {
    test::DroneScreenRig r(open_slots());
    r.open();
    obj_nudrone_panel* slots = r.slots();
    ASSERT_NE(slots, nullptr);
    // From -30 a move of 100 to the right is stopped at 0, the furthest right that slot 0 can
    // stand.
    drag(r, 406, {300, 400});
    ASSERT_DOUBLE_EQ(slots->strip.scroll_x, 0);
    auto* b = r.c().world.find_as<obj_kd_button>(slots->strip.buttons[0]);
    ASSERT_NE(b, nullptr);
    // Slot 0 now reaches 2 units left of the panel, into the margin outside the window.
    r.press_at(b->x + 3, b->y + 20);
    EXPECT_EQ(slots->panel_mode, 0);
    // The same button at the same height takes this press, 48 units inside the panel, so only the
    // horizontal position made the press before it fail.
    r.press_at(b->x + 50, b->y + 20);
    EXPECT_EQ(slots->panel_mode, 1);
    EXPECT_EQ(slots->active_slot, 0);
}

TEST(SlotStrip, ReadsTheSlotsAtOnceAndKeepsADisabledButtonUntilARebuild) {
    test::DroneScreenRig r(Stats{{"d_cmp", "0"}, {"d_type0", "4"}, {"d_dlvl0", "1"}, {"d_dlvl1", "0"}});
    r.open();
    obj_nudrone_panel* slots = r.slots();
    ASSERT_NE(slots, nullptr);
    EXPECT_DOUBLE_EQ(slots->drone_type[0], 4);
    EXPECT_DOUBLE_EQ(slots->drone_level[0], 1);
    auto* closed = r.c().world.find_as<obj_kd_button>(slots->strip.buttons[1]);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->enabled, 0);
    // The level goes from 0 to 1 after the strip was built. Twelve steps are enough for a refresh,
    // which reads the new level into drone_level but leaves the button as it was made.
    r.w.stat("d_dlvl1", "1");
    r.step(12);
    EXPECT_DOUBLE_EQ(slots->drone_level[1], 1);
    EXPECT_EQ(closed->enabled, 0) << "the refresh never enables a button";
    ASSERT_TRUE(r.press(slots->strip.buttons[0]));
    ASSERT_TRUE(r.press(slots->my_cancel_button));
    // Opening a detail and cancelling it builds the strip again, so the id is read from
    // strip.buttons once more instead of using the earlier pointer.
    auto* reopened = r.c().world.find_as<obj_kd_button>(slots->strip.buttons[1]);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->enabled, 1);
}

TEST(SlotStrip, APanelMadeAfterAComputerReadsTheSlotsAtItsSetUpAndRefreshesAt10Steps) {
    test::DroneScreenRig r(Stats{{"d_cmp", "-1"}, {"d_type0", "2"}, {"d_dlvl0", "1"}});
    r.open();
    ASSERT_EQ(r.slots(), nullptr);
    // The stat comes before the acknowledgement in the same message, because the acknowledgement
    // makes a panel only when d_cmp already names a computer.
    r.server_sends("bhv_sps,d_cmp,0,setup#bhv_oam,Drone,-1#");
    // The bytes travel the loopback socket: wait for them without stepping, then take them in one step.
    obj_nudrone_panel* slots = nullptr;
    // The loop ends on the very step that makes the panel, so the count of 10 steps to its refresh
    // starts from a known point. The limit of 20 rounds keeps a lost message from hanging the
    // test.
    for (int i = 0; i < 20 && !slots; ++i) {
        ASSERT_TRUE(r.w.n.wait([&] { return r.c().pending_events() > 0; }));
        r.step();
        slots = r.slots();
    }
    ASSERT_NE(slots, nullptr);
    EXPECT_DOUBLE_EQ(slots->drone_type[0], 2);
    r.w.stat("d_type0", "5");
    // The changed type must stay unseen for nine steps and appear on the tenth, which pins the
    // refresh to exactly that step.
    r.step(9);
    EXPECT_DOUBLE_EQ(slots->drone_type[0], 2);
    r.step();
    EXPECT_DOUBLE_EQ(slots->drone_type[0], 5);
}

TEST(DroneAcknowledgement, AComputerReturnsThePurchaseViewAndShowsTheStrip) {
    test::DroneScreenRig r(open_slots());
    r.open();
    obj_computer_panel* computer = r.computer();
    ASSERT_NE(computer, nullptr);
    // The height before the purchase is kept, as the acknowledgement must put the computer back
    // exactly there.
    const double top = computer->y;
    ASSERT_TRUE(r.press(computer->ok_button));
    EXPECT_EQ(r.slots()->hide, 1);
    EXPECT_EQ(r.slot_buttons(), 0);
    r.command({"bhv_oam", "Drone", "-1"});
    r.command({"bhv_oam", "Drone", "-1"});
    EXPECT_EQ(computer->panel_mode, obj_computer_panel::kNormalView);
    EXPECT_DOUBLE_EQ(computer->y, top);
    EXPECT_DOUBLE_EQ(computer->height, 126);
    EXPECT_EQ(r.slots()->hide, 0);
    EXPECT_EQ(r.slot_buttons(), 8) << "twice still leaves one set";
}

TEST(DroneAcknowledgement, AnInstallAcknowledgedDuringThePurchaseViewShowsTheStrip) {
    test::DroneScreenRig r(open_slots());
    r.open();
    ASSERT_TRUE(r.press(r.computer()->ok_button));
    // The last argument is a slot number here, where -1 stands for the computer. Both kinds must
    // bring back a hidden strip.
    r.command({"bhv_oam", "Drone", "3"});
    EXPECT_EQ(r.slots()->hide, 0);
    EXPECT_EQ(r.slot_buttons(), 8);
}

TEST(DroneAcknowledgement, MakesTheSlotPanelOnlyOnceTheComputerStandsAndTheScreenHasArrived) {
    struct Case {
        const char* name;
        const char* d_cmp;
        int steps_open; // steps after the screen was made: 12 has arrived
        int panels;
    };
    const Case cases[] = {
        {"computer 0", "0", 12, 1},
        {"no computer yet", "-1", 12, 0},
        {"during the rise", "0", 3, 0},
    };
    for (const Case& k : cases) {
        test::DroneScreenRig r(Stats{{"d_cmp", "-1"}});
        // The menu is made directly at its opening height, so that a case can stop after 3 steps,
        // in the middle of the rise.
        r.c().world.create<obj_nudrone_menu>(0, obj_menu::kOpeningY);
        r.step(k.steps_open);
        // The stat changes only after the opening steps, so up to here the screen has seen no
        // computer and has made no panel by itself.
        r.w.stat("d_cmp", k.d_cmp);
        r.command({"bhv_oam", "Drone", "-1"});
        EXPECT_EQ(r.c().world.count(obj_nudrone_panel::kTypeName), k.panels) << k.name;
        r.step(12);
        if (std::string(k.name) == "during the rise") {
            EXPECT_EQ(r.c().world.count(obj_nudrone_panel::kTypeName), 1) << "made once, on arrival";
            // The panel takes its place from the arrived screen: 256 + 92 = 348. Made during the
            // rise, it could stand at a height that was only passing.
            EXPECT_DOUBLE_EQ(r.slots()->y, 256 + 92);
        }
    }
}

} // namespace
