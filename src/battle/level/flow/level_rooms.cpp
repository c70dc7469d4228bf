#include "battle/level/flow/level_rooms.h"

#include <array>
#include <string>

#include "battle/level/flow/level_start.h"
#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/scenery/room_scenery.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "runtime/draw.h"
#include "ui/ui_look.h"

namespace {

// The level rooms are as wide as the widest view (the camera shows the left part) and taller than the
// view, so the scenery wraps out of sight below it.
constexpr int kRoomWidth = 928;
constexpr int kRoomHeight = 928 + kSceneryMargin;
// Behind everything: the scrolling ground, then the far planet in front of it.
constexpr int kBackgroundDepth = 10000;
constexpr int kPlanetDepth = 9990;
constexpr const char* kBackgroundLayer = kLevelGroundLayer;
constexpr const char* kGreenPlanetLayer = "green_planet";
constexpr const char* kGreenPlanetSprite = "spr_green_planet";
// Where the green planet hangs on a view of 550 and wider.
constexpr double kGreenPlanetX = 330;
constexpr double kGreenPlanetY = 96;
// The space room starts the desert song only from this level on.
constexpr long long kSpaceSongLevel = 420;

// The ocean's two wave layers, which its water controller fades into each other, over the sea.
constexpr const char* kWaveLayers[] = {"bg1", "bg2"};
constexpr const char* kWaveSprites[] = {"spr_ocean_waves_1", "spr_ocean_waves_2"};
constexpr int kWaveDepth = 9995;
// The reactor shaft's eleven bands in the base interior, over the floor; the core controller centres them.
constexpr int kShaftBands = 11;
constexpr int kShaftBandHeight = 88;
constexpr int kShaftDepth = 9980;

struct RoomRow {
    const char* room;
    const char* background;
    double scroll;     // units a step the ground moves down
    RoomSong song;     // song "" for none
    const char* fx;    // the background effect controller, or null
    bool green_planet; // the far green planet hangs in the sky
};

// The desert and alien songs have an introduction; the others loop whole.
constexpr RoomSong kDesert{"mus_desert", 2.838};
constexpr RoomSong kIce{"mus_ice", 0};
constexpr RoomSong kJungle{"mus_jungle", 0};
constexpr RoomSong kAlien{"mus_alien", 1.145};
constexpr RoomSong kExterior{"mus_exterior", 0};
constexpr RoomSong kTutorial{"mus_tutorial", 0};

const std::array<RoomRow, 13> kRows = {{
    {"lvl_desert_planet", "spr_bg_desert_planet", 2, kDesert, nullptr, false},
    {"lvl_ice_planet", "spr_bg_ice_planet", 2, kIce, nullptr, false},
    {"lvl_jungle_planet", "spr_bg_jungle_planet", 2, kJungle, nullptr, false},
    {"lvl_alien_planet", "spr_bg_alien_planet", 2, kAlien, nullptr, false},
    {"lvl_cinder_planet", "spr_bg_cinder_planet", 2, kDesert, nullptr, false},
    {"lvl_urtara_planet", "spr_bg_urtara_planet", 2, kJungle, nullptr, false},
    {"lvl_atmos_planet", "spr_bg_atmos_planet", 3, kIce, nullptr, false},
    {"lvl_ocean_planet", "spr_bg_ocean_planet", 2, kAlien, "obj_background_fx_control_water", true},
    {"lvl_base_approach", "spr_bg_base_approach", 3, kDesert, "obj_background_fx_control_approach", false},
    {"lvl_base_exterior", "spr_bg_base_exterior", 3, kExterior, nullptr, false},
    {"lvl_base_interior", "spr_bg_base_interior", 3, kTutorial, "obj_background_fx_control_core", false},
    {"lvl_base_core", "spr_bg_base_core", 2, kTutorial, "obj_background_fx_control_TheCore", false},
    {"lvl_space", "spr_bg_space", 1, kDesert, nullptr, true},
}};

const RoomRow* row_of(std::string_view room) {
    for (const RoomRow& row : kRows)
        if (room == row.room) return &row;
    return nullptr;
}

void start_song(rt::Context& c, const RoomSong& song) {
    auto* music = c.world.create<obj_music_controller>(0, 0);
    if (!music) return;
    music->song = c.assets.sound(song.song);
    music->play_with_advance_loop = song.loop_point > 0 ? 1 : 0;
    music->loop_advance = song.loop_point;
    c.world.call(music->id(), obj_music_controller::kPlayOp);
}

// The layers' pictures are looked up on entry: the pictures load after the rooms are defined.
void show_layers(rt::Context& c, const RoomRow& row) {
    if (rt::Layer* ground = c.layer(kBackgroundLayer)) ground->sprite = c.assets.sprite(row.background);
    if (rt::Layer* planet = c.layer(kGreenPlanetLayer)) planet->sprite = c.assets.sprite(kGreenPlanetSprite);
    for (int n = 0; n < 2; ++n)
        if (rt::Layer* waves = c.layer(kWaveLayers[n])) waves->sprite = c.assets.sprite(kWaveSprites[n]);
    for (int n = 1; n <= kShaftBands; ++n)
        if (rt::Layer* band = c.layer("sd_" + std::to_string(n)))
            band->sprite = c.assets.sprite("spr_core_shaft_" + std::to_string(n));
}

void add_wave_layers(rt::RoomDef& def, double scroll) {
    for (const char* name : kWaveLayers) {
        rt::Layer waves;
        waves.name = name;
        waves.tile_x = waves.tile_y = true;
        waves.vspeed = scroll;
        waves.depth = kWaveDepth;
        def.layers.push_back(waves);
    }
}

void add_shaft_layers(rt::RoomDef& def) {
    for (int n = 1; n <= kShaftBands; ++n) {
        rt::Layer band;
        band.name = "sd_" + std::to_string(n);
        band.y = (n - 1) * kShaftBandHeight;
        band.depth = kShaftDepth;
        def.layers.push_back(band);
    }
}

void start_level_room(rt::Context& c, const RoomRow& row) {
    show_layers(c, row);
    if (const auto song = level_room_song(row.room, c.g->level)) start_song(c, *song);
    setupGameRoom(c);
    if (row.fx) c.world.create(row.fx, 0, 0);
    if (row.green_planet && ui::view_width(c) < kNarrowViewWidth) {
        if (rt::Layer* planet = c.layer(kGreenPlanetLayer)) planet->x = kNarrowGreenPlanetX;
    }
    place_room_scenery(c, row.room);
}

} // namespace

std::optional<RoomSong> level_room_song(std::string_view room, long long level) {
    const RoomRow* row = row_of(room);
    if (!row) return std::nullopt;
    if (room == "lvl_space" && level < kSpaceSongLevel) return std::nullopt;
    return row->song;
}

std::string_view level_room_background(std::string_view room) {
    const RoomRow* row = row_of(room);
    return row ? row->background : "";
}

void setup_level_rooms(rt::RoomRegistry& rooms) {
    for (const RoomRow& row : kRows) {
        rt::RoomDef& def = rooms.declare(row.room);
        def.width = kRoomWidth;
        def.height = kRoomHeight;
        def.background_color = rt::make_color(0x05, 0x08, 0x14);
        rt::Layer ground;
        ground.name = kBackgroundLayer;
        ground.tile_x = ground.tile_y = true;
        ground.vspeed = row.scroll;
        ground.depth = kBackgroundDepth;
        def.layers = {ground};
        if (row.green_planet) {
            rt::Layer planet;
            planet.name = kGreenPlanetLayer;
            planet.x = kGreenPlanetX;
            planet.y = kGreenPlanetY;
            planet.depth = kPlanetDepth;
            def.layers.push_back(planet);
        }
        if (std::string_view(row.room) == "lvl_ocean_planet") add_wave_layers(def, row.scroll);
        if (std::string_view(row.room) == "lvl_base_interior") add_shaft_layers(def);
        const RoomRow* self = &row;
        def.setup = [self](rt::Context& c) { start_level_room(c, *self); };
    }
}
