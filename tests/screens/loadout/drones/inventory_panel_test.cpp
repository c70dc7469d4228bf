// The inventory panel: what it draws before and after the inventory arrives, its entries, the picks it
// refuses during the computer's purchase view, and the fighter pick through a test strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "support/drone_screen.h"

namespace {

using Stats = std::vector<std::pair<std::string, std::string>>;

bool drew(test::DroneScreenRig& r, const std::string& text) {
    return r.w.n.t().platform().renderer.drew_text(text);
}

// The empty text is wrapped: its lines joined again with blanks.
std::string drawn_lines_from(test::DroneScreenRig& r, const std::string& first_words) {
    std::string joined;
    for (const std::string& t : r.w.n.t().platform().renderer.texts())
        if (!joined.empty() || t.rfind(first_words, 0) == 0) joined += (joined.empty() ? "" : " ") + t;
    return joined;
}

TEST(InventoryPanel, WaitsForTheInventoryThenShowsItsEntriesOrTheEmptyText) {
    test::DroneScreenRig r(Stats{{"d_cmp", "0"}});
    r.open();
    EXPECT_TRUE(drew(r, "Please Wait..."));
    EXPECT_TRUE(drew(r, "Drone Inventory"));
    r.command({"bhv_opInvNew", "d", "x"});
    r.step(2);
    EXPECT_FALSE(drew(r, "Please Wait..."));
    EXPECT_EQ(
        drawn_lines_from(r, "No Drones")
            .rfind(
                "No Drones in Inventory. Find Drones in loot crates. You keep collected drones on prestige.",
                0),
        0U);
    r.command({"bhv_opInvNew", "d", "12-3-3-3-3-3-3-3-3-3-1-5-5-5-5-5-5-5-5-5-5"});
    r.step(2);
    obj_inventory_panel* p = r.inventory();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->inventory_items, (std::vector<int>{1, 3, 5, 12}));
    EXPECT_EQ(p->inventory_quantities, (std::vector<int>{1, 9, 10, 1}));
    EXPECT_TRUE(drew(r, "x9"));
    EXPECT_TRUE(drew(r, "10"));
}

TEST(InventoryPanel, NoPickActsDuringTheComputersPurchaseView) {
    test::DroneScreenRig r(Stats{{"d_cmp", "0"}, {"d_dlvl0", "1"}});
    r.open();
    r.command({"bhv_opInvNew", "d", "3"});
    ASSERT_TRUE(r.press(r.computer()->ok_button));
    // The purchase view covers the strip; the inventory stays below it.
    r.press_entry(0);
    EXPECT_EQ(r.slots()->active_slot, -1);
    EXPECT_EQ(r.slots()->all_zazz_time, 0);
}

// A fighter strip as the FIGHTER screen's would be: slots read from f_type<j> and f_flvl<j>.
class FighterStrip : public drones::SlotPicker {
public:
    std::vector<std::pair<int, double>> candidates;
    int detail_opened = 0;
    [[nodiscard]] std::string_view type_stat() const override { return "f_type"; }
    [[nodiscard]] std::string_view level_stat() const override { return "f_flvl"; }
    void set_candidate(int slot, double id) override { candidates.emplace_back(slot, id); }
    void open_detail(rt::Context&) override { ++detail_opened; }
    void show(rt::Context&, bool shown) override { hide = shown ? 0 : 1; }
};

TEST(InventoryPanel, AFighterPickIntoAMegaSlotSetsItsFuelTextAtOnce) {
    Stats stats{{"f_flvl5", "1"}, {"f_flvl6", "2"}, {"f_flvl7", "0"}};
    for (int j = 0; j < 6; ++j)
        stats.emplace_back("f_type" + std::to_string(j), "1");
    test::DroneScreenRig r(stats);
    auto* computer = r.c().world.create<obj_computer_panel>(0, 0);
    ASSERT_NE(computer, nullptr);
    computer->computer_stat = "f_cmp";
    r.c().g->fighter_data.set(2, 6, "10");
    FighterStrip strip;
    pick_inventory_item(r.c(), nullptr, &strip, 2);
    EXPECT_EQ(strip.active_slot, 6);
    EXPECT_EQ(strip.candidates, (std::vector<std::pair<int, double>>{{6, 2}}));
    EXPECT_EQ(strip.detail_opened, 1);
    EXPECT_EQ(r.c().g->fighter_fuel_strings[6], "13");
    // With the detail open only the candidate changes.
    pick_inventory_item(r.c(), nullptr, &strip, 2);
    EXPECT_EQ(strip.detail_opened, 1);
    EXPECT_EQ(strip.candidates.size(), 2U);
    // With every open slot filled the slot buttons shake.
    FighterStrip full;
    r.w.stat("f_type6", "1");
    r.w.stat("f_type7", "1");
    pick_inventory_item(r.c(), nullptr, &full, 2);
    EXPECT_EQ(full.active_slot, -1);
    EXPECT_EQ(full.all_zazz_time, 35);
}

} // namespace
