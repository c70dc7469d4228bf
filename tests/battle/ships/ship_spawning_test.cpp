// Making the local and the partners' ships, the class rules that find them, and their shadows.
#include <gtest/gtest.h>

#include "battle/ships/obj_ship_base.h"
#include "battle/ships/obj_ship_shadow.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Spawns ships into a rig's world and checks three things that must agree: the instance itself,
// the ids kept in the globals (local_ship, and network_ship by slot) and the shadow that points
// back through my_ship. An id may outlive its ship, and the class rules then answer with no ship.
// This helper scans the shadows for the one whose my_ship is the given ship, and returns null when
// there is none.
obj_ship_shadow* shadow_of(rt::Context& c, const obj_ship_base& ship) {
    obj_ship_shadow* found = nullptr;
    c.world.for_each(obj_ship_shadow::kTypeName, [&](rt::Instance& i) {
        auto* s = dynamic_cast<obj_ship_shadow*>(&i);
        if (s && s->my_ship == ship.id()) found = s;
    });
    return found;
}

TEST(ShipSpawning, TheShipClassStatPicksTheTypeAndTheShipTypeStatMayForbidIt) {
    struct Case {
        const char* shp_cl;
        const char* type; // "" for no ship
    };
    const Case cases[] = {{"0", "obj_ship_a1"}, {"1", "obj_devastator"}, {"2", "obj_xtype"},
                          {"3", "obj_evangel"}, {"4", "obj_ship_a1"},    {"5", ""}};
    for (const Case& k : cases) {
        for (const char* ship_type : {"0", "1"}) {
            SCOPED_TRACE(std::string(k.shp_cl) + " with ship_type " + ship_type);
            ShipRig r;
            r.stat("shp_cl", k.shp_cl);
            r.stat("ship_type", ship_type);
            // The partner reads shp_cl from the store of its own class, so "delta" needs the same
            // value set separately.
            r.stat("shp_cl", k.shp_cl, "delta");
            obj_ship_base* local = spawnLocalShip(r.c());
            // A local ship needs both a type for its class and ship_type 0; with "1" even class 0
            // yields null and local_ship is 0.
            const bool made = *k.type && std::string(ship_type) == "0";
            ASSERT_EQ(local != nullptr, made);
            EXPECT_EQ(r.g().local_ship, made ? local->id() : 0);
            if (made) {
                EXPECT_EQ(local->type_name(), k.type);
                EXPECT_EQ(local->_owner, "self");
                EXPECT_EQ(local->x, r.g().center_lane);
                EXPECT_EQ(local->y, r.g().front_rank);
            }
            // A partner's ship ignores the own ship_type.
            obj_ship_base* partner = spawnNetworkShip(r.c(), "delta", "1");
            // The wingmate class is recorded even for shp_cl 5, where no ship is made, so it is
            // checked ahead of the null test.
            EXPECT_EQ(r.g().wingmate_class, "delta");
            ASSERT_EQ(partner != nullptr, *k.type != 0);
            if (partner) {
                EXPECT_EQ(partner->type_name(), k.type);
                EXPECT_EQ(r.g().network_ship[2], partner->id());
                EXPECT_EQ(partner->_owner, "delta");
                EXPECT_EQ(partner->is_auto, 1);
            }
        }
    }
}

TEST(ShipSpawning, APartnerOfAnUnknownClassTakesSlotZeroAndAnOccupiedSlotKeepsItsShip) {
    ShipRig r;
    obj_ship_base* first = spawnNetworkShip(r.c(), "alpha", 0.0);
    obj_ship_base* second = spawnNetworkShip(r.c(), "gamma", 0.0);
    ASSERT_TRUE(first && second);
    // "gamma" is no class and falls to slot 0, which "alpha" held: the slot now names the newer
    // ship, while the older one lives on in the world.
    EXPECT_EQ(r.g().network_ship[0], second->id());
    EXPECT_NE(r.c().world.find(first->id()), nullptr) << "not removed";
    EXPECT_EQ(second->is_auto, 0);
}

TEST(ShipSpawning, TheThreeClassRules) {
    ShipRig r;
    Globals& g = r.g();
    g.playerClassID = "beta";
    // Ids rather than pointers are kept, because two of these ships are destroyed below and the
    // comparisons must still work.
    const rt::InstanceId local = spawnLocalShip(r.c())->id();
    const rt::InstanceId alpha = spawnNetworkShip(r.c(), "alpha", 0.0)->id();
    const rt::InstanceId delta = spawnNetworkShip(r.c(), "delta", 0.0)->id();
    r.c().world.destroy(r.c().world.find(delta)); // a gone ship; its slot keeps the id
    struct Case {
        const char* player_class;
        rt::InstanceId a, a_rank, b, c; // rule A (fire), rule A (rank commands), rule B, rule C
    };
    // For the own class "beta", rule A answers with the local ship, but B and C read slot 1, which
    // no partner took, and give 0. "delta" gives 0 under each rule, since the id in its slot finds
    // no instance.
    const Case cases[] = {
        {"beta", local, local, 0, 0},          // the own class: its slot is empty
        {"alpha", alpha, alpha, alpha, alpha}, // another class
        {"delta", 0, 0, 0, 0},                 // a gone ship
        {"self", 0, alpha, alpha, local},      // a text that is no class
        {"", 0, alpha, alpha, local},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.player_class);
        EXPECT_EQ(ship_of_rule_a(r.c(), k.player_class, false), k.a);
        EXPECT_EQ(ship_of_rule_a(r.c(), k.player_class, true), k.a_rank);
        const obj_ship_base* b = ship_by_class_rule_b(r.c(), k.player_class);
        EXPECT_EQ(b ? b->id() : 0, k.b);
        EXPECT_EQ(getShipFromClass(r.c(), k.player_class), k.c);
    }
    // Rule C sends a text that is no class to the local ship, and that ship must still exist for
    // its id to be returned.
    r.c().world.destroy(r.c().world.find(local));
    EXPECT_EQ(getShipFromClass(r.c(), "self"), 0) << "no local ship";
}

TEST(ShipShadow, ThePictureByTheShipAndItsOwner) {
    struct Case {
        const char* owner;
        const char* shp_cl;
        double fighter_type;
        const char* sh_lvl;
        const char* shadow;
    };
    const Case cases[] = {
        {"self", "0", 0, "2", "spr_ship_shadow_lv_3"},  {"self", "0", 0, "0", "spr_ship_shadow_lv_1"},
        {"self", "0", 0, "9", "spr_ship_shadow_lv_5"},  {"self", "1", 0, "2", "spr_devastator_shadow"},
        {"self", "2", 0, "2", "spr_xtype_shadow"},      {"self", "3", 0, "2", "spr_evangel_shadow"},
        {"delta", "0", 1, "2", "spr_fighter_shadow_c"}, {"delta", "0", 4, "2", "spr_fighter_shadow_d"},
        {"delta", "0", 6, "2", "spr_fighter_shadow_a"}, {"delta", "0", 0, "1", "spr_ship_shadow_lv_2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.owner) + " class " + k.shp_cl + " fighter " +
                     std::to_string(k.fighter_type));
        ShipRig r;
        // The local ship's stats live under "setup", though its owner reads "self"; a partner's
        // live under its class.
        const std::string store = std::string(k.owner) == "self" ? "setup" : k.owner;
        r.stat("shp_cl", k.shp_cl, store);
        r.stat("sh_lvl", k.sh_lvl, store);
        obj_ship_base* ship =
            std::string(k.owner) == "self" ? spawnLocalShip(r.c()) : spawnNetworkShip(r.c(), k.owner, 1.0);
        ASSERT_NE(ship, nullptr);
        // The type is set after spawning but before the first step, so that the shadow's picture
        // can follow from it.
        ship->fighter_type = k.fighter_type;
        r.step(2);
        obj_ship_shadow* shadow = shadow_of(r.c(), *ship);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->sprite_index, r.c().assets.sprite(k.shadow));
        EXPECT_EQ(shadow->x, ship->x);
        EXPECT_EQ(shadow->y, ship->y + 48);
    }
}

TEST(ShipShadow, FollowsTheShipsFrameAndEndsOneStepAfterIt) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step(3);
    obj_ship_shadow* shadow = shadow_of(r.c(), *ship);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->image_index, ship->image_index);
    r.c().world.destroy(ship);
    // The shadow outlives its ship until the next step, hence one count before that step and one
    // after.
    EXPECT_EQ(r.c().world.count(obj_ship_shadow::kTypeName), 1);
    r.step();
    EXPECT_EQ(r.c().world.count(obj_ship_shadow::kTypeName), 0);
}

} // namespace
