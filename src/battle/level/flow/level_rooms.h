// The thirteen level rooms: their size, background layers, placed scenery and what each does when it
// starts.
//
// Every level room starts its song first (a music controller with the song, loop flag and loop point of
// its row), then runs `setupGameRoom`, then its extras: the background effect controllers, the green
// planet moved in on narrow views, the room's scenery pieces. The songs of the
// three rooms that the band table leaves open follow the look of their planets:
//   - `lvl_cinder_planet`, a world of ash and embers: the warm desert song, looping from 2.838 s;
//   - `lvl_urtara_planet`, overgrown ruins: the busy jungle song, no loop point;
//   - `lvl_atmos_planet`, flown through high cloud: the cold, still ice song, no loop point.
// `lvl_space` also hosts the tutorial and every level past the last band; below level 420 it starts no
// song, so whatever plays goes on.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/rooms.h"

// The song a level room starts: the sound's name, and its loop point in seconds (0: the whole song loops).
struct RoomSong {
    std::string_view song;
    double loop_point = 0;
};

// The song a level room starts at a level; none for a room that is no level room, and for the space
// room below level 420.
[[nodiscard]] std::optional<RoomSong> level_room_song(std::string_view room, long long level);

// The background picture of a level room ("" for a room that is no level room).
[[nodiscard]] std::string_view level_room_background(std::string_view room);

// Fills the level rooms' definitions (declared by the level's declarations).
void setup_level_rooms(rt::RoomRegistry& rooms);

// The name of the level rooms' scrolling ground layer, which the fly-outs and the story speed up.
inline constexpr const char* kLevelGroundLayer = "background";

// The view width below which the green planet sits further left, and where it then sits.
inline constexpr double kNarrowViewWidth = 550;
inline constexpr double kNarrowGreenPlanetX = 195;
