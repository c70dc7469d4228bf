// Screenshots of the ship classes on the software renderer, at three view widths: our devastator on the
// left lane with its volleys climbing, a partner's X-type in the centre with its second form behind it
// on the rear rank, a partner's gold ship on the right with three premium pods under it, and an
// evangel on the rear rank's left lane with its swarm of bits, every ship over its shadow.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ships/arms/obj_arms_premium.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/obj_evangel.h"
#include "battle/ships/obj_xtype_eform.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/evangel_swarm.h"
#include "support/premium_pods.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;
constexpr int kBits = 9;

void stat(rt::Context& c, const std::string& key, const std::string& value, const std::string& owner) {
    EXPECT_TRUE(run_script_command(c, {"bhv_sps", key, value, owner})) << key;
}

struct StatLine {
    const char* owner;
    const char* key;
    const char* value;
};

// Ours: the devastator, three missiles a volley; the partners: alpha's X-type and delta's gold ship,
// each with a name. Every gun fires its bullets.
constexpr StatLine kStats[] = {
    {"setup", "shp_cl", "1"},      {"setup", "m_type", "2"}, {"setup", "m_x", "2"},
    {"setup", "m_lvl", "1"},       {"setup", "m_dmg", "10"}, {"setup", "shot", "1"},
    {"setup", "a_type", "0"},      {"setup", "a_x", "2"},    {"alpha", "shp_cl", "2"},
    {"alpha", "shot", "1"},        {"alpha", "a_type", "0"}, {"alpha", "a_x", "1"},
    {"alpha", "userName", "Vega"}, {"delta", "shp_cl", "4"}, {"delta", "shot", "1"},
    {"delta", "a_type", "0"},      {"delta", "a_x", "1"},    {"delta", "userName", "Lyra"},
};

class ClassesScreens : public ::testing::TestWithParam<int> {};

TEST_P(ClassesScreens, EveryClassWithItsShadowTheSecondFormAndAVolley) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    Globals& g = s.g();
    g.playerClassID = "beta";
    g.start_received = 1;
    for (const StatLine& k : kStats)
        stat(c, k.key, k.value, k.owner);
    // The swarm grows first, on the kills of the game before the picture.
    obj_evangel* evangel = test::evangel_swarm(c, "beta", kBits, 1);
    obj_ship_base* own = spawnLocalShip(c);
    obj_ship_base* xtype = spawnNetworkShip(c, "alpha", 0.0);
    obj_ship_base* gold = test::spawn_ship_with_three_pods(c, "delta", 3);
    ASSERT_TRUE(evangel && own && xtype && gold);
    auto* form = c.world.find_as<obj_xtype_eform>(xtype->my_eform);
    ASSERT_NE(form, nullptr);
    c.world.call(own->id(), ship_ops::kLaneLeft);
    const long long start = c.step_number();
    while (c.step_number() < start + 14)
        c.step();
    // The partners come up to the front rank; their shots and our volleys go out on the way.
    c.world.call(xtype->id(), ship_ops::kToFrontRank);
    c.world.call(gold->id(), ship_ops::kToFrontRank);
    for (int i = 0; i < 18; ++i) {
        if (i % 5 == 0 && i < 16)
            for (obj_ship_base* ship : {own, xtype, gold})
                c.world.call(ship->id(), ship_ops::kFire);
        c.step();
    }

    EXPECT_EQ(own->x, g.left_lane);
    EXPECT_EQ(xtype->x, g.center_lane);
    EXPECT_EQ(gold->x, g.right_lane);
    EXPECT_EQ(xtype->y, g.front_rank);
    EXPECT_EQ(form->y, g.rear_rank);
    EXPECT_EQ(form->x, g.center_lane);
    EXPECT_EQ(gold->sprite_index, c.assets.sprite("spr_prestige_gold"));
    EXPECT_EQ(evangel->x, g.left_lane);
    EXPECT_EQ(evangel->bits.size(), static_cast<std::size_t>(kBits));
    const obj_arms_premium* pods = test::pods_of(c, *gold);
    ASSERT_NE(pods, nullptr);
    EXPECT_EQ(pods->x, g.right_lane);
    std::vector<double> volley_x;
    c.world.for_each(obj_missile::kTypeName, [&](rt::Instance& m) { volley_x.push_back(m.x); });
    EXPECT_EQ(volley_x.size(), 12u) << "four volleys of three";

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    ASSERT_EQ(frame.height, kViewHeight);
    // The form shows through at half strength: its hull is dimmer than the X-type's own.
    const auto light = [&](const obj_ship_base& ship) {
        long long sum = 0;
        for (int y = static_cast<int>(ship.y) - 36; y <= static_cast<int>(ship.y) + 36; ++y)
            for (int x = static_cast<int>(ship.x) - 36; x <= static_cast<int>(ship.x) + 36; ++x) {
                const std::uint32_t p = frame.at(x, y);
                sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            }
        return sum;
    };
    EXPECT_LT(light(*form) * 10, light(*xtype) * 8);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("classes_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, ClassesScreens, ::testing::Values(430, 522, 696));

} // namespace
