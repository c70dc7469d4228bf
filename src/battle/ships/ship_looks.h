// The looks of the player's own ship, read from one place.
//
// A ship's look is the picture it flies with. Four ships have looks of their own: 1 the devastator, 2
// the X-type, 3 the evangel and 4 the gold ship. These are the very pictures the battle draws for those
// classes, so a prestige ship bought in the carrier, shown in the showroom or carried out of a grand
// prestige is the ship that later flies. Every other look is a skin of the starting ship: tier t of a
// prestige tree is the skin `sh_sk` + (t − 1), so tier 1 is the player's basic look. Every look has the
// ship pictures' six frames, engine frames 0 and 1 among them.
#pragma once

#include "runtime/context.h"

inline constexpr int kFirstClassLook = 1;
inline constexpr int kLastClassLook = 4;

// The look of ship n (1 to 4, compared exactly); none for any other value.
[[nodiscard]] rt::SpriteId class_ship_look(rt::Context& c, double ship);

// Tier `tier` of the player's own skin: `sh_sk` + (tier − 1), held to the skins there are.
[[nodiscard]] rt::SpriteId tier_ship_look(rt::Context& c, int tier);

// The look a ship class stat gives: classes 1 to 4 their ship's look, any other value (0, a fraction,
// garbage) the basic look.
[[nodiscard]] rt::SpriteId ship_look_of_class(rt::Context& c, double ship_class);
