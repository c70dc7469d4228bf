// The picture of a ship's shadow.
//
// Every ship has a shadow 48 units below it, chosen once, one step after the ship is made (when the
// ship's class and owner are set): the class pictures and the gold prestige ship have shadows of their
// own; the AI fighter (owner "delta" with a fighter type) has one per fighter type; every other ship's
// shadow grows with its owner's ship level, five sizes. The shadow follows the ship's position and
// frame, not the picture's fly-in drop.
#pragma once

#include <string_view>

inline constexpr double kShadowBelow = 48;

// Which picture the ship shows, as far as its shadow cares.
enum class ShipLook {
    Skin,         // a skin picture (the starting ship and its skins)
    PrestigeGold, // the gold prestige ship
    XType,
    Evangel,
    Devastator,
};

// The shadow's sprite name. For the owner "delta", fighter types 1 to 6 give the fighter shadows; any
// other type (a human "delta" partner's ship has none) falls through to the ship level, as does every
// other owner. Ship levels 0 to 4 give the five sizes; a level outside them uses the nearest size and a
// fractional one its whole part.
[[nodiscard]] std::string_view shadow_sprite_name(ShipLook look, std::string_view owner, double fighter_type,
                                                  double sh_lvl);
