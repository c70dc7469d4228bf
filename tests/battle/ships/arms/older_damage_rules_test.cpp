// The older four-weapon damage formulas.
#include <gtest/gtest.h>

#include <string_view>

#include "battle/ships/arms/older_damage_rules.h"

namespace {

// These tables pin down the arithmetic of one hit and the small rules around it. A hit's damage is
// the kind's damage times the munition's, raised to a floor, then multiplied if a critical lands,
// and for some kinds multiplied again by dark energy. The critical draw is passed in, so each row
// has one exact result with no randomness. The remaining tests cover the names and numbers the
// damage path looks up by kind, and the two thresholds that decide when a log or a free cast goes
// out.
TEST(OlderDamageRules, DamageFloorCriticalBonusesAndDarkEnergyInOneTable) {
    struct Case {
        const char* what;
        OlderHit hit;
        double draw;
        OlderHitDamage out;
    };
    // Floor 1, critical multiple 3, armour-break bonus 3, target-matrix bonus 2.
    auto hit = [](double kind_damage, double munition, double chance, std::string_view kind = "vulcan",
                  bool armour = false, bool matrix = false, bool dark = false) {
        OlderHit h;
        h.kind_damage = kind_damage;
        h.munition_damage = munition;
        h.damage_min = 1;
        h.critical_chance = chance;
        h.critical_multiplier = 3;
        h.armor_broke = armour;
        h.armor_break_bonus = 3;
        h.target_matrix = matrix;
        h.target_matrix_bonus = 2;
        h.dark_energy = dark;
        h.kind = kind;
        return h;
    };
    // Rows expect {damage, raised to the floor, critical}. The draw must be strictly below the
    // chance: 49.9 passes 50, and 50 itself misses. The floor comes before the critical, so 0
    // times 5 becomes 1 and then 3.
    const Case cases[] = {
        {"plain", hit(2, 5, 0), 0, {10, false, false}},
        {"floor", hit(1, 0.5, 0), 0, {1, true, false}},
        {"critical", hit(2, 5, 50), 49.9, {30, false, true}},
        {"missed critical", hit(2, 5, 50), 50, {10, false, false}},
        {"floor then critical", hit(0, 5, 50), 10, {3, true, true}},
        {"armour broken", hit(2, 5, 20, "vulcan", true), 50, {30, false, true}},
        {"target matrix", hit(2, 5, 20, "vulcan", false, true), 50, {10, false, false}},
        {"both bonuses", hit(2, 5, 20, "vulcan", true, true), 99, {30, false, true}},
        {"dark energy beam", hit(2, 5, 50, "beam", false, false, true), 0, {75, false, true}},
        {"dark energy homing", hit(2, 5, 50, "homing", false, false, true), 0, {75, false, true}},
        {"dark energy vulcan", hit(2, 5, 50, "vulcan", false, false, true), 0, {30, false, true}},
        {"dark energy, no critical", hit(2, 5, 0, "beam", false, false, true), 0, {10, false, false}},
    };
    // Bonuses scale the chance, not the damage. Armour break makes 20 into 60, above the draw of
    // 50, while the matrix makes it 40, below it. Neither alone reaches 99, so that row needs both
    // to count together.
    for (const Case& k : cases) {
        const OlderHitDamage out = older_hit_damage(k.hit, k.draw);
        // Dark energy multiplies a critical by 2.5 for beam and homing: 2 times 5 times 3 is 30,
        // then 75. The vulcan stays at 30, and without a critical the beam stays at 10.
        EXPECT_EQ(out.damage, k.out.damage) << k.what;
        EXPECT_EQ(out.raised_to_min, k.out.raised_to_min) << k.what;
        EXPECT_EQ(out.critical, k.out.critical) << k.what;
    }
}

TEST(OlderDamageRules, EachKindHasItsDamageStatAndTally) {
    struct Case {
        const char* kind;
        const char* stat;
        int tally;
    };
    // The stat is the kind with "Damage" appended, even for an unknown or empty kind. The tally is
    // matched against the four known kinds, and -1 means that there is none to add to.
    const Case cases[] = {{"beam", "beamDamage", 0},     {"vulcan", "vulcanDamage", 1},
                          {"homing", "homingDamage", 2}, {"turret", "turretDamage", 3},
                          {"laser", "laserDamage", -1},  {"", "Damage", -1}};
    for (const Case& k : cases) {
        EXPECT_EQ(older_damage_stat(k.kind), k.stat);
        EXPECT_EQ(older_tally_index(k.kind), k.tally) << k.kind;
    }
}

TEST(OlderDamageRules, TalliesAreReportedOnceTheBeamIsAboveNothingOrAnotherAboveAHalf) {
    EXPECT_FALSE(damage_log_due(0, 0, 0, 0));
    EXPECT_TRUE(damage_log_due(0.1, 0, 0, 0));
    // Each tally is tested by itself: three at exactly 0.5 add up to 1.5 and still do not make a
    // log due.
    EXPECT_FALSE(damage_log_due(0, 0.5, 0.5, 0.5));
    EXPECT_TRUE(damage_log_due(0, 0.6, 0, 0));
    EXPECT_TRUE(damage_log_due(0, 0, 0.6, 0));
    EXPECT_TRUE(damage_log_due(0, 0, 0, 0.6));
}

TEST(OlderDamageRules, AFreecastHappensWhenTheDrawIsBelowTheChance) {
    EXPECT_TRUE(freecast_happens(9, 10));
    EXPECT_FALSE(freecast_happens(10, 10));
    // The comparison is strict, so a chance of 0 fails even on the lowest draw.
    EXPECT_FALSE(freecast_happens(0, 0));
    EXPECT_TRUE(freecast_happens(100, 101));
}

} // namespace
