/*
 * Holds the placing table of each level room and turns it into instances. place_room_scenery looks
 * the room up by name, creates each row's piece in table order and then applies the sprite and
 * still frame the row may give. The tables are constants, so the spans handed out stay valid for
 * the whole run.
 */
#include "battle/level/scenery/room_scenery.h"

#include <array>

#include "ui/ui_look.h"

namespace {

// The three generic types differ only in how they come back after a wrap, so a row picks the rule
// by its type and the look by its sprite.
constexpr const char* kBase = "obj_doodad_base";
constexpr const char* kKept = "obj_doodad_no_flip_no_x";
constexpr const char* kMirror = "obj_doodad_base_no_x";
constexpr const char* kLights = "spr_base_approach_lights";

// The plateaus start at 0 and 1, the same edges their on_wrap returns them to.
constexpr ScenerySpot kDesert[] = {
    {"obj_desert_plateau_l", nullptr, 0, -120}, {"obj_desert_plateau_r", nullptr, 1, 380},
    {"obj_desert_plateau_l", nullptr, 0, 760},  {"obj_house_small", nullptr, 0.62, 120},
    {"obj_house_destroyed", nullptr, 0.3, 560}, {"obj_house_small", nullptr, 0.7, 900},
    {kBase, "spr_desert_rock", 0.45, -60},      {kBase, "spr_desert_rock", 0.2, 300},
};
constexpr ScenerySpot kIce[] = {
    {kBase, "spr_ice_floe", 0.15, -100}, {kBase, "spr_ice_floe", 0.7, 260}, {kBase, "spr_ice_floe", 0.4, 640},
    {"obj_cloud", nullptr, 0.55, 20},    {"obj_cloud", nullptr, 0.1, 820},
};
// A mirrored tree comes back either at the x given here or at the right edge.
constexpr ScenerySpot kJungle[] = {
    {kMirror, "spr_jungle_tree", 0.02, -160}, {kMirror, "spr_jungle_tree", 0.05, 420},
    {"obj_med_pond", nullptr, 0.6, 120},      {kMirror, "spr_jungle_tree", 0.0, 860},
    {"obj_med_pond", nullptr, 0.25, 700},
};
constexpr ScenerySpot kAlien[] = {
    {kBase, "spr_alien_spire", 0.2, -140},
    {kBase, "spr_alien_spire", 0.75, 200},
    {"obj_med_pond", nullptr, 0.45, 520},
    {kBase, "spr_alien_spire", 0.1, 760},
};
constexpr ScenerySpot kCinder[] = {
    {"obj_vulcan_mid", nullptr, 0.05, -200},
    {"obj_vulcan_mid", nullptr, 0.6, 300},
    {"obj_vulcan_mid", nullptr, 0.25, 760},
    {"obj_house_destroyed", nullptr, 0.7, 40},
};
constexpr ScenerySpot kUrtara[] = {
    {"obj_b_board_right", nullptr, 0.8, -120},   {kKept, "spr_ruin_pillar", 0.04, 60},
    {kKept, "spr_ruin_pillar", 0.04, 560},       {"obj_b_board_right", nullptr, 0.8, 600},
    {"obj_house_destroyed", nullptr, 0.45, 300},
};
// The station clouds cover three quarters of the distance the plain clouds do, so the spacing
// given here holds only at the start.
constexpr ScenerySpot kAtmos[] = {
    {"obj_cloud_station", nullptr, 0.05, -180},
    {"obj_cloud_station", nullptr, 0.55, 240},
    {"obj_cloud", nullptr, 0.3, 40},
    {"obj_cloud", nullptr, 0.8, 520},
    {"obj_cloud_station", nullptr, 0.2, 700},
};
// Only top pieces are listed, because each one creates its own bottom piece.
constexpr ScenerySpot kOcean[] = {
    {"obj_ocean_doodad_top", nullptr, 0.2, -100}, {"obj_ocean_doodad_top", nullptr, 0.7, 120},
    {"obj_ocean_doodad_top", nullptr, 0.4, 380},  {"obj_ocean_doodad_top", nullptr, 0.85, 620},
    {"obj_ocean_doodad_top", nullptr, 0.1, 860},
};
// The approach's docking lights stand at both edges (kept x), between the station's wall pieces.
constexpr ScenerySpot kApproach[] = {
    {kKept, kLights, 0.05, 110, 0},
    {kKept, kLights, 0.95, 110, 1},
    {kKept, kLights, 0.05, 520, 2},
    {kKept, kLights, 0.95, 520, 3},
    {kKept, kLights, 0.05, 930, 4},
    {kKept, kLights, 0.95, 930, 5},
    {"obj_base_side_fixed", nullptr, 0, -150},
    {"obj_base_side_slider", nullptr, 1, 300},
    {"obj_base_side_fixed", nullptr, 0, 700},
    {"obj_base_side_slider", nullptr, 1, 1000},
};
// The 1 in the right-hand rows has no lasting effect: their on_create works out x from the
// sprite's width.
constexpr ScenerySpot kExterior[] = {
    {"obj_base_ext_left_doodad", nullptr, 0, -200},
    {"obj_base_ext_right_doodad", nullptr, 1, 200},
    {"obj_base_ext_left_doodad", nullptr, 0, 620},
    {"obj_base_ext_right_doodad", nullptr, 1, 900},
};
// Row order matters: the wall pieces take their frames from the shared count as they are created,
// so these four get four successive frames.
constexpr ScenerySpot kInterior[] = {
    {"obj_base_side_fixed", nullptr, 0, -160},
    {"obj_base_side_slider", nullptr, 1, 100},
    {"obj_base_side_fixed", nullptr, 0, 440},
    {"obj_base_side_slider", nullptr, 1, 740},
};
constexpr ScenerySpot kSpace[] = {
    {"obj_bg_dark_planets", nullptr, 0.08, 180},
    {kBase, "spr_asteroid", 0.7, -80},
    {kBase, "spr_asteroid", 0.25, 460},
};

struct RoomScenery {
    std::string_view room;
    std::span<const ScenerySpot> spots;
};

// The size is written out, so a new room needs the 12 raised too; a size above the number of rows
// would leave blank entries.
const std::array<RoomScenery, 12> kRooms = {{
    {"lvl_desert_planet", kDesert},
    {"lvl_ice_planet", kIce},
    {"lvl_jungle_planet", kJungle},
    {"lvl_alien_planet", kAlien},
    {"lvl_cinder_planet", kCinder},
    {"lvl_urtara_planet", kUrtara},
    {"lvl_atmos_planet", kAtmos},
    {"lvl_ocean_planet", kOcean},
    {"lvl_base_approach", kApproach},
    {"lvl_base_exterior", kExterior},
    {"lvl_base_interior", kInterior},
    {"lvl_space", kSpace},
}};

} // namespace

std::span<const ScenerySpot> room_scenery(std::string_view room) {
    for (const RoomScenery& r : kRooms)
        if (r.room == room) return r.spots;
    // An unknown room gets an empty span, so the placing loop simply does nothing.
    return {};
}

void place_room_scenery(rt::Context& c, std::string_view room) {
    const double width = ui::view_width(c);
    for (const ScenerySpot& spot : room_scenery(room)) {
        // In a view 360 wide, an `across` of 0.7 gives x 252; y is used as it stands.
        rt::Instance* piece = c.world.create(spot.type, spot.across * width, spot.y);
        // Rows without a sprite stop here, so a frame given in such a row would be ignored.
        if (!piece || !spot.sprite) continue;
        piece->sprite_index = c.assets.sprite(spot.sprite);
        // Frame 0 is a real choice, so only a negative value means none. The animation is stopped
        // as well, or the piece would run on from the chosen frame.
        if (spot.frame >= 0) {
            piece->image_index = spot.frame;
            piece->image_speed = 0;
        }
    }
}
