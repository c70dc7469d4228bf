// How the premium pods look on the software renderer: a ship with three pods under it on the left lane,
// as the screenshot scenes stage it, its pods lit over the night sky and their bullets leaving beside
// the centre gun's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ships/arms/obj_arms_premium.h"
#include "battle/ships/arms/pod_rules.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/premium_pods.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;

// Pixels round a point whose red and green stand out: the pods' gold over the blue night.
int golden(const platform::Image& frame, double cx, double cy) {
    int n = 0;
    for (int y = static_cast<int>(cy) - 8; y <= static_cast<int>(cy) + 8; ++y)
        for (int x = static_cast<int>(cx) - 6; x <= static_cast<int>(cx) + 6; ++x) {
            const std::uint32_t p = frame.at(x, y);
            const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF);
            const int b = static_cast<int>(p & 0xFF);
            n += r > 150 && g > 100 && b < r - 40 ? 1 : 0;
        }
    return n;
}

TEST(PremiumPodsLook, AShipWithThreePodsShowsThemGoldUnderItsWingsAndTheirBulletsBeside) {
    test::SdlTestClient s("screen=522x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    for (const auto& [key, value] : {std::pair{"shp_cl", "0"},
                                     {"sh_sk", "0"},
                                     {"sh_lvl", "3"},
                                     {"shot", "1"},
                                     {"a_type", "12"},
                                     {"a_x", "2"},
                                     {"a_f", "0"}})
        EXPECT_TRUE(run_script_command(c, {"bhv_sps", key, value, "setup"}));
    obj_ship_base* ship = test::spawn_ship_with_three_pods(c, "setup", 1);
    ASSERT_NE(ship, nullptr);
    for (int k = 0; k < 16; ++k)
        c.step();
    for (int volley = 0; volley < 3; ++volley) {
        c.world.call(ship->id(), ship_ops::kFire);
        for (int k = 0; k < 4; ++k)
            c.step();
    }
    const obj_arms_premium* pods = test::pods_of(c, *ship);
    ASSERT_NE(pods, nullptr);
    EXPECT_EQ(pods->shots_lvl, 3);
    EXPECT_EQ(pods->x, c.g->left_lane);
    EXPECT_EQ(ship->x, c.g->left_lane);
    // Three rows of bullets: the centre gun's three and the pods' three a volley.
    EXPECT_EQ(c.world.count(obj_shot::kTypeName), 18);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, 522);
    for (const PodPlace& p : pod_places(3))
        EXPECT_GT(golden(frame, pods->x + p.dx, pods->y + p.dy), 12) << p.dx << " " << p.dy;
    EXPECT_TRUE(s.renderer().problems().empty());
}

} // namespace
