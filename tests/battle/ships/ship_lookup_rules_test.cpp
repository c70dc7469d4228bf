// Which ship a class names under the three rules, the partner slots and the ship type by class.
#include <gtest/gtest.h>

#include <string>

#include "battle/ships/ship_lookup_rules.h"

namespace {

// Turns a class text into a reference to the local ship, a partner slot or nothing, without a
// world of ships, and compares the results as short strings such as "slot 2". The rules part ways
// on the own class and on texts that are no class; for another known class they agree on its slot.
std::string describe(ShipRef ref) {
    switch (ref.kind) {
    case ShipRef::Kind::None:
        return "none";
    case ShipRef::Kind::Local:
        return "local";
    case ShipRef::Kind::Slot:
        return "slot " + std::to_string(ref.slot);
    }
    return "?";
}

TEST(ShipLookupRules, TheThreeRulesOverOwnOtherAndUnknownClasses) {
    struct Case {
        const char* player_class;
        const char* rule_a;      // the fire and second-form commands
        const char* rule_a_rank; // the rank commands
        const char* rule_b;
        const char* rule_c;
    };
    // The local player is "beta".
    const Case cases[] = {
        {"beta", "local", "local", "slot 1", "slot 1"},    {"alpha", "slot 0", "slot 0", "slot 0", "slot 0"},
        {"delta", "slot 2", "slot 2", "slot 2", "slot 2"}, {"gamma", "none", "slot 0", "slot 0", "local"},
        {"self", "none", "slot 0", "slot 0", "local"},     {"", "none", "slot 0", "slot 0", "local"},
        {"Beta", "none", "slot 0", "slot 0", "local"},
    };
    // For the own class "beta", rule A finds the local ship, B and C its slot 1. Matching is
    // case-sensitive, so "Beta" counts as unknown: rule A gives none, or slot 0 with the rank
    // flag, B gives slot 0 and C the local ship.
    for (const Case& k : cases) {
        EXPECT_EQ(describe(ship_by_rule_a(k.player_class, "beta", false)), k.rule_a) << k.player_class;
        EXPECT_EQ(describe(ship_by_rule_a(k.player_class, "beta", true)), k.rule_a_rank) << k.player_class;
        EXPECT_EQ(describe(ship_by_rule_b(k.player_class)), k.rule_b) << k.player_class;
        EXPECT_EQ(describe(ship_by_rule_c(k.player_class)), k.rule_c) << k.player_class;
    }
}

TEST(ShipLookupRules, ClassesHaveSlotsAndAnyOtherTextSpawnsInSlotZero) {
    EXPECT_EQ(class_slot("alpha"), 0);
    EXPECT_EQ(class_slot("beta"), 1);
    EXPECT_EQ(class_slot("delta"), 2);
    // An empty optional keeps "no such class" apart from slot 0; spawn_slot gives that difference
    // up, so that a ship gets a slot for whatever text arrives.
    EXPECT_FALSE(class_slot("none").has_value());
    EXPECT_EQ(spawn_slot("delta"), 2);
    EXPECT_EQ(spawn_slot("none"), 0);
}

TEST(ShipLookupRules, TheShipClassStatPicksTheTypeAndTheGoldShipFliesAsTheStartingShip) {
    struct Case {
        double shp_cl;
        const char* type;
    };
    // Whole numbers 0 to 4 have a type; 0.5 is not cut to 0 but gives the empty name.
    const Case cases[] = {{0, "obj_ship_a1"}, {1, "obj_devastator"},
                          {2, "obj_xtype"},   {3, "obj_evangel"},
                          {4, "obj_ship_a1"}, {5, ""},
                          {-1, ""},           {0.5, ""}};
    for (const Case& k : cases)
        EXPECT_EQ(ship_type_of_class(k.shp_cl), k.type) << k.shp_cl;
}

} // namespace
