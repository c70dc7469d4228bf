// A munition's hit on an enemy through the game: criticals, cross-attack stacks, the kill and its
// explosion, the floating number and its cap, and the critical roll from the game's generator.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/random.h"
#include "battle/ships/arms/deal_damage.h"
#include "battle/ships/texts/obj_damage_number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "support/damage_rig.h"

namespace {

// A seed whose first critical draw (a whole number from 0 to 100) is `draw`.
std::uint64_t seed_drawing(long long draw) {
    // Each seed gets a fresh generator, so the draw compared here is the first one after seeding.
    // Seeds are tried upward from 1, and the lowest match is returned, which gives the same seed
    // on every run.
    for (std::uint64_t seed = 1; seed < 100000; ++seed)
        if (base::Random(seed).irandom(100) == draw) return seed;
    ADD_FAILURE() << "no seed draws " << draw;
    // The failure is already recorded, so this seed only lets the caller finish. Its results mean
    // nothing in that case.
    return 1;
}

TEST(Critical, TheRollTakesOneDrawOfTheGamesGeneratorAtEveryChance) {
    // The test seeds the context's generator so that its next draw is the case's.
    struct Case {
        double chance;
        long long draw;
        int level;
    };
    // Whole hundreds of the chance are certain levels, and the rest wins one more level when the
    // draw is below it. For a chance of 150, a draw of 49 is below 50 and gives 2, while 50 is not
    // and gives 1. At 200 the rest is 0, so even a draw of 0 adds nothing.
    const Case cases[] = {{0, 0, 0},    {99, 98, 1}, {99, 99, 0},   {100, 0, 1},  {100, 100, 1}, {150, 49, 2},
                          {150, 50, 1}, {200, 0, 2}, {200, 100, 2}, {250, 49, 3}, {250, 50, 2}};
    test::TestClient t;
    for (const Case& k : cases) {
        t.c().random.seed(seed_drawing(k.draw));
        const auto before = t.c().random.draws();
        EXPECT_EQ(scr_rollCritical(t.c(), k.chance), k.level) << k.chance << " draw " << k.draw;
        // The roll must use up one draw even where the result is certain, as at 0, 100 or 200.
        // Skipping it there would shift the later draws of the shared generator.
        EXPECT_EQ(t.c().random.draws() - before, 1u) << k.chance;
    }
}

TEST(DealDamage, CriticalsStacksOwnersAndMissilesInOneTable) {
    struct Case {
        const char* what;
        const char* owner;
        double critical;
        int player_shot;
        int emp, bleed; // before the hit
        double dealt;   // base damage 10
        int emp_after, bleed_after;
    };
    // A critical multiplies the base by its level and by the owner's c_mp, so level 2 gives 10 x 2
    // x 3 = 60, and a missing c_mp gives 0. The cross-attack factor follows the smaller stack:
    // over 10 it is 2, over 30 it is 3, over 60 it is 4 and over 100 it is 5. That is why 120 and
    // 5 still deals 10. A player's shot raises emp for "self" and bleed for a partner before the
    // factor is taken, and a stack ends at 120.
    const Case cases[] = {
        {"level 2, c_mp 3", "self", 2, 1, 0, 0, 60, 1, 0},
        {"level 1, c_mp 3", "self", 1, 1, 0, 0, 30, 1, 0},
        {"a partner without c_mp yet", "beta", 1, 1, 0, 0, 0, 0, 1},
        {"both at 10", "self", 0, 0, 10, 10, 10, 10, 10},
        {"both at 11", "self", 0, 0, 11, 11, 20, 11, 11},
        {"both at 30", "self", 0, 0, 30, 30, 20, 30, 30},
        {"both at 31", "self", 0, 0, 31, 31, 30, 31, 31},
        {"both at 60", "self", 0, 0, 60, 60, 30, 60, 60},
        {"both at 61", "self", 0, 0, 61, 61, 40, 61, 61},
        {"both at 100", "self", 0, 0, 100, 100, 40, 100, 100},
        {"both at 101", "self", 0, 0, 101, 101, 50, 101, 101},
        {"120 and 5", "self", 0, 0, 120, 5, 10, 120, 5},
        {"the own hit lifts its stack over 10 first", "self", 0, 1, 10, 11, 20, 11, 11},
        {"a partner's hit lifts the other stack", "beta", 0, 1, 11, 10, 20, 11, 11},
        {"the own stack stops at 120", "self", 0, 1, 120, 0, 10, 120, 0},
        {"the other stack stops at 120", "alpha", 0, 1, 0, 119, 10, 0, 120},
        {"a missile is multiplied and raises nothing", "self", 0, 0, 61, 61, 40, 61, 61},
    };
    test::DamageRig r;
    r.stat("c_mp", "3");
    for (const Case& k : cases) {
        // A million hit points keep the enemy alive through the hardest case, so the loss can be
        // read straight from _hp. The values are whole numbers that a double holds exactly, which
        // allows the exact comparison below.
        test::test_enemy& enemy = r.enemy(1e6);
        enemy.emp_stax = k.emp;
        enemy.bleed_stax = k.bleed;
        test::TestMunition& shot = r.munition(k.owner, 10, k.critical, k.player_shot);
        dealDamageXY(r.c(), shot, enemy, "s_dmg", 120, 80);
        EXPECT_EQ(enemy._hp, 1e6 - k.dealt) << k.what;
        EXPECT_EQ(enemy.emp_stax, k.emp_after) << k.what;
        EXPECT_EQ(enemy.bleed_stax, k.bleed_after) << k.what;
        auto* number = r.c().world.first_as<obj_damage_number>();
        // The checks after this read through the pointer, so a missing number has to end the test
        // here.
        ASSERT_NE(number, nullptr) << k.what;
        EXPECT_EQ(number->damage_string, getNumberString(k.dealt)) << k.what;
        EXPECT_EQ(number->crit, static_cast<int>(k.critical)) << k.what;
        EXPECT_EQ(number->x, 120) << k.what;
        // The next case looks up the first number in the world, so this one has to go or it would
        // be found again. The enemy and the shot go too, which leaves each case a single target.
        r.c().world.destroy_all<obj_damage_number>();
        r.c().world.destroy(&enemy);
        r.c().world.destroy(&shot);
    }
}

TEST(DealDamage, AHitToExactlyZeroKillsAndLeavesAnExplosionThatBurnsOut) {
    test::DamageRig r;
    // A hit of 10 leaves half a point. The enemy must live on that, so the remaining health is not
    // rounded down before the check for death.
    test::test_enemy& survivor = r.enemy(10.5);
    dealDamageXY(r.c(), r.munition("self", 10), survivor, "s_dmg", 0, 0);
    EXPECT_TRUE(survivor.alive());
    EXPECT_EQ(r.count(kKillExplosionType), 0);

    test::test_enemy& enemy = r.enemy(10);
    dealDamageXY(r.c(), r.munition("self", 10), enemy, "s_dmg", 0, 0);
    EXPECT_FALSE(enemy.alive());
    // The one enemy still counted is the survivor from above.
    EXPECT_EQ(r.count(kEnemyFamilyType), 1);
    ASSERT_EQ(r.count(kKillExplosionType), 1);
    // The hit was reported at 0, 0, so an x of 300 shows that the explosion does not take its
    // place from the hit point.
    EXPECT_EQ(r.c().world.first(kKillExplosionType)->x, 300);
    // The longest of its cases, one delayed burst, is over 16 steps on.
    for (int n = 0; n < 17; ++n)
        r.c().step();
    EXPECT_EQ(r.count(kKillExplosionType), 0);
}

TEST(DealDamage, TwoMunitionsThatKillAnEnemyInOneStepKillItOnce) {
    test::DamageRig r;
    // The counter lives in the test because the enemy is freed during the step and cannot be asked
    // afterwards.
    int removals = 0;
    // With 15 hit points the first shot of 10 leaves 5 and the second kills, so the third comes
    // too late.
    auto& enemy = r.enemy<test::CountingEnemy>(15);
    enemy.removals = &removals;
    test::TestMunition* shots[] = {&r.munition("self", 10, 0, 1, 300, 400),
                                   &r.munition("self", 10, 0, 1, 300, 400),
                                   &r.munition("self", 10, 0, 1, 300, 400)};
    r.c().step();
    // The first two landed (the enemy is freed with its step); the third touched no live enemy.
    EXPECT_EQ(shots[0]->contacts + shots[1]->contacts, 2);
    EXPECT_EQ(shots[2]->contacts, 0);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(r.count(kKillExplosionType), 1);
    // Both hits that landed show a number, the killing one included.
    EXPECT_EQ(r.g().numbers_count, 2);
    // A further step would bring out a removal that was queued twice.
    r.c().step();
    EXPECT_EQ(removals, 1);
}

TEST(DealDamage, TheFlashStartsOnlyWhenNoneRunsAndRunsDownOneAStep) {
    test::DamageRig r;
    test::test_enemy& enemy = r.enemy(1e6);
    test::TestMunition& shot = r.munition("self", 1);
    dealDamageXY(r.c(), shot, enemy, "s_dmg", 0, 0);
    // A hit sets the counter to 3 when it stands at 0. A second hit at 2 leaves it at 2, so steady
    // fire cannot hold the flash on by restarting it.
    EXPECT_EQ(enemy._flash_ticks, 3);
    r.c().step();
    EXPECT_EQ(enemy._flash_ticks, 2);
    dealDamageXY(r.c(), shot, enemy, "s_dmg", 0, 0);
    EXPECT_EQ(enemy._flash_ticks, 2);
    r.c().step();
    r.c().step();
    EXPECT_EQ(enemy._flash_ticks, 0);
    r.c().step();
    // The countdown rests at 0. Going below would matter, because the next hit starts a flash only
    // when none is running.
    EXPECT_EQ(enemy._flash_ticks, 0);
    dealDamageXY(r.c(), shot, enemy, "s_dmg", 0, 0);
    EXPECT_EQ(enemy._flash_ticks, 3);
}

TEST(DealDamage, At24LiveTextsOneMoreHitShowsANumberAndTheNextNoneThoughBothDealDamage) {
    test::DamageRig r;
    // Setting the count directly stands in for 24 live texts without having to make them.
    r.g().numbers_count = 24;
    test::test_enemy& enemy = r.enemy(100);
    test::TestMunition& shot = r.munition("self", 10);
    dealDamageXY(r.c(), shot, enemy, "s_dmg", 0, 0);
    dealDamageXY(r.c(), shot, enemy, "s_dmg", 0, 0);
    // The first hit finds 24 and shows its number, which makes 25. The second finds 25 and shows
    // none, yet both take their 10 from the 100.
    EXPECT_EQ(enemy._hp, 80);
    EXPECT_EQ(r.count(obj_damage_number::kTypeName), 1);
    EXPECT_EQ(r.g().numbers_count, 25);
    r.client.run_steps(26); // the number goes and gives its place back
    EXPECT_EQ(r.count(obj_damage_number::kTypeName), 0);
    EXPECT_EQ(r.g().numbers_count, 24);
}

} // namespace
