// The looks of the enemies: how each of the ten formation variants is shaped and coloured.
//
// A look is described in units round the enemy's centre, y growing towards its nose (down the field,
// towards the ships), in a box of about 92 x 84 units: a mirrored armoured body, a pair of wings, a pair
// of fins or claws, a glowing core and the engine glows at its back. `enemy_sprites.cpp` paints looks
// and makes the shadows from the same shapes.
#pragma once

#include "assetgen/shapes.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// An enemy's look, in units round its centre, y growing towards its nose (down the field).
struct EnemyLook {
    std::vector<Point> body; // right half from the top of the centre line round to its bottom, mirrored
    std::vector<Point> wing; // the right wing, mirrored; it must not cross the centre line
    std::vector<Point> fin;  // the right fin or claw, mirrored; empty for none
    Point core{0, 4};        // the glowing core (a pair when off the centre line)
    double core_r = 6;
    std::vector<Point> engines; // right-hand engine glows at the back, mirrored
    std::uint32_t hull_top, hull_bottom, wing_top, wing_bottom, fin_colour, trim, glow, core_colour;
};

// The look of variant v (0 to 9: obj_enemy_a to obj_enemy_j); any other v is the last one.
[[nodiscard]] EnemyLook variant_look(int v);

} // namespace assetgen
