// Screenshots of drones on the software renderer, at three view widths: our ship on the centre lane
// with a Hornet and a big Leviathan (slot 5) under it, firing a burst before their first lane choice,
// and a partner on the right lane whose Raptor and Phantom the server's bursts have sent to the left
// and right lanes, one of them critical; each drone over its shadow.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;
constexpr const char* kPartner = "alpha";

constexpr test::SceneStat kStats[] = {
    {"setup", "shp_cl", "0"},   {"setup", "sh_sk", "0"},    {"setup", "sh_lvl", "2"},
    {"setup", "shot", "1"},     {"setup", "a_type", "42"},  {"setup", "a_f", "0"},
    {"setup", "d_cmp", "4"},    {"setup", "d_type0", "5"},  {"setup", "d_type5", "12"},
    {kPartner, "shp_cl", "0"},  {kPartner, "sh_sk", "9"},   {kPartner, "sh_lvl", "2"},
    {kPartner, "shot", "1"},    {kPartner, "a_type", "8"},  {kPartner, "d_cmp", "2"},
    {kPartner, "d_type0", "8"}, {kPartner, "d_type1", "9"}, {kPartner, "userName", "Vega"},
};

class DroneScreens : public ::testing::TestWithParam<int> {};

TEST_P(DroneScreens, ShipsFlyWithTheirDronesAndShadowsAtEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    s.g().playerClassID = "beta";
    test::send_scene_stats(c, kStats);
    obj_ship_base* own = spawnLocalShip(c);
    obj_ship_base* partner = spawnNetworkShip(c, kPartner, 0.0);
    ASSERT_TRUE(own && partner);
    c.world.call(partner->id(), ship_ops::kLaneRight);
    for (int k = 0; k < 16; ++k)
        c.step();
    test::scene_command(c, {"s_dC", "0", "1", kPartner});
    test::scene_command(c, {"s_df", "1", "3", kPartner});
    for (const rt::InstanceId d : own->my_drone)
        c.world.call(d, obj_drone::kBurstOp);
    for (int k = 0; k < 12; ++k)
        c.step();

    const Globals& g = *c.g;
    const auto* hornet = c.world.find_as<obj_drone>(own->my_drone[0]);
    const auto* leviathan = c.world.find_as<obj_drone>(own->my_drone[5]);
    const auto* raptor = c.world.find_as<obj_drone>(partner->my_drone[0]);
    const auto* phantom = c.world.find_as<obj_drone>(partner->my_drone[1]);
    ASSERT_TRUE(hornet && leviathan && raptor && phantom);
    EXPECT_EQ(hornet->x, g.center_lane);
    EXPECT_EQ(leviathan->x, g.center_lane);
    EXPECT_EQ(partner->x, g.right_lane);
    EXPECT_EQ(raptor->x, g.left_lane);
    EXPECT_EQ(phantom->x, g.right_lane);
    EXPECT_EQ(c.world.count("obj_drone_shadow"), 4);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    ASSERT_EQ(frame.height, kViewHeight);
    for (const obj_drone* d : {hornet, leviathan, raptor, phantom})
        EXPECT_GT(test::bright_pixels_round(frame, d->x + d->x_drift, d->y), 20) << d->drone_address;
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("partner_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, DroneScreens, ::testing::Values(430, 522, 696));

} // namespace
