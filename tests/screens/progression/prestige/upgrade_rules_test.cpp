// The upgrade trees' rules as tables: where nodes stand at the three widths, the open rule, prerequisite
// cells, pick boundaries and the texts left, the prestige dialog's buttons, and the shipped tables.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "base/number.h"
#include "base/table.h"
#include "screens/progression/prestige/upgrade_rules.h"
#include "support/test_client.h"

namespace {

using namespace upgrades;

// Cells are 128 apart and y falls as gy grows. Column 10 stands 26 left of the middle: at width
// 430 that is 215 - 26 = 189. Cell (6, 13) is four columns left and thirteen rows up: 189 - 512 =
// -323 and 520 - 1664 = -1144. The width moves x only.
TEST(UpgradeRules, NodesStandFromTheirGridCellWithColumnTenOnTheViewsMiddle) {
    struct Case {
        double width, gx, gy, x, y;
    };
    const Case cases[] = {
        {430, 10, 0, 189, 520},    {522, 10, 0, 235, 520},    {696, 10, 0, 322, 520},
        {430, 6, 13, -323, -1144}, {522, 6, 13, -277, -1144}, {696, 6, 13, -190, -1144},
        {430, 14, 10, 701, -760},  {522, 14, 10, 747, -760},  {696, 14, 10, 834, -760},
    };
    for (const Case& e : cases) {
        const Place p = node_place(48, 80, e.width, e.gx, e.gy);
        EXPECT_EQ(p.x, e.x) << e.width << " " << e.gx << "," << e.gy;
        EXPECT_EQ(p.y, e.y) << e.width << " " << e.gx << "," << e.gy;
    }
}

// The prerequisite is a status: 0 neither, 1 owned, 2 picked. Because 2 is enough, a local pick
// opens the nodes behind it before anything is sent.
TEST(UpgradeRules, ANodeIsOpenWhenUnlockedOrItsPrerequisiteIsOwnedOrPicked) {
    struct Case {
        int unlocked, prerequisite;
        bool open;
    };
    for (const Case& e :
         {Case{1, 0, true}, Case{0, 0, false}, Case{0, 1, true}, Case{0, 2, true}, Case{1, 2, true}})
        EXPECT_EQ(is_open(e.unlocked, e.prerequisite), e.open) << e.unlocked << " " << e.prerequisite;
}

// The cell counts rows from 1 while nodes count from 0, so cell 3 names node 2. For node 3, cell 4
// is its own row.
TEST(UpgradeRules, APrerequisiteCellOutsideTheTableOrNamingItsOwnRowMakesARootAndSaysSo) {
    struct Case {
        double cell;
        long long node;
        long long expect; // -1 a root
        bool bad;
    };
    const double nan = std::nan("");
    // With 60 nodes, cell 60 is the last valid one and gives node 59, while 61 is a root and is
    // reported. Zero, negative and NaN cells are plain roots without a report. A fraction is
    // accepted: 2.5 gives node 1, just as 2 would.
    const Case cases[] = {{0, 3, -1, false},  {1, 3, 0, false},    {3, 3, 2, false},
                          {4, 3, -1, true},   {60, 3, 59, false},  {61, 3, -1, true},
                          {-2, 3, -1, false}, {nan, 3, -1, false}, {2.5, 3, 1, false}};
    for (const Case& e : cases) {
        bool bad = false;
        const auto p = prerequisite_of(e.cell, e.node, 60, bad);
        // Node numbers start at 0, so -1 can stand for the empty result without clashing with a
        // real node.
        EXPECT_EQ(p.value_or(-1), e.expect) << e.cell;
        EXPECT_EQ(bad, e.bad) << e.cell;
    }
}

TEST(UpgradeRules, APickFitsUpToTheBalanceAndTheTextShowsWhatIsLeft) {
    struct Case {
        double balance, picked, price;
        bool fits;
        std::string left; // after the pick, when it fits
    };
    // The limit is inclusive: 60 + 40 = 100 fits a balance of 100, 60 + 41 = 101 does not. A
    // fractional rest is shown as a whole number, 99.5 - 3 = 96.5 as "96". A free node fits even
    // an empty balance.
    const Case cases[] = {{100, 60, 40, true, "0"},
                          {100, 60, 41, false, ""},
                          {100, 0, 3, true, "97"},
                          {99.5, 0, 3, true, "96"},
                          {0, 0, 0, true, "0"}};
    for (const Case& e : cases) {
        EXPECT_EQ(pick_fits(e.picked, e.price, e.balance), e.fits)
            << e.balance << " " << e.picked << " " << e.price;
        if (e.fits) {
            // The second argument is the total including this pick, and the text is checked only
            // where the pick was allowed.
            EXPECT_EQ(remaining_text(e.balance, e.picked + e.price), e.left);
        }
    }
}

TEST(UpgradeRules, ThePrestigeDialogOffersButtonsByStatusPricesAndShipIcon) {
    struct Case {
        int status;
        double stardust, gems;
        std::string icon;
        DialogButtons shown;
    };
    // A price of 0 removes that currency's button. The gold ship needs a gem price and a ship
    // icon, so "3" has it and "4" does not. Status 2 keeps the price buttons and adds unbuy;
    // status 1, owned, offers nothing.
    const Case cases[] = {
        {0, 3, 40, "0", {.gold_ship = true, .gem = true, .stardust = true, .unbuy = false}},
        {0, 3, 40, "3", {.gold_ship = true, .gem = true, .stardust = true, .unbuy = false}},
        {0, 3, 40, "4", {.gold_ship = false, .gem = true, .stardust = true, .unbuy = false}},
        {2, 3, 40, "0", {.gold_ship = true, .gem = true, .stardust = true, .unbuy = true}},
        {1, 3, 40, "0", {}},
        {0, 0, 40, "0", {.gold_ship = true, .gem = true, .stardust = false, .unbuy = false}},
        {0, 3, 0, "0", {.gold_ship = false, .gem = false, .stardust = true, .unbuy = false}},
        {0, 0, 0, "3", {}},
        {2, 0, 5, "4", {.gold_ship = false, .gem = true, .stardust = false, .unbuy = true}},
    };
    for (const Case& e : cases)
        EXPECT_EQ(prestige_dialog_buttons(e.status, e.stardust, e.gems, e.icon), e.shown)
            << e.status << " " << e.stardust << " " << e.gems << " " << e.icon;
}

TEST(UpgradeRules, TheHighestPickedShipNodeGivesTheTierAndOnlyClassesOneToFourReplaceIt) {
    struct Case {
        std::set<long long> picked;
        int tier;
    };
    // Nodes 0, 5, 15 and 27 give tiers 2, 3, 4 and 5, and the highest picked one wins: {0, 27}
    // gives 5. Picks outside those four, such as {1, 2, 6}, leave the tier at 0.
    for (const Case& e :
         {Case{{}, 0}, Case{{0}, 2}, Case{{0, 5}, 3}, Case{{15}, 4}, Case{{0, 27}, 5}, Case{{1, 2, 6}, 0}})
        EXPECT_EQ(picked_ship_tier([&](long long n) { return e.picked.count(n) > 0; }), e.tier);
    for (const double k : {1.0, 2.0, 3.0, 4.0})
        EXPECT_TRUE(class_replaces_look(k)) << k;
    // The class is a double, so besides the neighbours 0 and 5 a fraction inside the range, a
    // negative and NaN must be refused too.
    for (const double k : {0.0, 5.0, 7.0, 1.5, -1.0, std::nan("")})
        EXPECT_FALSE(class_replaces_look(k)) << k;
}

// A pick has no comma between letter and card, while the premium purchase does have one after its
// g. The class and the closing # are not part of these texts.
TEST(UpgradeRules, TheMessagesPutTheLetterRightBeforeTheCard) {
    EXPECT_EQ(pick_message("p", "pst_00"), "sm_prpt,ppst_00");
    EXPECT_EQ(pick_message("g", "pst_01"), "sm_prpt,gpst_01");
    EXPECT_EQ(prestige_message(false), "sm_cNPUg,normal");
    EXPECT_EQ(prestige_message(true), "sm_cNPUg,zero");
    EXPECT_EQ(premium_purchase_message("prm_500"), "sm_bpti,g,prm_500");
}

// The shipped tables as the client loads them.
TEST(UpgradeTables, TheShippedTablesKeepTheirPromises) {
    test::TestClient t;
    t.start();
    t.run_until(4); // the tables load at step 3
    struct Tree {
        const base::Table* table;
        bool premium;
        // Exclusive upper bound for the icon column: 27 allows icons 0 to 26.
        int icons;
    };
    for (const Tree& tree :
         {Tree{&t.g().prestige_menu_data, false, 27}, Tree{&t.g().premium_menu_data, true, 24}}) {
        const base::Table& tab = *tree.table;
        const auto count = static_cast<long long>(tab.item_count());
        // The highest ship node is 27, which sits in row 28. Stopping here on a shorter table
        // keeps the ship node checks below within it.
        ASSERT_GE(count, tree.premium ? 1 : 28);
        for (long long k = 0; k < count; ++k) {
            const long long row = k + 1;
            const std::string& card = tab.at(row, kCard);
            EXPECT_FALSE(card.empty()) << row;
            // Comma and # delimit the messages a card is put into, so a card containing either
            // would split its own message.
            EXPECT_EQ(card.find_first_of(",#"), std::string::npos) << row;
            // Ids run without gaps in row order, from 0 in the prestige tree and from
            // kPremiumIdBase in the premium tree.
            EXPECT_EQ(base::to_number(tab.at(row, kId)),
                      static_cast<double>(k + (tree.premium ? kPremiumIdBase : 0)))
                << row;
            for (const int price_column : {kStardustPrice, kGemPrice}) {
                const double price = base::to_number(tab.at(row, price_column));
                // Comparisons with NaN are false, so a price that came out as NaN fails here as
                // well.
                EXPECT_TRUE(price >= 0 && std::floor(price) == price) << row << " " << price_column;
            }
            if (tree.premium) {
                EXPECT_EQ(base::to_number(tab.at(row, kStardustPrice)), 0) << row;
            }
            const double prerequisite = base::to_number(tab.at(row, kPrerequisite));
            // Strictly less than the row: a node may name only an earlier row, or 0 for a root.
            // Row 5 may name 1 to 4. This rules out a node requiring itself and any circle of
            // prerequisites.
            EXPECT_TRUE(prerequisite >= 0 && prerequisite < static_cast<double>(row)) << row;
            const double icon = base::to_number(tab.at(row, kIcon));
            EXPECT_TRUE(icon >= 0 && icon < tree.icons && std::floor(icon) == icon) << row;
        }
        if (tree.premium) continue;
        // Ship node i must carry icon i, 0 to 3, and cost gems, which are the two conditions the
        // dialog sets for offering the gold ship.
        for (int i = 0; i < 4; ++i) {
            const long long row = kShipNodes[i] + 1;
            EXPECT_EQ(tab.at(row, kIcon), std::to_string(i)) << row;
            EXPECT_GT(base::to_number(tab.at(row, kGemPrice)), 0) << row;
        }
    }
}

} // namespace
