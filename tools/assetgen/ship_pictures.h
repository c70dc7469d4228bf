// A ship picture from a hull and a paint, for every family that draws ships: the skins and classes of
// the battle, the gold ship and the prestige ships of the checkpoint.
//
// The picture has the ships' six frames (level, banking left, banking right, each with a long and a
// short flame) and their collision box, 40 units either side of the centre line and 48 above and
// below the centre.
#pragma once

#include "assetgen/generator.h"
#include "assetgen/ship_hulls.h"

#include <cstdint>
#include <string>

namespace assetgen {

struct ShipPaint {
    std::uint32_t body_top, body_bottom, wing_top, wing_bottom, metal, fin, trim, glass, glow, flame, light;
    double aura = 0; // a wide halo round the hull, for the grandest skins
};

[[nodiscard]] SpriteDef ship_picture(std::string name, Hull hull, ShipPaint paint);

// The gold ship: the starting ship's grandest hull in polished gold with a golden halo. The battle flies
// it as `spr_prestige_gold` and the checkpoint shows it as prestige ship 4, one look for both.
[[nodiscard]] SpriteDef gold_ship_picture(std::string name);

} // namespace assetgen
