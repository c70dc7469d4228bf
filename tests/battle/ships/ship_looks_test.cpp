// The looks of the player's own ship: the four ship looks, the tiers of the own skin, and a class stat.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "battle/ships/ship_looks.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Compares looks by sprite name, since the functions under test return ids; an id without sprite
// info reads as "none", which is how the tests recognise a missing look. A ship number needs an
// exact match, while a class without a picture falls back to the first tier of the own skin.
std::string name_of(ShipRig& r, rt::SpriteId look) {
    const rt::SpriteInfo* info = r.c().assets.sprite_info(look);
    return info ? info->name : "none";
}

TEST(ShipLooks, ShipsOneToFourAreTheBattlePicturesAndAnythingElseIsNoLook) {
    ShipRig r;
    struct Case {
        double ship;
        const char* look;
    };
    // 2.5 is not rounded to a neighbour, and NaN, which equals nothing, ends as no look too.
    for (const Case& k : {Case{1, "spr_devastator"}, Case{2, "spr_xtype"}, Case{3, "spr_evangel"},
                          Case{4, "spr_prestige_gold"}, Case{0, "none"}, Case{5, "none"}, Case{2.5, "none"},
                          Case{-1, "none"}, Case{std::numeric_limits<double>::quiet_NaN(), "none"}})
        EXPECT_EQ(name_of(r, class_ship_look(r.c(), k.ship)), k.look) << k.ship;
}

TEST(ShipLooks, TiersStepThroughTheOwnSkinAndAClassStatFallsBackToTheBasicLook) {
    ShipRig r;
    r.stat("sh_sk", "5");
    // The skin number is sh_sk + tier - 1: 5 + 5 - 1 = 9 for tier 5, while 14 + 5 - 1 = 18 is cut
    // to 15 below.
    EXPECT_EQ(name_of(r, tier_ship_look(r.c(), 1)), "spr_ship_skin_5");
    EXPECT_EQ(name_of(r, tier_ship_look(r.c(), 5)), "spr_ship_skin_9");
    struct Case {
        double ship_class;
        const char* look;
    };
    for (const Case& k : {Case{2, "spr_xtype"}, Case{4, "spr_prestige_gold"}, Case{0, "spr_ship_skin_5"},
                          Case{2.7, "spr_ship_skin_5"}, Case{99, "spr_ship_skin_5"}})
        EXPECT_EQ(name_of(r, ship_look_of_class(r.c(), k.ship_class)), k.look) << k.ship_class;
    r.stat("sh_sk", "14");
    EXPECT_EQ(name_of(r, tier_ship_look(r.c(), 5)), "spr_ship_skin_15"); // held to the last skin
}

} // namespace
