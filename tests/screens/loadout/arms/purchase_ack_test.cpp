// The server's acknowledgement of a purchase, the flash after one, and the confirmation panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_buy_shine.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "support/ship_rig.h"
#include "support/ui_rig.h"

namespace {

// Both damage stats start at 7 as a marker, so a line that sets nothing leaves 7 behind. A Fighter
// line sets s_dmg and makes m_dmg five times as large: 2930000 gives 14650000, and 200 gives 1000.
TEST(PurchaseAcknowledgement, OnlyAFighterAcknowledgementSetsTheAiFightersDamage) {
    struct Case {
        std::vector<std::string> line;
        const char* f_cmp;
        const char* s_dmg;
        double m_dmg;
    };
    const Case cases[] = {
        {{"bhv_oam", "Arms", "0"}, "4", "7", 7},
        {{"bhv_oam", "Missile", "0"}, "4", "7", 7},
        {{"bhv_oam", "Drone", "0"}, "4", "7", 7}, // no local ship: nothing to rebuild
        {{"bhv_oam", "Tank", "0"}, "4", "7", 7},
        {{"bhv_oam"}, "4", "7", 7},
        {{"bhv_oam", "Fighter", "3"}, "4", "2930000", 14650000},
        {{"bhv_oam", "Fighter", "-1"}, "-1", "200", 1000}, // no computer level yet reads level 0
    };
    // Each case gets a fresh rig, so a value set by one line cannot pass for the result of the
    // next.
    for (const Case& k : cases) {
        uitest::UiRig r;
        r.client.command("bhv_sps", {"f_cmp", k.f_cmp, "setup"});
        r.client.command("bhv_sps", {"s_dmg", "7", "delta"});
        r.client.command("bhv_sps", {"m_dmg", "7", "delta"});
        // The first element is the command's own name, which is passed separately. A line with
        // only the name yields an empty argument list, and the command must still accept it.
        const std::vector<std::string> args(k.line.begin() + 1, k.line.end());
        ASSERT_TRUE(r.client.command("bhv_oam", args));
        EXPECT_EQ(getPlayerString(r.c(), "s_dmg", "delta"), k.s_dmg) << ::testing::PrintToString(k.line);
        EXPECT_DOUBLE_EQ(getPlayerStat(r.c(), "m_dmg", "delta"), k.m_dmg) << ::testing::PrintToString(k.line);
    }
}

TEST(PurchaseAcknowledgement, ADroneAcknowledgementRemakesTheLocalShipsDronesFromItsSlots) {
    test::ShipRig r;
    r.stat("shot", "1");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    r.step();
    // Lists the slot numbers of the living drones, oldest first, so the result shows the order of
    // building as well as which slots are filled.
    auto drone_slots = [&] {
        std::vector<int> slots;
        r.c().world.for_each(obj_drone::kTypeName, [&](rt::Instance& i) {
            if (auto* d = dynamic_cast<obj_drone*>(&i); d && d->alive()) slots.push_back(d->drone_address);
        });
        return slots;
    };
    // The digit at the end of each stat name is the slot. Slots 2 and 5 are filled with a gap
    // between them, so drones numbered simply by count would give a different list.
    r.stat("d_type2", "1");
    r.stat("d_type5", "3");
    EXPECT_TRUE(drone_slots().empty()); // the stats alone build nothing
    // The acknowledgement names 2, yet the drone of slot 5 appears as well: the whole set is made
    // from the stats. No step runs before the check, so the drones must exist when the command
    // returns.
    ASSERT_TRUE(r.t.command("bhv_oam", {"Drone", "2"}));
    EXPECT_EQ(drone_slots(), (std::vector<int>{2, 5}));
    // The ship's own table has to be filled at the same slot numbers as the drones report.
    EXPECT_NE(ship->my_drone[2], 0);
    EXPECT_NE(ship->my_drone[5], 0);
}

TEST(PurchaseShine, TheFlashFadesOverElevenSteps) {
    uitest::UiRig r;
    cover_with_shine(r.c(), 0, 256, 522, 768);
    auto* shine = r.c().world.first_as<obj_buy_shine>();
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->depth, -400);
    // The id is kept because the shine is collected in the step that ends it. Asking by id remains
    // valid afterwards, while the pointer would not be. It is there after 10 steps and gone after
    // the 11th.
    const rt::InstanceId id = shine->id();
    r.step(10);
    EXPECT_TRUE(r.exists(id));
    r.step();
    EXPECT_FALSE(r.exists(id));
}

TEST(ConfirmPanels, TheCancelAndBackPanelsReopenTheScreenInThePressStepWithoutAClick) {
    struct Case {
        int kind;
        double left, top, w, h;
    };
    for (const Case& k : {Case{obj_upgrade_confirm_panel::kCancel, 141, 780, 240, 58},
                          Case{obj_upgrade_confirm_panel::kBack, 180, 736, 160, 52}}) {
        uitest::UiRig r;
        auto* menu = r.make<obj_weapon_menu>("obj_missile_menu", 0, 576);
        ASSERT_NE(menu, nullptr);
        r.step(12);
        auto* panel = r.make<obj_upgrade_confirm_panel>(obj_upgrade_confirm_panel::kTypeName, k.left, k.top);
        // The panel already exists when its kind, weapon type and size are filled in, so these
        // must be set before the next step handles the press.
        panel->menu_choice = k.kind;
        panel->my_upgrade_type = "Missile";
        panel->width = k.w;
        panel->height = k.h;
        const rt::InstanceId old = menu->id();
        // Only the pointer's down edge is sent, 20 right and 14 below the corner, which lies
        // inside both panel sizes. One step later the old screen must be gone, so the action
        // cannot be waiting for a release.
        r.down(k.left + 20, k.top + 14);
        r.step();
        EXPECT_FALSE(r.exists(old)) << k.kind;
        auto* fresh = r.c().world.first_as<obj_weapon_menu>();
        ASSERT_NE(fresh, nullptr) << k.kind;
        // The panel's upgrade type, "Missile", decides which screen comes back.
        EXPECT_EQ(fresh->type_name(), "obj_missile_menu");
        EXPECT_EQ(fresh->menu_title, "MISSILE");
        EXPECT_GT(fresh->y, 256) << k.kind; // arriving from below
        EXPECT_EQ(r.clicks(), 0) << k.kind;
    }
}

TEST(ConfirmPanels, APressOnAPaymentPanelOutsideItsButtonDoesNothing) {
    uitest::UiRig r;
    r.client.command("bhv_sps", {"s_lvl", "9", "setup"});
    auto* panel = r.make<obj_upgrade_confirm_panel>(obj_upgrade_confirm_panel::kTypeName, 58, 520);
    panel->menu_choice = obj_upgrade_confirm_panel::kPowerups;
    panel->my_upgrade_type = "Arms";
    panel->my_arms = 6;
    panel->width = 154;
    panel->height = 200;
    r.step(2); // made between steps: its first step is the next one
    // The buy button has to exist first, or a press that misses it would prove nothing.
    ASSERT_GE(panel->buy_button, 0);
    // The point is 12 right and 10 below the panel's corner at (58, 520), so it is inside the
    // panel but off the button. The steps that follow give a delayed purchase time to show in
    // a_type.
    r.click(70, 530);
    r.step(8);
    EXPECT_TRUE(panel->alive());
    EXPECT_DOUBLE_EQ(getPlayerStat(r.c(), "a_type", "self"), 0);
}

TEST(ConfirmPanels, ARefusedPriceShakesFourUnitsOnOddCounts) {
    // The panel is built directly, outside any world, since the shake needs only the counter and
    // the flag. An odd 35 with the flag gives 4, an even 34 gives 0, and without the flag an odd
    // count gives 0 too.
    obj_upgrade_confirm_panel p;
    for (const auto& [time, flag, offset] :
         {std::tuple{35, 1, 4.0}, std::tuple{34, 1, 0.0}, std::tuple{0, 1, 0.0}, std::tuple{35, 0, 0.0}}) {
        p.zazz_time = time;
        EXPECT_DOUBLE_EQ(p.shake(flag), offset) << time << " " << flag;
    }
}

} // namespace
