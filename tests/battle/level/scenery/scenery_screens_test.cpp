// Screenshots of the four rooms with background effects, in play at 522 wide: a wave on the field,
// the scenery scrolling, the effect drawn. Every run draws them and checks the frames; with
// TB_SCREENS_DIR set they are also written there (docs/screens/room_<name>_522.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"

namespace {

struct FxRoom {
    const char* name;
    const char* room;
    int level;
    const char* controller;
};

class SceneryScreens : public ::testing::TestWithParam<FxRoom> {};

TEST_P(SceneryScreens, EachEffectsRoomInPlayShowsItsOwnWorld) {
    test::SdlTestClient s("screen=522x928", true);
    test::boot_level_screens(s, 4);
    test::start_level_screen(s, GetParam().level);
    rt::Context& c = s.c();
    ASSERT_EQ(c.room_name(), GetParam().room);
    EXPECT_TRUE(run_script_command(c, {"bhv_sEW", std::to_string(GetParam().level), "123", "1"}));
    for (int n = 0; n < 70; ++n)
        c.step();
    s.run_until(c.step_number() + 1);
    EXPECT_TRUE(c.world.any(GetParam().controller));
    EXPECT_GT(c.world.count("obj_enemy_base"), 0) << "a wave on the field";
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, 522);
    EXPECT_GT(test::colours_in_row(frame, 300), 20);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen(std::string("room_") + GetParam().name + "_522"));
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, SceneryScreens,
    ::testing::Values(FxRoom{"ocean", "lvl_ocean_planet", 145, "obj_background_fx_control_water"},
                      FxRoom{"approach", "lvl_base_approach", 165, "obj_background_fx_control_approach"},
                      FxRoom{"interior", "lvl_base_interior", 205, "obj_background_fx_control_core"},
                      FxRoom{"core", "lvl_base_core", 225, "obj_background_fx_control_TheCore"}),
    [](const ::testing::TestParamInfo<FxRoom>& p) { return std::string(p.param.name); });

} // namespace
