// The older economy's formulas and lookups, at the edges of their tables and with the values a server
// could send by mistake.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/older/older_formulas.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "runtime/instance.h"
#include "support/test_client.h"

namespace {

// Joins a plain instance to the ArmsBonusShip fields, so updateArmsBonuses has a ship whose
// `_arms_damage_bonus` and `_arms_damage_type` can be read back. The other ship type of these
// tests is declared by name only and lacks those fields.
class older_test_ship : public rt::Instance, public ArmsBonusShip {
public:
    // The tests declare this name and also pass it to create_as as plain text, so both spellings
    // have to stay the same.
    static constexpr const char* kTypeName = "older_test_ship";
};

// Checks the step table in both directions: from an amount to its level, and from a level back to
// its least amount and its bonus.
TEST(OlderFormulas, PowerLevels) {
    struct Case {
        double amount;
        int level;
    };
    // The steps begin at 0, 5, 10, 25 and 50 and double from there up to 3200. The lower edge
    // belongs to the new level: 4.99 is still level 1 and 5 is level 2. A negative amount stays at
    // level 1 and a huge one stops at level 11.
    const Case cases[] = {{-1, 1},   {0, 1},     {4.99, 1},  {5, 2},     {9, 2},     {10, 3},  {24, 3},
                          {25, 4},   {49, 4},    {50, 5},    {100, 6},   {200, 7},   {400, 8}, {800, 9},
                          {1599, 9}, {1600, 10}, {3199, 10}, {3200, 11}, {1e308, 11}};
    for (const Case& k : cases) {
        EXPECT_EQ(incGetLevels(k.amount), k.level) << k.amount;
        // Every level's least amount lies in the level, and the one below it does not.
        EXPECT_EQ(incGetLevels(incGetPowerLevelReqs(k.level)), k.level) << k.amount;
    }
    struct ByLevel {
        double level;
        double reqs, bonus, percent;
    };
    // Levels outside the table are held to its ends, so 12 and 1e308 read as level 11 while 0 and
    // -1e308 give nothing. A fraction is cut off, not rounded: 4.7 reads as level 4 with 25, 0.05
    // and 5.
    const ByLevel levels[] = {{1, 0, 0, 0},       {2, 5, 0.01, 1},       {4, 25, 0.05, 5},
                              {11, 3200, 8, 800}, {12, 3200, 8, 800},    {0, 0, 0, 0},
                              {-1e308, 0, 0, 0},  {1e308, 3200, 8, 800}, {4.7, 25, 0.05, 5}};
    for (const ByLevel& k : levels) {
        EXPECT_EQ(incGetPowerLevelReqs(k.level), k.reqs) << k.level;
        EXPECT_EQ(getDamageBonusMult(k.level), k.bonus) << k.level;
        // The drawn figure is the same bonus in percent, so 0.05 becomes 5 and 8 becomes 800.
        EXPECT_EQ(getDamageBonusMultDraw(k.level), k.percent) << k.level;
    }
}

TEST(OlderFormulas, Ranks) {
    struct Case {
        double experience;
        const char* rank;
    };
    // A rank starts above its bound, not on it: exactly 500 is still rank 14, and 501 is rank 15.
    // The bounds compare as fractions too, so 400.5 has already left rank 13. The number after #
    // is part of the returned text.
    const Case cases[] = {{501, "Nonary Admiral#15"},
                          {500, "Fleet Admiral#14"},
                          {400.5, "Fleet Admiral#14"},
                          {400, "Admiral#13"},
                          {100.1, "Captain#8"},
                          {100, "Commander#7"},
                          {71, "Lieutenant Commander#6"},
                          {21, "Seargeant#3"},
                          {10.01, "Wing Leader#2"},
                          {6, "Wing Pilot#1"},
                          {5, "Pilot#0"},
                          {-1e308, "Pilot#0"}};
    for (const Case& k : cases)
        EXPECT_EQ(getRankNW(k.experience), k.rank) << k.experience;
}

TEST(OlderFormulas, Names) {
    // The letters a to l fill a grid three wide and four high, row by row. With a as 0, k is 10,
    // so its x is 10 % 3 = 1 and its y is 10 / 3 = 3.
    EXPECT_EQ(getCodeCoordX("a"), 0);
    EXPECT_EQ(getCodeCoordY("a"), 0);
    EXPECT_EQ(getCodeCoordX("e"), 1);
    EXPECT_EQ(getCodeCoordY("e"), 1);
    EXPECT_EQ(getCodeCoordX("k"), 1);
    EXPECT_EQ(getCodeCoordY("k"), 3);
    EXPECT_EQ(getCodeCoordX("l"), 2);
    EXPECT_EQ(getCodeCoordY("l"), 3);
    // The backtick and m are the direct neighbours of a and l in ASCII. A capital, an empty text
    // and a text of two letters are refused as well, and both coordinates report -1.
    for (const char* outside : {"m", "A", "", "ab", "`"}) {
        EXPECT_EQ(getCodeCoordX(outside), -1) << outside;
        EXPECT_EQ(getCodeCoordY(outside), -1) << outside;
    }
    EXPECT_EQ(getDamageTypeName(1), "Vulcan");
    EXPECT_EQ(getDamageTypeNameLowercase(3), "turret");
    EXPECT_EQ(getDamageTypeName(4), "");
    // A fraction names no damage type.
    EXPECT_EQ(getDamageTypeName(0.5), "");
    EXPECT_EQ(getDroneMunitionName("homing"), "Beams");
    // The lookup is case sensitive, so a capital letter finds nothing.
    EXPECT_EQ(getDroneMunitionName("Homing"), "");
    // The weapon may be given by its name or by its number written as text.
    EXPECT_EQ(getResourceReq("turret"), "bluekon");
    EXPECT_EQ(getResourceReq("1"), "reddite");
    EXPECT_EQ(getResourceReq("4"), "");
    EXPECT_EQ(getResourceReq("x"), ""); // junk is not the weapon 0
    EXPECT_EQ(getResourceReq(""), "");
}

TEST(OlderFormulas, Prices) {
    test::TestClient t;
    rt::Context& c = t.c();
    Globals& g = t.g();
    // The price is 100 * first argument * second argument to the power (third - 1), summed over
    // the purchases made at once. With 1, 2 and 3 that is 100 * 1 * 4 = 400.
    EXPECT_EQ(incGetCost(c, 1, 2, 1), 100);
    EXPECT_EQ(incGetCost(c, 1, 2, 3), 400);
    EXPECT_EQ(incGetCost(c, 2, 1, 7), 200); // a flat curve, not 0 / 0
    // Three purchases at once add up three steps of the curve: 100 * (1 + 2 + 4) = 700. The flat
    // curve on the next line but one gives 100 * 3 = 300.
    g.purchase_increment = 3;
    EXPECT_EQ(incGetCost(c, 1, 2, 1), 700);
    EXPECT_EQ(incGetCost(c, 1, 1, 1), 300);

    // The same globals serve the whole test, so the increment goes back to one purchase before the
    // next prices are checked.
    g.purchase_increment = 1;
    g.ourPlayerStats_ds.set_text("drone_base2", "5");
    // A base of 5 costs 5 * 10 = 50 at level 0. The comparison allows a tiny difference because
    // factors such as 1.1 have no exact binary form.
    EXPECT_NEAR(incGetDroneCost(c, 2, 0), 50, 1e-9);
    // Each level multiplies the price by 1.1. From level 1, two purchases cost 50 * 1.1 * (1 +
    // 1.1) = 115.5.
    EXPECT_NEAR(incGetDroneCostNoIncrement(c, 2, 1, 2), 5 * 10 * 1.1 * 2.1, 1e-9);
    EXPECT_EQ(incGetDroneCost(c, 3, 4), 0); // no base of its own and no older table to read
    EXPECT_EQ(incGetAbilityCost(c, 0, 1, 3), 0);
    EXPECT_EQ(incGetAbilityCost(c, 0, 1, -1e308), 0);
    // A zero base times an overflowed power would be NaN in floating point, and NaN equals
    // nothing, so this line would fail if the result were not held at 0.
    EXPECT_EQ(incGetAbilityCost(c, 0, 1, 1e308), 0); // no base, whatever the power
    // The power overflows a double here. The price is held at the largest finite value and takes
    // the sign of its base, as the next line shows.
    EXPECT_EQ(incGetCost(c, 1, 2, 1e308), std::numeric_limits<double>::max());
    EXPECT_EQ(incGetCost(c, -1, 2, 1e308), -std::numeric_limits<double>::max());

    // With no balance values the karma price of item 2 works out as 0, while item 7 falls to the
    // flat price of 100.
    EXPECT_EQ(getSecretShopCost(c, 2), 0);
    EXPECT_EQ(getSecretShopCost(c, 7), 100);
    g.balanceStats_ds.set_text("rareKarmaMult", "3");
    g.balanceStats_ds.set_text("powerupKarmaCostOffColor", "40");
    g.balanceStats_ds.set_text("blackMarketPremium", "5");
    // Item 2 costs 3 * 40 + 5 = 125. The fraction and the negative number below match no priced
    // item and pay the flat 100 plus the premium of 5.
    EXPECT_EQ(getSecretShopCost(c, 2), 125);
    EXPECT_EQ(getSecretShopCost(c, 2.5), 105);
    EXPECT_EQ(getSecretShopCost(c, -1), 105);

    g.ourPlayerStats_ds.set_text("karma", "12");
    // Number 5 reads the karma value; 6 stands for no resource and gives 0.
    EXPECT_EQ(getResourceByNumber(c, 5), 12);
    EXPECT_EQ(getResourceByNumber(c, 6), 0);

    g.balanceStats_ds.set_text("vulcanDamageBase", "1.5");
    EXPECT_EQ(incGetDamage(3, 4), 12);
    // The plain damage 3 * 4 = 12 is multiplied by the base: 12 * 1.5 = 18.
    EXPECT_EQ(incGetDamageVulc(c, 3, 4), 18);
    EXPECT_EQ(incGetDamageBeam(c, 3, 4), 0); // its base has not arrived
}

// The owner is found by position: the index in `network_ship` that holds the ship's id also picks
// the entry of `playerStats_ds_array`. An empty result means no owner could be found, which
// differs from a damage of 0.
TEST(OlderFormulas, DroneDamageReadsTheShipsOwner) {
    test::TestClient t;
    rt::Context& c = t.c();
    Globals& g = t.g();
    c.types.declare("older_plain_ship");
    ASSERT_TRUE(c.types.finalize().empty());
    rt::Instance* ship = c.world.create("older_plain_ship", 0, 0);
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(incGetDamageDrone(c, 1, 2, 0).has_value());
    EXPECT_FALSE(incGetDamageDrone(c, 1, 2, ship->id()).has_value()); // flies for nobody
    g.network_ship[1] = ship->id();
    g.playerStats_ds_array[1].set_text("drone_base1", "10");
    g.playerStats_ds_array[1].set_text("energyDamageBoost", "0.5");
    // Base 10 times 2, raised by the boost of 0.5: 10 * 2 * 1.5 = 30.
    EXPECT_EQ(incGetDamageDrone(c, 1, 2, ship->id()), 30);
    // The owner is known but has no base for drone 4, so the result is a real 0 and not empty.
    EXPECT_EQ(incGetDamageDrone(c, 4, 2, ship->id()), 0);
    // `network_ship[1]` still holds the id afterwards, so the empty result below comes from the
    // missing instance, not from a missing owner.
    c.world.destroy(ship);
    EXPECT_FALSE(incGetDamageDrone(c, 1, 2, ship->id()).has_value());
}

// The local ship takes its bonus from our own stats, and each network ship from the stats entry at
// its own index. The bonuses are written to the ships and also summed by damage type into the
// global multipliers.
TEST(OlderFormulas, ArmsBonuses) {
    test::TestClient t;
    rt::Context& c = t.c();
    Globals& g = t.g();
    c.types.declare(older_test_ship::kTypeName);
    c.types.define<older_test_ship>();
    c.types.declare("older_plain_ship");
    ASSERT_TRUE(c.types.finalize().empty());
    auto* own = c.world.create_as<older_test_ship>("older_test_ship", 0, 0);
    auto* partner = c.world.create_as<older_test_ship>("older_test_ship", 0, 0);
    rt::Instance* plain = c.world.create("older_plain_ship", 0, 0); // no bonus fields of its own
    ASSERT_TRUE(own && partner && plain);
    g.local_ship = own->id();
    // The last id belongs to no instance, so the update has to pass over it and still finish the
    // other two.
    g.network_ship = {partner->id(), plain->id(), 999999999};

    g.ourPlayerStats_ds.set_text("ship_type", "1");
    g.ourPlayerStats_ds.set_text("arms0", "25");   // level 4: 0.05
    g.ourPlayerStats_ds.set_text("arms8", "3200"); // level 11: 8
    g.ourPlayerStats_ds.set_text("arms9", "3200"); // beyond `upgrades_count`
    g.playerStats_ds_array[0].set_text("ship_type", "3");
    g.playerStats_ds_array[0].set_text("arms2", "5"); // level 2: 0.01
    g.playerStats_ds_array[1].set_text("ship_type", "3");
    g.playerStats_ds_array[1].set_text("arms2", "50"); // level 5: 0.1
    // A leftover value, to show that the multipliers are rebuilt from 1 and not added to what was
    // there.
    g.beamMult = 7;
    updateArmsBonuses(c);

    // 0.05 from `arms0` plus 8 from `arms8`; `arms9` would have made it 16.05.
    EXPECT_DOUBLE_EQ(own->_arms_damage_bonus, 8.05);
    EXPECT_EQ(own->_arms_damage_type, 1);
    EXPECT_DOUBLE_EQ(partner->_arms_damage_bonus, 0.01);
    EXPECT_EQ(partner->_arms_damage_type, 3);
    EXPECT_EQ(g.beamMult, 1);
    EXPECT_DOUBLE_EQ(g.vulcanMult, 9.05);
    EXPECT_EQ(g.homingMult, 1);
    // 1 + 0.01 + 0.1: the plain ship cannot store its bonus, yet its player's share still counts
    // in the total.
    EXPECT_DOUBLE_EQ(g.turretMult, 1.11);
}

} // namespace
