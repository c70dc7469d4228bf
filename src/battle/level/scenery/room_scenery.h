// Which scenery pieces stand where in each level room (docs/scenery.md is the same table in words).
//
// A level room places its pieces when it starts: the type, the look of the generic pieces, and where
// each one stands. Positions across are fractions of the view's width, so the pieces stand alike on
// every phone; positions along run from above the room's top to its bottom, spread so that pieces come
// past one at a time. No level room holds the camera scroller: the ships, lanes and HUD assume a still
// camera.
#pragma once

#include <span>
#include <string_view>

#include "runtime/context.h"

struct ScenerySpot {
    const char* type;
    const char* sprite; // the look of a generic piece; null for the pieces with their own
    double across;      // x as a fraction of the view's width
    double y;
    double frame = -1; // a still frame for a generic piece; negative: the piece's own
};

// The pieces of a level room (none for a room that is no level room).
[[nodiscard]] std::span<const ScenerySpot> room_scenery(std::string_view room);

// Makes the room's pieces.
void place_room_scenery(rt::Context& c, std::string_view room);

// The level rooms are this much taller than the view, so every piece wraps out of sight.
inline constexpr int kSceneryMargin = 256;
