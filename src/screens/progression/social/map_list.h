// The server's list of the games running in the map's band, and where each game's marker stands.
//
// "x" means no game; otherwise records joined by "-", each of level, tag, joinable, the first ship's
// letter and optionally the second's, joined by ".". A new tag gets a marker at a free column; a tag
// with a live marker has it climb to its new height and takes the new figures; a marker the list leaves
// out goes at its next step. Records the map cannot show are skipped, and at most kMaxMarkers stand.
#pragma once

#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"

inline constexpr int kMaxMarkers = 256;

// How far below the map's top a game of that level stands (the band's lowest level lowest).
[[nodiscard]] double marker_height(rt::Context& c, long long level);

// bhv_map(games): the answer to "sm_umap".
void bhv_map(rt::Context& c, const rt::ScriptArgs& a);
