// Screenshots of a fight on the software renderer, at three view widths: the local ship mid-drag on the
// front rank (lane highlight and burst), a partner with its name label on the rear rank charging its beam
// while its last beam flies on, the local ship's volleys with one critical volley, and the shadows. A
// second scene shows the defences and missiles: both ships shielded with their orbiting bits (one just
// hit), premium pods under them, volleys climbing and a barrage fanning out.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ships/input/obj_swipe_ship_controller.h"
#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/pointer.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;
constexpr const char* kPartner = "alpha";
constexpr const char* kPartnerName = "Vega";

// A command as the dispatcher runs it once it has cut a line.
void command(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}
void stat(rt::Context& c, const std::string& key, const std::string& value, const std::string& owner) {
    command(c, {"bhv_sps", key, value, owner});
}

// Pixels of a box that are nearly white (every channel above 180).
int whitish(const platform::Image& frame, double left, double top, double right, double bottom) {
    int n = 0;
    for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
            const std::uint32_t p = frame.at(x, y);
            n += ((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) > 180 && (p & 0xFF) > 180 ? 1 : 0;
        }
    return n;
}

struct StatLine {
    const char* key;
    const char* value;
};

// Our own ship: skin 2, four bullets of the arrow gun, no auto-fire (the taps fire it).
constexpr StatLine kOwnStats[] = {{"shp_cl", "0"},  {"sh_sk", "0"}, {"sh_lvl", "2"}, {"shot", "1"},
                                  {"a_type", "42"}, {"a_x", "3"},   {"s_dmg", "10"}, {"ad_x", "1"},
                                  {"a_f", "0"},     {"c_ch", "0"}};
// The partner: another skin and a twin beam that releases on the fourth order.
constexpr StatLine kPartnerStats[] = {
    {"shp_cl", "0"}, {"sh_sk", "9"},  {"sh_lvl", "2"}, {"shot", "0"}, {"a_type", "8"},           {"a_x", "1"},
    {"b_tr", "4"},   {"s_dmg", "10"}, {"ad_x", "1"},   {"a_f", "0"},  {"userName", kPartnerName}};

// The two ships on the sky of a quiet room, played up to the step the frame is taken.
struct Scene {
    explicit Scene(int width) : s("screen=" + std::to_string(width) + "x928", true), c(s.c()) {
        test::park_under_the_stars(s, kViewHeight);
        s.g().playerClassID = "beta";
        s.g().start_received = 1;
        for (const auto& [key, value] : kOwnStats)
            stat(c, key, value, "setup");
        for (const auto& [key, value] : kPartnerStats)
            stat(c, key, value, kPartner);
        own = spawnLocalShip(c);
        partner = spawnNetworkShip(c, kPartner, 0.0);
        c.world.create<obj_swipe_ship_controller>(0, 0);
    }

    // Every order is given between two steps, as the input and the server's commands arrive. Our ship
    // goes to the left lane and the partner to the right one, as the server's lane commands move them.
    // Our volleys: taps every 3 steps, the third critical; the press of the fifth starts the drag toward
    // the centre lane. The partner's beam: charged by three orders, released by the fourth, eight steps
    // long; one more order, in the last step, starts the next charge.
    void play() {
        const Globals& g = *c.g;
        c.world.call(own->id(), ship_ops::kLaneLeft);
        c.world.call(partner->id(), ship_ops::kLaneRight);
        const long long shot = c.step_number() + 40;
        const double tap_x = g.view_width - 30, tap_y = 420;
        for (long long at = shot - 20; at <= shot; ++at) {
            step_to(at);
            const long long before = shot - at;
            if (before == 14 || before == 11 || before == 8 || before == 5)
                test::pointer_edge(c, rt::PointerEdge::Down, tap_x, tap_y);
            if (before == 13 || before == 10 || before == 7 || before == 4)
                test::pointer_edge(c, rt::PointerEdge::Up, tap_x, tap_y);
            if (before == 8) stat(c, "c_ch", "100", "setup");
            if (before == 7) stat(c, "c_ch", "0", "setup");
            if (before == 17 || before == 14 || before == 11 || before == 8 || before == 0)
                c.world.call(partner->id(), ship_ops::kFire);
            if (before == 2) {
                EXPECT_EQ(own->x, g.left_lane);
                test::pointer_edge(c, rt::PointerEdge::Down, own->x, own->y);
            }
            if (before == 1) test::pointer_edge(c, rt::PointerEdge::Move, g.center_lane, own->y);
        }
        c.step();
    }

    void step_to(long long step) {
        while (c.step_number() < step)
            c.step();
    }

    test::SdlTestClient s;
    rt::Context& c;
    obj_ship_base* own = nullptr;
    obj_ship_base* partner = nullptr;
};

class ShipsScreens : public ::testing::TestWithParam<int> {};

TEST_P(ShipsScreens, AFightFitsEveryWidth) {
    Scene scene(GetParam());
    rt::Context& c = scene.c;
    const Globals& g = *c.g;
    ASSERT_NE(scene.own, nullptr);
    ASSERT_NE(scene.partner, nullptr);
    const obj_ship_base* own = scene.own;
    const obj_ship_base* partner = scene.partner;
    scene.play();

    // Mid-drag on the front rank, the partner at rest on the rear one.
    EXPECT_EQ(own->dragging_already, 1);
    EXPECT_EQ(own->draw_lane, 2);
    EXPECT_GT(own->move_burst_progress, 0);
    EXPECT_GT(own->x, g.left_lane);
    EXPECT_LT(own->x, g.center_lane);
    EXPECT_EQ(own->y, g.front_rank);
    EXPECT_EQ(partner->x, g.right_lane);
    EXPECT_EQ(partner->y, g.rear_rank);
    EXPECT_EQ(partner->player_name, kPartnerName);
    // Five volleys of four, one of them critical, and the partner's beam in flight.
    int bullets = 0, critical = 0, segments = 0;
    c.world.for_each(obj_shot::kTypeName, [&](rt::Instance& i) {
        ++bullets;
        critical += static_cast<obj_shot&>(i).critical != 0 ? 1 : 0;
    });
    c.world.for_each(obj_beam::kTypeName, [&](rt::Instance&) { ++segments; });
    EXPECT_EQ(bullets, 20);
    EXPECT_EQ(critical, 4);
    EXPECT_GT(segments, 8);

    const platform::Image frame = scene.s.frame();
    ASSERT_EQ(frame.width, GetParam());
    ASSERT_EQ(frame.height, kViewHeight);
    // The label between the partner's nose and its beam, which has left the gun; the beam above; the
    // highlight bar over the centre lane up to the top of the view.
    EXPECT_GT(whitish(frame, g.right_lane - 30, partner->y - 59, g.right_lane + 30, partner->y - 51), 20);
    EXPECT_EQ(whitish(frame, g.right_lane - 30, partner->y - 100, g.right_lane + 30, partner->y - 90), 0);
    EXPECT_GT(whitish(frame, g.right_lane - 20, 300, g.right_lane + 20, 300), 2);
    const auto green = [&](double x, double y) {
        return (frame.at(static_cast<int>(x), static_cast<int>(y)) >> 8) & 0xFF;
    };
    EXPECT_GT(green(g.center_lane, 20), 100u);
    EXPECT_LT(green(g.center_lane + 10, 20), 60u);
    EXPECT_TRUE(scene.s.renderer().problems().empty());
    EXPECT_TRUE(scene.s.save_screen("ships_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, ShipsScreens, ::testing::Values(430, 522, 696));

// Our ship: six shields, three pods and three missiles a volley every 20 steps, its barrages larger.
constexpr StatLine kOwnMissiles[] = {{"a_f", "1"},    {"shld_lv", "6"}, {"m_type", "9"}, {"m_x", "2"},
                                     {"m_lvl", "1"},  {"m_dmg", "10"},  {"md_x", "1"},   {"m_ch", "-100"},
                                     {"mi_r", "100"}, {"pt_ml", "3"},   {"mc_mp", "4"}};
// The partner: three shields, two pods and two missiles a volley.
constexpr StatLine kPartnerMissiles[] = {{"shld_lv", "3"}, {"m_type", "4"}, {"m_x", "1"},
                                         {"m_lvl", "1"},   {"m_dmg", "10"}, {"md_x", "1"},
                                         {"m_ch", "-100"}, {"mi_r", "100"}, {"pt_ml", "2"}};

TEST(ShipsScreens, ShieldsPodsAndMissilesInFlight) {
    constexpr int kWidth = 522;
    Scene scene(kWidth);
    rt::Context& c = scene.c;
    for (const auto& [key, value] : kOwnMissiles)
        stat(c, key, value, "setup");
    for (const auto& [key, value] : kPartnerMissiles)
        stat(c, key, value, kPartner);
    obj_ship_base* own = scene.own;
    obj_ship_base* partner = scene.partner;
    ASSERT_TRUE(own && partner);
    c.world.call(partner->id(), ship_ops::kLaneRight);
    scene.step_to(c.step_number() + 64);
    command(c, {"bhv_mCrt", "self"});
    scene.step_to(c.step_number() + 33);
    partner->shield_impact = 9; // a hit flash, the bits still orbiting
    scene.step_to(c.step_number() + 2);

    EXPECT_EQ(own->current_shields, 6);
    EXPECT_EQ(partner->current_shields, 3);
    EXPECT_GT(c.world.count(obj_missile::kTypeName), 20);
    const platform::Image frame = scene.s.frame();
    ASSERT_EQ(frame.width, kWidth);
    // The shield's rim glows cyan just inside the bits' orbit, left and right of our ship.
    const auto cyanish = [&](double left, double right) {
        int n = 0;
        for (int y = static_cast<int>(own->y) - 4; y <= static_cast<int>(own->y) + 4; ++y)
            for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
                const std::uint32_t p = frame.at(x, y);
                n += ((p >> 8) & 0xFF) > 150 && (p & 0xFF) > 200 && ((p >> 16) & 0xFF) < 200 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(cyanish(own->x - 60, own->x - 50), 0);
    EXPECT_GT(cyanish(own->x + 50, own->x + 60), 0);
    EXPECT_TRUE(scene.s.renderer().problems().empty());
    EXPECT_TRUE(scene.s.save_screen("missiles_" + std::to_string(kWidth)));
}

} // namespace
