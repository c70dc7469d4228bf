// What the character screen draws of the pilot, the ship and the auto-fire mode, from the recorded draw
// calls: the class picture or the paint, the hat and mask only when worn, and the mode's picture only
// for a mode the sheet holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/progression/character/obj_nucharacter_menu.h"
#include "support/character_rig.h"
#include "support/frame_calls.h"

namespace {

using test::CharacterRig;

const std::vector<platform::DrawCall>& frame(CharacterRig& k) {
    return k.r.n.t().platform().renderer.frame();
}

// The calls of a sprite drawn larger than the level's own badges: the screen's pictures.
test::Calls screen_calls(CharacterRig& k, const char* sprite) {
    test::Calls out;
    for (const platform::DrawCall* d : test::sprite_calls(frame(k), k.c().assets.sprite(sprite)))
        if (d->y >= 128 && d->y < 128 + 768 && d->xscale * d->part_width >= 90) out.push_back(d);
    return out;
}

TEST(CharacterPictures, TheShipTheWornLooksAndTheAutoFireModeAreDrawnAsTheStatsSay) {
    struct Case {
        std::string ship_class, hat, mask, auto_fire;
        const char* ship; // the class picture, or null for the paint
        std::size_t hats, masks;
        int mode; // the auto-fire frame, -1 for none
    };
    const Case cases[] = {
        {"1", "2", "3", "1", "spr_devastator", 1, 1, 1}, {"2", "", "", "3", "spr_xtype", 0, 0, 3},
        {"3", "-1", "0", "0", "spr_evangel", 0, 1, 0},   {"4", "9", "-1", "5", "spr_prestige_gold", 1, 0, 5},
        {"0", "junk", "", "7", nullptr, 0, 0, -1},       {"0", "0", "7", "2.5", nullptr, 1, 1, -1},
    };
    for (const Case& e : cases) {
        CharacterRig k;
        k.r.stat("shp_cl", e.ship_class);
        k.r.stat("a_hat", e.hat);
        k.r.stat("a_msk", e.mask);
        k.r.stat("a_f", e.auto_fire);
        k.r.stat("sh_sk", "5");
        k.r.stat("sh_lvl", "2");
        k.r.step();
        ASSERT_NE(k.open(), nullptr);
        k.r.step(2);
        const std::string where =
            "class " + e.ship_class + " hat " + e.hat + " mask " + e.mask + " a_f " + e.auto_fire;
        EXPECT_EQ(screen_calls(k, "spr_avatar_hat").size(), e.hats) << where;
        EXPECT_EQ(screen_calls(k, "spr_avatar_mask").size(), e.masks) << where;
        for (const char* picture : {"spr_devastator", "spr_xtype", "spr_evangel", "spr_prestige_gold"})
            EXPECT_EQ(screen_calls(k, picture).size(), e.ship && std::string(e.ship) == picture ? 1u : 0u)
                << where << " " << picture;
        const test::Calls modes = screen_calls(k, "spr_autofire");
        ASSERT_EQ(modes.size(), e.mode < 0 ? 0u : 1u) << where;
        if (e.mode >= 0) {
            EXPECT_EQ(modes[0]->frame, e.mode) << where;
        }
    }
}

} // namespace
