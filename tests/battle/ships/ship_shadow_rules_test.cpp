// The shadow's picture by the ship's look, its owner's fighter type and ship level.
#include <gtest/gtest.h>

#include "battle/ships/ship_shadow_rules.h"

namespace {

// Looks up a shadow's sprite name in a fixed order: a special ship look decides alone, then owner
// "delta" with fighter type 1 to 6 gets a lettered fighter shadow, and the rest goes by ship
// level. A Devastator look therefore wins over fighter type 3 in the same row.
TEST(ShipShadowRules, ThePictureTable) {
    struct Case {
        ShipLook look;
        const char* owner;
        double fighter_type, sh_lvl;
        const char* sprite;
    };
    // The level picture has the number level + 1, held to 1 to 5: level 2 gives lv_3, 9 gives
    // lv_5, -3 gives lv_1, and 2.5 counts as 2. Fighter types 0 and 7 lie outside the fighter
    // range and go by level too.
    const Case cases[] = {
        {ShipLook::PrestigeGold, "self", 0, 2, "spr_prestige_gold_shadow"},
        {ShipLook::XType, "self", 0, 2, "spr_xtype_shadow"},
        {ShipLook::Evangel, "beta", 0, 2, "spr_evangel_shadow"},
        {ShipLook::Devastator, "delta", 3, 2, "spr_devastator_shadow"},
        {ShipLook::Skin, "delta", 1, 2, "spr_fighter_shadow_c"},
        {ShipLook::Skin, "delta", 2, 2, "spr_fighter_shadow_b"},
        {ShipLook::Skin, "delta", 3, 2, "spr_fighter_shadow_e"},
        {ShipLook::Skin, "delta", 4, 2, "spr_fighter_shadow_d"},
        {ShipLook::Skin, "delta", 5, 2, "spr_fighter_shadow_a"},
        {ShipLook::Skin, "delta", 6, 2, "spr_fighter_shadow_a"},
        {ShipLook::Skin, "delta", 0, 2, "spr_ship_shadow_lv_3"}, // a human "delta" partner
        {ShipLook::Skin, "delta", 7, 4, "spr_ship_shadow_lv_5"},
        {ShipLook::Skin, "self", 1, 0, "spr_ship_shadow_lv_1"}, // only "delta" flies fighters
        {ShipLook::Skin, "self", 0, 1, "spr_ship_shadow_lv_2"},
        {ShipLook::Skin, "self", 0, 2, "spr_ship_shadow_lv_3"},
        {ShipLook::Skin, "alpha", 0, 3, "spr_ship_shadow_lv_4"},
        {ShipLook::Skin, "self", 0, 4, "spr_ship_shadow_lv_5"},
        {ShipLook::Skin, "self", 0, 9, "spr_ship_shadow_lv_5"},
        {ShipLook::Skin, "self", 0, -3, "spr_ship_shadow_lv_1"},
        {ShipLook::Skin, "self", 0, 2.5, "spr_ship_shadow_lv_3"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(shadow_sprite_name(k.look, k.owner, k.fighter_type, k.sh_lvl), k.sprite)
            << k.owner << " fighter " << k.fighter_type << " level " << k.sh_lvl;
}

} // namespace
