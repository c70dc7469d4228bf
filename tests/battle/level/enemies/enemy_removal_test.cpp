// What an enemy's removal reports to the server, watched on the loopback server: the shared kill of
// its cell, the level clear of the last enemy inside the view, the powerup enemies' own clear, and the
// silence of a room change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/enemies/obj_enemies.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/ship_rig.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// The enemy is created at height 300 with its target there too, so it has no way left to travel.
// Column and row are the cell that a shared kill names: 1 and 2 come out as "b_EC,1,2".
template <class T> T* enemy_at_row(ShipWireRig& r, int column, int row) {
    auto* e = r.c().world.create<T>(100, 300);
    e->target_y = 300;
    e->column = column;
    e->row = row;
    return e;
}

TEST(EnemyRemoval, APlainEnemysRemovalReportsTheClearAsTheLastOneAndSharesItsCell) {
    struct Case {
        const char* name;
        int send_LC, dont_share, others;
        Texts sent;
    };
    const std::vector<Case> cases = {
        {"last, inside the view", 1, 0, 0, {"sm_LC,5,beta#", "b_EC,1,2,beta#"}},
        {"last, reports off", 0, 0, 0, {"b_EC,1,2,beta#"}},
        {"last, not shared", 1, 1, 0, {"sm_LC,5,beta#"}},
        {"one more left", 1, 0, 1, {"b_EC,1,2,beta#"}},
    };
    for (const Case& k : cases) {
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        r.g().level = 5;
        r.g().send_LC = k.send_LC;
        // The others stand in column 0, away from the enemy in cell 1, 2, and their presence alone
        // keeps that one from being the last.
        for (int n = 0; n < k.others; ++n)
            enemy_at_row<obj_enemy_b>(r, 0, n);
        auto* e = enemy_at_row<obj_enemy_a>(r, 1, 2);
        e->dont_share = k.dont_share;
        r.c().world.destroy(e);
        EXPECT_TRUE(r.c().world.any("obj_gold_new")) << k.name;
        r.step();
        // The lists are compared whole, so order counts: the level clear comes before the shared
        // kill.
        EXPECT_EQ(r.texts(k.sent.size()), k.sent) << k.name;
    }
}

TEST(EnemyRemoval, TheLastPowerupEnemyReportsTheClearEvenWithReportsOffAndLeavesItsDropOnly) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.g().level = 5;
    r.g().send_LC = 0;
    r.c().world.destroy(enemy_at_row<obj_drone_powerup>(r, 1, 2));
    EXPECT_TRUE(r.c().world.any("obj_drone_drop"));
    EXPECT_FALSE(r.c().world.any("obj_gold_new"));
    r.step();
    // The enemy has a cell and was never told not to share it, yet no "b_EC" text may appear
    // beside the clear.
    EXPECT_EQ(r.texts(1), Texts{"sm_LC,5,beta#"});
}

TEST(EnemyRemoval, ARoomChangeRemovesTheEnemiesWithoutAReport) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    // Just the id is kept, because a pointer to the enemy would dangle once the room change has
    // removed it.
    const rt::InstanceId id = enemy_at_row<obj_enemy_a>(r, 1, 2)->id();
    r.c().goto_room(r.c().room_name());
    r.step(2);
    EXPECT_FALSE(r.c().world.exists(id));
    r.n.settle();
    EXPECT_EQ(r.texts(), Texts{});
}

} // namespace
