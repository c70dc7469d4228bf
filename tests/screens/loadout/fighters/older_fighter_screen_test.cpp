// The older FIGHTER screen over the loopback server: its opening requests, its rows and their prices, the
// Upgrade refusals and the purchases through the confirmation panels, Join and Leave under the checkpoint
// screen and the bosses, the pull-back at either height the screen rests at, and the help button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/fighters/fighter_rules.h"
#include "screens/loadout/fighters/loot_flight.h"
#include "screens/loadout/fighters/obj_fighter_help.h"
#include "screens/loadout/fighters/obj_fighter_menu.h"
#include "screens/loadout/fighters/obj_fighter_upgrade_panel.h"
#include "screens/loadout/renderers/fighter_renderers.h"
#include "support/fighter_screen.h"
#include "ui/obj_kd_button.h"

namespace {

using Stats = std::vector<std::pair<std::string, std::string>>;
using test::FighterScreenRig;

// Slot 0 holds a fighter of type 2 at level 1, slot 1 none, slot 2 a fighter of type 1 at level 17,
// slots 3 to 7 are closed.
Stats older_hangar(const Stats& more = {}) {
    // In f_type, 0 is an open slot without a fighter and -1 a closed one; f_flvl is the level in
    // that slot.
    Stats stats{{"f_cmp", "1"},   {"f_lvl", "3"},   {"f_type0", "2"}, {"f_flvl0", "1"},
                {"f_type1", "0"}, {"f_flvl1", "0"}, {"f_type2", "1"}, {"f_flvl2", "17"}};
    for (int j = 3; j < 8; ++j)
        stats.emplace_back("f_type" + std::to_string(j), "-1");
    // Appended last on purpose: a key given twice takes its later value, so {"f_type5", "0"} opens
    // slot 5 although the loop has just closed it.
    stats.insert(stats.end(), more.begin(), more.end());
    return stats;
}

// Opens the screen as the server does and lets it arrive.
obj_fighter_menu* open_older(FighterScreenRig& r) {
    r.command({"bhv_openMenu", "obj_fighter_menu", "FIGHTER"});
    // Twelve steps bring the screen to its resting place; positions and presses in the tests count
    // on that. The result is null if no screen opened, so callers assert it first.
    r.step(12);
    return r.c().world.first_as<obj_fighter_menu>();
}

// Lists the live rows in the order the world visits them. Rows already destroyed but still visited
// are left out, which matters right after the menu swaps its list for the confirmation's top row.
std::vector<obj_fighter_upgrade_panel*> rows(FighterScreenRig& r) {
    std::vector<obj_fighter_upgrade_panel*> out;
    r.c().world.for_each(obj_fighter_upgrade_panel::kTypeName, [&](rt::Instance& i) {
        if (auto* row = dynamic_cast<obj_fighter_upgrade_panel*>(&i); row && row->alive()) out.push_back(row);
    });
    return out;
}

// The confirmation's panels share one type and differ by menu_choice. Returns null when none of
// that kind is alive, which the tests also use to tell that no confirmation opened.
obj_upgrade_confirm_panel* panel_of_kind(FighterScreenRig& r, int kind) {
    obj_upgrade_confirm_panel* found = nullptr;
    r.c().world.for_each(obj_upgrade_confirm_panel::kTypeName, [&](rt::Instance& i) {
        auto* p = dynamic_cast<obj_upgrade_confirm_panel*>(&i);
        if (p && p->alive() && p->menu_choice == kind) found = p;
    });
    return found;
}

// Button offsets are relative to the row, so the press follows a row that has scrolled. The second
// button is Join or Leave; 20 in from its corner lands inside it.
void tap_join(FighterScreenRig& r, const obj_fighter_upgrade_panel& row) {
    r.press_at(row.x + row.second_button_left + 20, row.y + row.second_button_top + 20);
}

void press_upgrade(FighterScreenRig& r, const obj_fighter_upgrade_panel& row) {
    r.press_at(row.x + row.button_left + 20, row.y + row.button_top + 10);
}

// Joins come first and leaves after them whatever order they were sent in, so this shows which
// messages went out, not their order across the two kinds.
std::vector<std::string> join_messages(FighterScreenRig& r) {
    std::vector<std::string> sent = r.sent("sm_rf");
    for (const std::string& m : r.sent("sm_fleave"))
        sent.push_back(m);
    return sent;
}

TEST(OlderFighterScreen, OpeningAsksForTheInventoryThenTheCargoAndShowsTheFighterPlate) {
    FighterScreenRig r(older_hangar());
    obj_fighter_menu* menu = open_older(r);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> asked;
    // Keeps the sending order of the two opening requests. The prefix test is case-sensitive:
    // "sm_getf" does not match sm_getFS, which is why that one is checked by itself below.
    for (const std::string& m : r.w.texts(2))
        if (m.rfind("sm_ui", 0) == 0 || m.rfind("sm_getf", 0) == 0) asked.push_back(m);
    EXPECT_EQ(asked, (std::vector<std::string>{"sm_ui,f,beta#", "sm_getfCs,beta#"}));
    EXPECT_EQ(menu->nameplate_sprite, obj_fighter_menu::kTitlePlate);
    EXPECT_TRUE(r.sent("sm_getFS").empty());
}

// Opening slot 5 splits the closed slots into two runs, 3 to 4 and 6 to 7, and each run is shown
// by a row carrying its first slot's number.
TEST(OlderFighterScreen, ListsTheOpenSlotsAndOneRowForARunOfClosedOnesAtTheirSlotsPlaces) {
    FighterScreenRig r(older_hangar({{"f_type5", "0"}}));
    obj_fighter_menu* menu = open_older(r);
    ASSERT_NE(menu, nullptr);
    const std::vector<obj_fighter_upgrade_panel*> list = rows(r);
    // Slots 0 to 2, one row for 3 and 4, slot 5 and one row for 6 and 7.
    ASSERT_EQ(list.size(), 6U);
    const double slots[] = {0, 1, 2, 3, 5, 6};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_DOUBLE_EQ(list[i]->slot, slots[i]);
        // A run still takes up the room of all its slots: slot 5's row stands 48 + 294 * 5 = 1518
        // below the menu's top, leaving a gap where slot 4 would be.
        EXPECT_DOUBLE_EQ(list[i]->y, menu->y + 48 + 294 * slots[i]) << "a row's place follows its slot";
        EXPECT_EQ(list[i]->my_scroll_group.size(), list.size());
    }
    // Column 0 holds the gold price, column 1 the powerup price and column 3 the damage figure,
    // which is shown times 4. The level 1 fighter takes its price from row 3 and its damage from
    // row 2, the slot without a fighter its price from row 1. Level 17 has no next price and shows
    // "max".
    const base::Table& cost = r.c().g->fighter_cost_data;
    EXPECT_EQ(list[0]->cost_string, getNumberString(base::to_number(cost.at(3, 0))));
    EXPECT_DOUBLE_EQ(list[0]->powerup_cost, base::to_number(cost.at(3, 1)));
    EXPECT_EQ(list[0]->damage_string, getNumberString(4 * base::to_number(cost.at(2, 3))));
    EXPECT_EQ(list[1]->cost_string, getNumberString(base::to_number(cost.at(1, 0))));
    EXPECT_DOUBLE_EQ(list[1]->powerup_cost, base::to_number(cost.at(1, 1)));
    EXPECT_EQ(list[2]->cost_string, "max");
    EXPECT_EQ(list[2]->powerup_text, "?");
    EXPECT_DOUBLE_EQ(list[3]->item_type, -1);
}

// Each refusal shakes a different thing: a closed slot or too little gold the gold price, a slot
// without a fighter the inventory, too few powerups and gems the powerup price. Gems may stand in
// for the powerups. The powerup check applies when gold is above the price; with gold exactly at
// it the confirmation opens with neither powerups nor gems.
TEST(OlderFighterScreen, UpgradeRefusesInItsOrderOrOpensTheConfirmation) {
    // A rig used just to read the price table, so the cases sit one unit to either side of the
    // real price and stay right when the table changes.
    FighterScreenRig probe(older_hangar());
    const base::Table& cost = probe.c().g->fighter_cost_data;
    const std::string price = cost.at(3, 0), powerups = cost.at(3, 1);
    const std::string fewer = std::to_string(std::stoi(powerups) - 1);
    const std::string less_gold = base::format_number(base::to_number(price) - 1);
    const std::string more_gold = base::format_number(base::to_number(price) + 1);
    struct Case {
        const char* name;
        int slot;
        Stats stats;
        bool opens;
        bool gold_shake, powerup_shake, inventory_shake;
    };
    const Case cases[] = {
        {"closed slot", 3, {}, false, true, false, false},
        {"no fighter", 1, {}, false, false, false, true},
        {"short of powerups and gems",
         0,
         {{"c_g", more_gold}, {"f_lvl", fewer}, {"c_pm", fewer}},
         false,
         false,
         true,
         false},
        {"gems cover it",
         0,
         {{"c_g", more_gold}, {"f_lvl", "0"}, {"c_pm", powerups}},
         true,
         false,
         false,
         false},
        {"short of gold", 0, {{"c_g", less_gold}, {"f_lvl", powerups}}, false, true, false, false},
        {"gold exactly the price",
         0,
         {{"c_g", price}, {"f_lvl", "0"}, {"c_pm", "0"}},
         true,
         false,
         false,
         false},
        {"level 8 does nothing", 0, {{"c_g", "1e30"}, {"f_flvl0", "8"}}, false, false, false, false},
    };
    for (const Case& k : cases) {
        FighterScreenRig r(older_hangar(k.stats));
        obj_fighter_menu* menu = open_older(r);
        ASSERT_NE(menu, nullptr) << k.name;
        obj_fighter_upgrade_panel* row = nullptr;
        // Looked up by slot number, since a run of closed slots has one row and list positions
        // need not match slots.
        for (obj_fighter_upgrade_panel* candidate : rows(r))
            if (candidate->slot == k.slot) row = candidate;
        ASSERT_NE(row, nullptr) << k.name;
        // Rows below the inventory's top edge take no press there: the action itself is what is tested.
        menu->upgrade(r.c(), *row);
        EXPECT_EQ(menu->menu_mode == 2, k.opens) << k.name;
        EXPECT_EQ(panel_of_kind(r, obj_upgrade_confirm_panel::kCancel) != nullptr, k.opens) << k.name;
        // Opening the confirmation takes the inventory away; a refusal leaves it in place.
        EXPECT_EQ(r.c().world.any(obj_inventory_panel::kTypeName), !k.opens) << k.name;
        // The list's rows and the inventory are gone once the confirmation is open, so the shake
        // checks below would use dead pointers.
        if (k.opens) continue;
        // zazz_time is one timer for the whole row, and the two flags say which price is shaking,
        // so both must be looked at.
        EXPECT_EQ(row->zazz_time > 0 && row->zazz_gold == 1, k.gold_shake) << k.name;
        EXPECT_EQ(row->zazz_time > 0 && row->zazz_powerups == 1, k.powerup_shake) << k.name;
        EXPECT_EQ(r.inventory()->zazz_time > 0, k.inventory_shake) << k.name;
    }
}

// Gold, powerups and gems are all plentiful, so both ways to pay are offered. The messages differ
// in one letter, P or G; the 0 after Fighter is the slot.
TEST(OlderFighterScreen, AnUpgradeIsBoughtThroughTheConfirmationPanels) {
    struct Case {
        const char* name;
        int kind;
        const char* message;
    };
    const Case cases[] = {
        {"with powerups", obj_upgrade_confirm_panel::kPowerups, "sm_buyUpgrade,P,-1,Fighter,0,beta#"},
        {"with gems", obj_upgrade_confirm_panel::kGems, "sm_buyUpgrade,G,-1,Fighter,0,beta#"},
    };
    for (const Case& k : cases) {
        FighterScreenRig r(older_hangar({{"c_g", "1e30"}, {"f_lvl", "99"}, {"c_pm", "99"}}));
        obj_fighter_menu* menu = open_older(r);
        ASSERT_NE(menu, nullptr);
        press_upgrade(r, *rows(r).front());
        r.step(2);
        ASSERT_EQ(menu->menu_mode, 2) << k.name;
        ASSERT_EQ(rows(r).size(), 1U) << "the confirmation's top row";
        obj_fighter_upgrade_panel* top = rows(r).front();
        EXPECT_EQ(top->scrollable, 0);
        EXPECT_DOUBLE_EQ(top->level, 2) << "the slot's level + 1";
        EXPECT_EQ(top->damage_string, fighters::scr_getFighterString(r.c(), 2));
        obj_upgrade_confirm_panel* panel = panel_of_kind(r, k.kind);
        ASSERT_NE(panel, nullptr) << k.name;
        const base::Table& cost = r.c().g->fighter_cost_data;
        // Each panel shows the same full price from row 3, whichever way of paying it stands for.
        EXPECT_DOUBLE_EQ(panel->arms_powerups, base::to_number(cost.at(3, 1))) << "the full powerup price";
        EXPECT_EQ(panel->arms_cost_string, getNumberString(base::to_number(cost.at(3, 0))));
        // A press on the top row's areas does nothing: no button is drawn there.
        tap_join(r, *top);
        press_upgrade(r, *top);
        EXPECT_TRUE(join_messages(r).empty());
        ASSERT_TRUE(r.press(panel->buy_button)) << k.name;
        // Comparing with a list of one also shows that the earlier presses on the top row bought
        // nothing.
        EXPECT_EQ(r.sent("sm_buyUpgrade"), std::vector<std::string>{k.message}) << k.name;
        EXPECT_EQ(menu->menu_mode, 0) << k.name;
        // The rows come back 15 steps after the purchase, the inventory 30 steps after it; the buy button
        // delivered 7 steps after its press, one step before the press helper returned.
        r.step(13);
        EXPECT_TRUE(rows(r).empty()) << k.name;
        r.step();
        // Slots 0, 1 and 2, and one row for the closed run 3 to 7.
        EXPECT_EQ(rows(r).size(), 4U) << k.name;
        r.step(14);
        EXPECT_EQ(r.c().world.count(obj_inventory_panel::kTypeName), 0) << k.name;
        r.step();
        EXPECT_EQ(r.c().world.count(obj_inventory_panel::kTypeName), 1) << k.name;
    }
}

// Join is held up by the checkpoint screen alone and goes through even under obj_kd_boss. Leave is
// held up by the checkpoint screen and by obj_kd_boss, but not by obj_mini_boss. A tap that is
// held up sends nothing and leaves the screen open.
TEST(OlderFighterScreen, JoinAndLeaveFollowTheFlyingSlotTheCheckpointScreenAndTheBigBoss) {
    struct Case {
        const char* name;
        bool flying;
        const char* blocker; // "" none
        std::vector<std::string> sent;
        bool closed;
    };
    const Case cases[] = {
        {"join", false, "", {"sm_rf,0,beta#"}, true},
        {"join under a boss", false, "obj_kd_boss", {"sm_rf,0,beta#"}, true},
        {"join under the checkpoint screen", false, "obj_checkpoint_transition", {}, false},
        {"leave", true, "", {"sm_fleave,beta#"}, true},
        {"leave under the mini boss", true, "obj_mini_boss", {"sm_fleave,beta#"}, true},
        {"leave under a boss", true, "obj_kd_boss", {}, false},
        {"leave under the checkpoint screen", true, "obj_checkpoint_transition", {}, false},
    };
    for (const Case& k : cases) {
        FighterScreenRig r(older_hangar());
        rt::InstanceId ai = -1;
        // A flying fighter needs both: the slot number, which turns that row's Join into Leave,
        // and an instance in network_ship[2], which Leave has to destroy.
        if (k.flying) {
            r.w.g().active_fighter_slot = 0;
            ai = r.c().world.create("obj_mass_loot", 100, 100)->id();
            r.w.g().network_ship[2] = ai;
        }
        if (*k.blocker) r.c().world.create(k.blocker, 0, -500);
        ASSERT_NE(open_older(r), nullptr) << k.name;
        if (k.flying) {
            // The button's word changes for obj_kd_boss alone. Under the checkpoint screen it
            // still reads Leave although the tap does nothing.
            EXPECT_EQ(fighter_join_word(r.c(), 0),
                      std::string(k.blocker) == "obj_kd_boss" ? "Boss" : "Leave");
        }
        tap_join(r, *rows(r).front());
        EXPECT_EQ(join_messages(r), k.sent) << k.name;
        EXPECT_EQ(!r.c().world.any(obj_fighter_menu::kTypeName), k.closed) << k.name;
        if (k.sent.empty()) continue;
        // -1 is expected for both: Leave clears the slot, and Join leaves it unset until the
        // server answers.
        EXPECT_EQ(r.w.g().active_fighter_slot, -1) << k.name << ": Join does not mark the slot";
        // Joining starts the fly-in picture. Leaving has none and removes the fighter's instance
        // instead.
        EXPECT_EQ(r.c().world.any(obj_fighter_fly_in::kTypeName), !k.flying) << k.name;
        if (k.flying) {
            EXPECT_EQ(r.c().world.find(ai), nullptr) << k.name;
        }
    }
}

// Since Join does not mark the slot, the reopened screen offers Join again, and nothing on this
// side holds back the second request.
TEST(OlderFighterScreen, ASecondJoinBeforeTheServersAnswerSendsItAgain) {
    FighterScreenRig r(older_hangar());
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(open_older(r), nullptr);
        tap_join(r, *rows(r).front());
    }
    EXPECT_EQ(r.sent("sm_rf"), (std::vector<std::string>{"sm_rf,0,beta#", "sm_rf,0,beta#"}));
    // "  Mk II" is seven characters long, so finding it at size - 7 puts it at the very end of the
    // title, both blanks included.
    EXPECT_EQ(fighter_row_title(r.c(), 2, 1).find("  Mk II"), fighter_row_title(r.c(), 2, 1).size() - 7)
        << "the label's own blank after the name's";
}

TEST(OlderFighterScreen, TheRowsArePulledBackToLimitsTakenFromTheScreensTop) {
    // At y 256 the server's opening leaves it; its cancel panel re-makes it at y 128.
    for (const bool reopened : {false, true}) {
        FighterScreenRig r(older_hangar({{"c_g", "1e30"}, {"f_lvl", "99"}}));
        obj_fighter_menu* menu = open_older(r);
        ASSERT_NE(menu, nullptr);
        if (reopened) {
            // Cancelling the confirmation is the way to the other resting height, so the test goes
            // through it rather than moving the menu.
            menu->upgrade(r.c(), *rows(r).front());
            obj_upgrade_confirm_panel* cancel = panel_of_kind(r, obj_upgrade_confirm_panel::kCancel);
            ASSERT_NE(cancel, nullptr);
            r.press_at(cancel->x + 20, cancel->y + 20);
            // The old menu was destroyed and a new one made, so the pointer has to be fetched
            // again before it is used.
            menu = r.c().world.first_as<obj_fighter_menu>();
            ASSERT_NE(menu, nullptr);
            r.step(2);
        }
        EXPECT_DOUBLE_EQ(menu->y, reopened ? 128 : 256);
        std::vector<obj_fighter_upgrade_panel*> list = rows(r);
        ASSERT_EQ(list.size(), 4U);
        // The first row starts 48 below the menu's top, so this puts it at 148, past the limit of
        // 70. The pull-up must bring it back to 70 or less, but by less than 16 beyond.
        for (obj_fighter_upgrade_panel* row : list)
            row->y += 100;
        menu->set_timer(obj_fighter_menu::kPullUpTimer, 1);
        r.step(30);
        // Measured from the menu's own y, the limit is 326 for the screen at 256 and 198 for the
        // one at 128. A fixed height would fail one of the two.
        EXPECT_LE(list.front()->y, menu->y + 70) << reopened;
        EXPECT_GT(list.front()->y, menu->y + 70 - 16) << reopened;
        // Throws the whole list far above the screen. This time the last row counts, and it must
        // come down to at least 166 below the menu's top.
        for (obj_fighter_upgrade_panel* row : list)
            row->y -= 2000;
        menu->set_timer(obj_fighter_menu::kPullDownTimer, 1);
        r.step(200);
        EXPECT_GE(list.back()->y, menu->y + 166) << reopened;
        EXPECT_LT(list.back()->y, menu->y + 166 + 16) << reopened;
    }
}

TEST(OlderFighterScreen, OnArrivalTheInventoryAndHelpStandBelowTheRestingTopAndHelpOpensTheAcademy) {
    FighterScreenRig r(older_hangar());
    obj_fighter_menu* menu = open_older(r);
    ASSERT_NE(menu, nullptr);
    EXPECT_DOUBLE_EQ(menu->y, 256);
    ASSERT_NE(r.inventory(), nullptr);
    // Both places follow from the resting top at 256: the inventory at 806, the help button at
    // 260. Placing them before the screen arrives would leave them off by the distance still to
    // travel.
    EXPECT_DOUBLE_EQ(r.inventory()->y, 256 + 550);
    EXPECT_EQ(r.inventory()->depth, obj_fighter_menu::kInventoryDepth);
    const rt::InstanceId help_id = menu->help_button; // the screen goes with the press
    auto* help = r.c().world.find_as<obj_kd_button>(help_id);
    ASSERT_NE(help, nullptr);
    EXPECT_DOUBLE_EQ(help->y, 256 + 4);
    ASSERT_TRUE(r.press(help_id));
    EXPECT_FALSE(r.c().world.any(obj_fighter_menu::kTypeName));
    auto* academy = r.c().world.first_as<obj_fighter_help>();
    ASSERT_NE(academy, nullptr);
    EXPECT_DOUBLE_EQ(academy->height, obj_fighter_help::kOlderHeight);
    // The help button is an instance of its own, so closing the screen has to destroy it too or it
    // would stay on top of the academy.
    EXPECT_EQ(r.c().world.find(help_id), nullptr);
}

} // namespace
