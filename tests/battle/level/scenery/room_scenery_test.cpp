// The scenery table in play: every level room places the pieces of its row when it starts, each with
// a picture, and the wall count runs on from one base room to the next.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/level/scenery/room_scenery.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/level_rig.h"
#include "support/test_client.h"

namespace {

// Starts a level in each room and compares the pieces standing there with the room's row in the
// scenery table. Each case pairs a room with a level that leads to it under the bands the test
// sets, and the room name is asserted before anything is counted. Wanted and placed pieces are
// tallied by type name, so the order of a row does not matter.
struct RoomCase {
    const char* room;
    int level;
};

class RoomScenery : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomScenery, EachLevelRoomPlacesThePiecesOfItsRowWithTheirPictures) {
    test::TestClient t("screen=1080x1920");
    t.write_consent();
    t.start();
    t.run_until(7);
    t.c().goto_room("no_internet");
    t.run_steps(1);
    // With these bands the first rooms change at levels 10, 30, 60 and 80, and the cases sit 5
    // past each start: 15 is ice, 35 jungle, 65 alien, 85 cinder. Changing a band means choosing
    // the levels again.
    test::set_level_bands(t, 10, 30, 60, 20);
    t.command("bhv_sps", {"u_p", "4", "setup"});
    t.command("bhv_startGame", {std::to_string(GetParam().level)});
    t.run_steps(1);
    rt::Context& c = t.c();
    ASSERT_EQ(c.room_name(), GetParam().room);
    EXPECT_GT(c.room().height, 928) << "taller than the view, so pieces wrap out of sight";
    std::map<std::string, int> wanted, placed;
    for (const ScenerySpot& spot : room_scenery(GetParam().room))
        ++wanted[spot.type];
    for (const auto& [type, count] : wanted) {
        c.world.for_each(type, [&, name = type](rt::Instance& piece) {
            // A piece counts only under its exact type, so one of a derived type is not also
            // counted for its parent.
            if (piece.type_name() != name) return;
            ++placed[name];
            EXPECT_NE(c.assets.sprite_info(piece.sprite_index), nullptr) << name << " has a picture";
        });
    }
    // A missing piece and a surplus one of a listed type both make the tallies differ.
    EXPECT_EQ(placed, wanted);
    EXPECT_FALSE(c.world.any("obj_new_scroller_controller")) << "the camera stays still";
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoom, RoomScenery,
    ::testing::Values(RoomCase{"lvl_desert_planet", 5}, RoomCase{"lvl_ice_planet", 15},
                      RoomCase{"lvl_jungle_planet", 35}, RoomCase{"lvl_alien_planet", 65},
                      RoomCase{"lvl_cinder_planet", 85}, RoomCase{"lvl_urtara_planet", 105},
                      RoomCase{"lvl_atmos_planet", 125}, RoomCase{"lvl_ocean_planet", 145},
                      RoomCase{"lvl_base_approach", 165}, RoomCase{"lvl_base_exterior", 185},
                      RoomCase{"lvl_base_interior", 205}, RoomCase{"lvl_base_core", 225},
                      RoomCase{"lvl_space", 425}),
    [](const ::testing::TestParamInfo<RoomCase>& p) { return std::string(p.param.room); });

} // namespace
