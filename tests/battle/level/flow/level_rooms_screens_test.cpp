// Screenshots of the level rooms on the software renderer: every room's ground at 522 wide with the
// ships and the bar, and the unlock box at three widths.
//
// Every run draws the rooms and checks the frames; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/rooms/<room>_522.png and docs/screens/unlock_dialog_<width>.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/level/flow/level_rooms.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"
#include "ui/obj_modal_dialog.h"

namespace {

// The level reaches its room only under the band values the rig sets, so a change to the bands
// means changing the levels here too. The room name is asserted before the frame is looked at,
// which makes a wrong pairing fail by name and not as an odd picture.
struct RoomCase {
    const char* room;
    int level;
};

class RoomScreens : public ::testing::TestWithParam<RoomCase> {};

// The level is started through the real start path, then one frame is read back and checked before
// it is saved under the room's name.
TEST_P(RoomScreens, EachRoomShowsItsPaintedGroundUnderTheShips) {
    test::SdlTestClient s("screen=522x928", true);
    test::boot_level_screens(s, 4);
    s.g().wingmate_class = "alpha";
    // Both values must be set before the level starts, because the new room places the wingmate
    // from them. At 522 wide this is 261 - 128 = 133, the left lane.
    s.g().wing_x = 522 / 2.0 - 128;
    test::start_level_screen(s, GetParam().level);
    rt::Context& c = s.c();
    ASSERT_EQ(c.room_name(), GetParam().room);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, 522);
    // A row that shows just a flat clear colour would hold very few colours, so a count above 20
    // tells a painted ground from a missing one.
    EXPECT_GT(test::colours_in_row(frame, 300), 20) << "the ground is painted";
    // A modal box would cover the ground in the picture.
    EXPECT_FALSE(c.world.any(obj_modal_dialog::kTypeName));
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen(std::string("rooms/") + GetParam().room + "_522"));
}

// The last argument turns the room name into the test's name, so each room may appear once, and
// its name may hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomScreens,
    ::testing::Values(RoomCase{"lvl_desert_planet", 5}, RoomCase{"lvl_ice_planet", 15},
                      RoomCase{"lvl_jungle_planet", 35}, RoomCase{"lvl_alien_planet", 65},
                      RoomCase{"lvl_cinder_planet", 85}, RoomCase{"lvl_urtara_planet", 105},
                      RoomCase{"lvl_atmos_planet", 125}, RoomCase{"lvl_ocean_planet", 145},
                      RoomCase{"lvl_base_approach", 165}, RoomCase{"lvl_base_exterior", 185},
                      RoomCase{"lvl_base_interior", 205}, RoomCase{"lvl_base_core", 225},
                      RoomCase{"lvl_space", 425}),
    [](const ::testing::TestParamInfo<RoomCase>& p) { return std::string(p.param.room); });

class UnlockScreens : public ::testing::TestWithParam<int> {};

TEST_P(UnlockScreens, TheUnlockBoxFitsEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    test::boot_level_screens(s, 3);
    // Level 62 raises the fighters' box here, which the title check below confirms before any
    // picture is saved.
    test::start_level_screen(s, 62);
    rt::Context& c = s.c();
    const auto* box = c.world.first_as<obj_modal_dialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title_string, "Fighters Unlocked");
    // The box takes the full view width, so a fixed width would fail on at least two of the three
    // views.
    EXPECT_EQ(box->width, GetParam());
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("unlock_dialog_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, UnlockScreens, ::testing::Values(430, 522, 696));

} // namespace
