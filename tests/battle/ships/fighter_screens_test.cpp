// Screenshots of the AI fighter on the software renderer, at three view widths: a Sovereign called in by
// the server flies on the right lane of the rear rank, its volleys and its first missiles climbing; its
// three drones hold the centre lane, where an enemy waits beyond the top of the view, their first
// bursts on the way; the join notice stands at the top and our own ship flies on the left lane of the
// front rank. Each craft over its shadow but the drones, which have none.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_fighter.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/joined_notice_fields.h"
#include "core/state/ship_ops.h"
#include "support/sdl_test_client.h"
#include "support/ship_rig.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;

constexpr test::SceneStat kStats[] = {
    {"setup", "shp_cl", "0"}, {"setup", "sh_sk", "0"}, {"setup", "sh_lvl", "3"}, {"setup", "shot", "1"},
    {"setup", "a_f", "0"},    {"setup", "f_cmp", "2"}, {"setup", "fd_x", "1"},   {"delta", "m_ch", "-100"},
};

class FighterScreens : public ::testing::TestWithParam<int> {};

TEST_P(FighterScreens, TheFighterFliesWithItsDronesAtEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::add_ship_test_types(c);
    s.g().playerClassID = "beta";
    s.g().level = 12;
    test::send_scene_stats(c, kStats);
    obj_ship_base* own = spawnLocalShip(c);
    ASSERT_NE(own, nullptr);
    c.world.call(own->id(), ship_ops::kLaneLeft);
    // Out of the bullets' reach: the drones see it and hold its lane, and nothing hits it.
    test::make_enemy(c, s.g().center_lane, -200);
    test::scene_command(c, {"bhv_lf", "1", "10", "6", "5"});
    c.world.call(s.g().network_ship[2], ship_ops::kLaneRight);
    for (int k = 0; k < 72; ++k)
        c.step();

    const Globals& g = *c.g;
    const auto* fighter = c.world.find_as<obj_fighter>(g.network_ship[2]);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->x, g.right_lane);
    EXPECT_EQ(fighter->y, g.rear_rank);
    EXPECT_EQ(fighter->flyin_y, 0) << "landed";
    std::vector<const obj_drone*> drones;
    for (const rt::InstanceId id : fighter->my_drone)
        if (const auto* d = c.world.find_as<obj_drone>(id)) drones.push_back(d);
    ASSERT_EQ(drones.size(), 3u);
    for (const obj_drone* d : drones)
        EXPECT_EQ(d->x, g.center_lane) << d->drone_address;
    EXPECT_EQ(c.world.count("obj_drone_shadow"), 0);
    const auto* notice = dynamic_cast<JoinedNoticeFields*>(c.world.first(kJoinedNoticeType));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->player_name, "Sovereign Mk VI");

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    ASSERT_EQ(frame.height, kViewHeight);
    EXPECT_GT(test::bright_pixels_round(frame, fighter->x, fighter->y), 40);
    for (const obj_drone* d : drones)
        EXPECT_GT(test::bright_pixels_round(frame, d->x + d->x_drift, d->y), 15) << d->drone_address;
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("fighter_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, FighterScreens, ::testing::Values(430, 522, 696));

} // namespace
