/*
 * Picks a sprite name by trying the narrowest rule first: a look with a picture of its own returns
 * at once, then the owner "delta" is matched by fighter type, and the ship level decides the rest.
 * The names are views of string literals, so a caller may keep them.
 */
#include "battle/ships/ship_shadow_rules.h"

#include <algorithm>
#include <array>

#include "base/whole.h"

namespace {

constexpr std::array<std::string_view, 5> kLevelShadows = {"spr_ship_shadow_lv_1", "spr_ship_shadow_lv_2",
                                                           "spr_ship_shadow_lv_3", "spr_ship_shadow_lv_4",
                                                           "spr_ship_shadow_lv_5"};

// Fighter types 1 to 6, in order.
constexpr std::array<std::string_view, 6> kFighterShadows = {"spr_fighter_shadow_c", "spr_fighter_shadow_b",
                                                             "spr_fighter_shadow_e", "spr_fighter_shadow_d",
                                                             "spr_fighter_shadow_a", "spr_fighter_shadow_a"};

} // namespace

std::string_view shadow_sprite_name(ShipLook look, std::string_view owner, double fighter_type,
                                    double sh_lvl) {
    switch (look) {
    case ShipLook::PrestigeGold:
        return "spr_prestige_gold_shadow";
    case ShipLook::XType:
        return "spr_xtype_shadow";
    case ShipLook::Evangel:
        return "spr_evangel_shadow";
    case ShipLook::Devastator:
        return "spr_devastator_shadow";
    case ShipLook::Skin:
        break;
    }
    if (owner == "delta") {
        // The type must equal a whole number from 1 to 6 exactly: 2 gives index 1, while 0 or 2.5
        // matches nothing and goes on to the level.
        for (std::size_t i = 0; i < kFighterShadows.size(); ++i)
            if (fighter_type == static_cast<double>(i + 1)) return kFighterShadows[i];
    }
    // Clamping keeps the index inside the table: 3.7 becomes 3 and gives "spr_ship_shadow_lv_4", 9
    // becomes 4, and -2 becomes 0.
    const long long level = std::clamp<long long>(base::to_whole(sh_lvl), 0, kLevelShadows.size() - 1);
    return kLevelShadows[static_cast<std::size_t>(level)];
}
