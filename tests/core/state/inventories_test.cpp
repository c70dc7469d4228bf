// The inventory and owned-upgrade answers of the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "core/state/inventories.h"
#include "support/test_client.h"

namespace {

struct InventoryView {
    const std::vector<int>& items;
    const std::vector<int>& quantities;
    int length;
};

InventoryView view(Globals& g, const std::string& kind) {
    if (kind == "d") return {g.drone_inventory_items, g.drone_inventory_quantities, g.drone_inventory_length};
    if (kind == "f")
        return {g.fighter_inventory_items, g.fighter_inventory_quantities, g.fighter_inventory_length};
    return {g.clothes_inventory_items, g.clothes_inventory_quantities, g.clothes_inventory_length};
}

TEST(Inventories, ListsOfEachKind) {
    struct Case {
        const char* kind;
        const char* list;
        std::vector<int> items, quantities;
    };
    const Case cases[] = {
        {"d", "3-1-3-7-3", {1, 3, 7}, {1, 3, 1}},
        {"f", "12-4", {4, 12}, {1, 1}}, // by number, not by text
        {"h", "x", {}, {}},
        {"h", "", {}, {}},
        {"d", "--5--5-", {5}, {2}},          // empty pieces are no ids
        {"d", "2.9-2-junk", {0, 2}, {1, 2}}, // junk reads as 0, a fraction as its whole part
        {"f", "-3", {3}, {1}},               // "-" splits, so no id is ever negative
        {"d", "1e12-4", {4}, {1}},           // an id no row can have is left out
        {"h", "9-x", {0, 9}, {1, 1}},        // "x" means none only as the whole list
    };
    for (const Case& k : cases) {
        test::TestClient t;
        EXPECT_EQ(view(t.g(), k.kind).length, -1) << "before any answer";
        bhv_opInvNew(t.c(), k.kind, k.list);
        const InventoryView v = view(t.g(), k.kind);
        EXPECT_EQ(v.items, k.items) << k.kind << " " << k.list;
        EXPECT_EQ(v.quantities, k.quantities) << k.kind << " " << k.list;
        EXPECT_EQ(v.length, static_cast<int>(k.items.size())) << k.kind << " " << k.list;
        EXPECT_TRUE(t.c().trace.contains("opening inventory"));
    }
}

TEST(Inventories, AnAnswerReplacesOnlyItsOwnKind) {
    test::TestClient t;
    Globals& g = t.g();
    bhv_opInvNew(t.c(), "d", "5-5-6");
    bhv_opInvNew(t.c(), "f", "2");
    bhv_opInvNew(t.c(), "d", "1");
    EXPECT_EQ(g.drone_inventory_items, std::vector<int>{1});
    EXPECT_EQ(g.drone_inventory_quantities, std::vector<int>{1});
    EXPECT_EQ(g.fighter_inventory_items, std::vector<int>{2});
    EXPECT_EQ(g.clothes_inventory_length, -1);
    bhv_opInvNew(t.c(), "q", "1-2"); // no such kind
    bhv_opInvNew(t.c(), "", "1-2");
    EXPECT_EQ(g.drone_inventory_items, std::vector<int>{1});
    EXPECT_EQ(g.clothes_inventory_length, -1);
}

TEST(Inventories, OwnedUpgrades) {
    struct Case {
        const char* list;
        std::vector<int> prestige, premium; // after the answer; node 1 of each tree was picked
    };
    const Case cases[] = {
        {"0-2-501", {1, 2, 1, 0, 0}, {0, 2, 0}},
        {"3-500-502-502", {0, 2, 0, 1, 0}, {1, 2, 1}},
        {"1-501", {0, 2, 0, 0, 0}, {0, 2, 0}}, // a picked node stays picked either way
        {"x", {0, 2, 0, 0, 0}, {0, 2, 0}},
        {"", {0, 2, 0, 0, 0}, {0, 2, 0}},
        {"5-99-503-4096-1e300-0.5-junk", {1, 2, 0, 0, 0}, {0, 2, 0}}, // ids of no node; junk is 0
    };
    for (const Case& k : cases) {
        test::TestClient t;
        Globals& g = t.g();
        g.prestige_menu_data = base::Table({{"h"}, {"p0"}, {"p1"}, {"p2"}, {"p3"}, {"p4"}});
        g.premium_menu_data = base::Table({{"h"}, {"m0"}, {"m1"}, {"m2"}});
        // Everything owned before, so the answer must clear what it does not name.
        for (int j = 0; j < 5; ++j)
            g.prestige_menu_status.set(j, 1);
        for (int j = 0; j < 3; ++j)
            g.premium_menu_status.set(j, 1);
        g.prestige_menu_status.set(1, 2);
        g.premium_menu_status.set(1, 2);
        bhv_opInvNew(t.c(), "c", k.list);
        EXPECT_EQ(g.prestige_menu_status.values(), k.prestige) << k.list;
        EXPECT_EQ(g.premium_menu_status.values(), k.premium) << k.list;
    }
}

TEST(Inventories, OwnedUpgradesFillTreesWithNoStateYet) {
    test::TestClient t;
    Globals& g = t.g();
    g.prestige_menu_data = base::Table({{"h"}, {"p0"}, {"p1"}, {"p2"}});
    g.premium_menu_data = base::Table({{"h"}, {"m0"}, {"m1"}});
    rt::ScriptArgs a;
    a.push("c");
    a.push("2-500");
    bhv_opInv(t.c(), a); // the older name does the same
    EXPECT_EQ(g.prestige_menu_status.values(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(g.premium_menu_status.values(), (std::vector<int>{1, 0}));
}

} // namespace
