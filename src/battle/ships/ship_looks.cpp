/*
 * Finds the picture for a ship class. An exact class from 1 to 4 is read from a table; otherwise
 * the result is none, and ship_look_of_class falls back to the first tier of the player's skin.
 */
#include "battle/ships/ship_looks.h"

#include <cmath>

#include "base/whole.h"
#include "battle/ships/ship_lookup_rules.h"
#include "core/rules/award_rules.h"
#include "core/state/stat_readers.h"

namespace {

constexpr const char* kClassLooks[] = {"spr_devastator", "spr_xtype", "spr_evangel", kGoldShipSprite};

} // namespace

rt::SpriteId class_ship_look(rt::Context& c, double ship) {
    // Both tests guard the cast to an index below: the negated range also turns away NaN, and the
    // floor test turns away 2.5. Class 3 then reads entry 2, the evangel.
    if (!(ship >= kFirstClassLook && ship <= kLastClassLook) || ship != std::floor(ship)) return rt::kNone;
    return c.assets.sprite(kClassLooks[static_cast<int>(ship) - kFirstClassLook]);
}

rt::SpriteId tier_ship_look(rt::Context& c, int tier) {
    return scr_getShipSkinSprite(c, base::to_whole(getPlayerStat(c, "sh_sk", "self")) + (tier - 1));
}

rt::SpriteId ship_look_of_class(rt::Context& c, double ship_class) {
    const rt::SpriteId look = class_ship_look(c, ship_class);
    // A class whose picture the assets lack falls back in the same way as an unknown class.
    return look != rt::kNone ? look : tier_ship_look(c, 1);
}
