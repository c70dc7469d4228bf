// The older four-weapon damage path: its hits, its damage tallies and log, and the free cast.
#include <gtest/gtest.h>

#include "battle/ships/arms/older_damage.h"
#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "support/damage_rig.h"

namespace {

// Hits are dealt here to a real enemy in a small world, and the results are read from its hit
// points, the shared globals and the network controller's queue. A hit looks up its owner's stats,
// takes its damage off the enemy and adds to a tally only when it is our own and was not raised to
// the floor. The tallies build up in the globals until the log sends them in one message and
// clears them. The free cast uses the same queue.
TEST(OlderDamage, KindStatsFloorCriticalsAndTalliesInOneTable) {
    struct Case {
        const char* what;
        const char* owner;
        const char* kind;
        double damage_min;
        double dark_energy;
        double dealt;        // munition damage 5
        double beam, vulcan; // the tallies after the hit
    };
    // Own stats: vulcanDamage 2, beamDamage 3, homingDamage 4 with a certain critical of x3; beta's
    // vulcanDamage 6 with no critical.
    const Case cases[] = {
        {"own vulcan", "self", "vulcan", 0, 0, 30, 0, 30},
        {"own beam with dark energy", "self", "beam", 0, 1, 112.5, 112.5, 0},
        {"dark energy leaves the vulcan alone", "self", "vulcan", 0, 1, 30, 0, 30},
        {"raised to the floor is not tallied", "self", "vulcan", 50, 0, 150, 0, 0},
        {"a partner's hit is not tallied", "beta", "vulcan", 0, 0, 30, 0, 0},
        {"an unknown kind deals its floor", "self", "laser", 1, 0, 3, 0, 0},
    };
    for (const Case& k : cases) {
        // A new rig for each row starts the tallies at zero, so one row's damage cannot leak into
        // the next.
        test::DamageRig r;
        r.stat("vulcanDamage", "2");
        r.stat("beamDamage", "3");
        // A chance of 100 makes each of our own hits critical: the beam deals 3 times 5 times 3,
        // or 45, and dark energy takes that to 112.5.
        r.stat("criticalChance", "100");
        r.stat("criticalMultiplier", "3");
        // Beta is given no critical chance, so its hit is plainly 6 times 5, or 30.
        r.stat("vulcanDamage", "6", "beta");
        r.g().damage_min = k.damage_min;
        r.g().dark_energy = k.dark_energy;
        r.g().numbers_count = 30; // this path shows its number whatever the count
        auto* ship = r.c().world.create<uitest::Recorder>(0, 0);
        // The local ship has to be set before the hit, because the enemy is marked with its id.
        r.g().local_ship = ship->id();
        // 1000 hit points outlast the largest hit in the table, 150, so the subtraction below
        // shows the whole damage.
        test::test_enemy& enemy = r.enemy(1000);
        test::TestMunition& shot = r.munition(k.owner, 5, 2);
        dealDamage(r.c(), shot, enemy, k.kind, 0, 0);
        EXPECT_EQ(enemy._hp, 1000 - k.dealt) << k.what;
        EXPECT_EQ(r.g().beam_damage, k.beam) << k.what;
        EXPECT_EQ(r.g().vulcan_damage, k.vulcan) << k.what;
        EXPECT_EQ(r.g().numbers_count, 31) << k.what;
        // Only our own hits mark the enemy; beta's leaves the mark at 0.
        EXPECT_EQ(enemy.dps_ship, std::string(k.owner) == "self" ? ship->id() : 0) << k.what;
    }
}

TEST(OlderDamage, TheDamageLogAndTheFreecastQueueTheirMessages) {
    test::DamageRig r;
    auto* n = r.c().world.create<obj_network_controller>(0, 0);
    // A vulcan tally of exactly 0.5 is not enough to send a log, and the call must leave it in
    // place, since it appears in the later message.
    r.g().vulcan_damage = 0.5;
    updateDamageDealt(r.c());
    EXPECT_TRUE(n->up_buffer.empty());
    // Any beam damage makes the log due, and the message then carries all four tallies, including
    // the vulcan's waiting 0.5.
    r.g().beam_damage = 0.25;
    r.g().turret_damage = 12;
    updateDamageDealt(r.c());
    ASSERT_EQ(n->up_buffer.size(), 1u);
    // Fractions are written with two decimals and whole numbers with none.
    EXPECT_EQ(n->up_buffer.back(), "sm_logDamage,0.25,0.50,0,12");
    // Sending clears the tallies, or the next log would count the same damage twice.
    EXPECT_EQ(r.g().vulcan_damage + r.g().beam_damage + r.g().turret_damage, 0);

    EXPECT_EQ(checkFreecast(r.c()), 0); // no chance yet
    // 101 lies above even a draw of 100, so the cast does not depend on luck.
    r.stat("freecastChance", "101");
    EXPECT_EQ(checkFreecast(r.c()), 1);
    ASSERT_EQ(n->up_buffer.size(), 2u);
    EXPECT_EQ(n->up_buffer.back(), "bhv_Freecast");
}

} // namespace
