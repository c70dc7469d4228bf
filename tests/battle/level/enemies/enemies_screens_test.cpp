// A screenshot of a full formation on the software renderer at 522 wide: the ten variants and the five
// powerup enemies in their cells with their shadows, flown in from above the view as the formation
// builder sends them, while the local ship's volleys hit the bottom row.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frame is also written
// there as a PNG file (docs/screens/enemies_522.png comes from such a run).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/level/enemies/obj_enemies.h"
#include "battle/level/enemies/obj_enemy_shadow.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/sdl_test_client.h"

namespace {

constexpr int kWidth = 522;
constexpr int kViewHeight = 928;

// The formation, row by row from the top: the variants a to j, then the five powerup enemies.
constexpr std::array<const char*, kGridCells> kCells = {
    "obj_enemy_a",       "obj_enemy_b",         "obj_enemy_c",         // row 0
    "obj_enemy_d",       "obj_enemy_e",         "obj_enemy_f",         // row 1
    "obj_enemy_g",       "obj_enemy_h",         "obj_enemy_i",         // row 2
    "obj_enemy_j",       "obj_gun_powerup",     "obj_missile_powerup", // row 3
    "obj_drone_powerup", "obj_fighter_powerup", "obj_gold_powerup",    // row 4
};

// The ground the formation flies over, seen from above: a dusky plain darkening toward the top, with
// soft craters, so the shadows fall on something (a level room's scenery is not part of this scene).
class Ground : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_ground";
    void on_draw(rt::Context& c) override {
        const double w = c.g->view_width, h = kViewHeight;
        const int top = rt::make_color(0x2A, 0x24, 0x3A), bottom = rt::make_color(0x5E, 0x52, 0x66);
        c.draw.triangles(rt::kNone, 0,
                         {{0, 0, 0, 0, top, 1},
                          {w, 0, 0, 0, top, 1},
                          {0, h, 0, 0, bottom, 1},
                          {w, 0, 0, 0, top, 1},
                          {w, h, 0, 0, bottom, 1},
                          {0, h, 0, 0, bottom, 1}});
        struct Crater {
            double x, y, r;
        };
        constexpr Crater kCraters[] = {{0.12, 0.08, 40}, {0.7, 0.22, 26}, {0.9, 0.46, 54}, {0.3, 0.55, 30},
                                       {0.06, 0.78, 60}, {0.62, 0.7, 22}, {0.84, 0.9, 36}, {0.42, 0.95, 18}};
        for (const Crater& k : kCraters) {
            const double cx = k.x * w, cy = k.y * h;
            c.draw.set_color(rt::make_color(0x1A, 0x14, 0x24));
            c.draw.set_alpha(0.35);
            c.draw.ellipse(cx - k.r, cy - k.r * 0.8, cx + k.r, cy + k.r * 0.8, false);
            c.draw.set_color(rt::make_color(0x8A, 0x7C, 0x90));
            c.draw.set_alpha(0.25);
            c.draw.ellipse(cx - k.r * 0.8, cy - k.r * 0.5, cx + k.r * 0.9, cy + k.r * 0.75, false);
        }
        c.draw.set_alpha(1);
        c.draw.set_color(rt::c_white);
    }
};

void command(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}

// Pixels of a box bright enough to be an enemy's paint rather than the night sky.
int painted(const platform::Image& frame, double cx, double cy, double half) {
    int n = 0;
    for (int y = static_cast<int>(cy - half); y <= static_cast<int>(cy + half); ++y)
        for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
            const std::uint32_t p = frame.at(x, y);
            n += ((p >> 16) & 0xFF) > 150 || ((p >> 8) & 0xFF) > 150 || (p & 0xFF) > 150 ? 1 : 0;
        }
    return n;
}

TEST(EnemiesScreens, AFullFormationOfEveryEnemyWithItsShadows) {
    test::SdlTestClient s("screen=" + std::to_string(kWidth) + "x928", true);
    rt::Context& c = s.c();
    s.start();
    s.run_until(7);
    c.goto_room("no_internet");
    c.step();
    c.types.declare(Ground::kTypeName, {}, 10000);
    c.types.define<Ground>();
    ASSERT_TRUE(c.types.finalize().empty());
    c.world.create<Ground>(0, 0);
    Globals& g = *c.g;
    g.playerClassID = "beta";
    g.start_received = 1;
    g.level = 45;
    command(c, {"bhv_sbs", "e_hp", "1000000"});
    for (const auto& [key, value] : {std::pair{"shp_cl", "0"},
                                     {"sh_sk", "0"},
                                     {"sh_lvl", "2"},
                                     {"shot", "1"},
                                     {"a_type", "42"},
                                     {"a_x", "3"},
                                     {"s_dmg", "10"},
                                     {"ad_x", "1"},
                                     {"a_f", "0"},
                                     {"c_ch", "0"}})
        command(c, {"bhv_sps", key, value, "setup"});
    obj_ship_base* own = spawnLocalShip(c);
    ASSERT_NE(own, nullptr);

    // Made as the formation builder makes them: above the view, flying down to their rows.
    std::vector<obj_enemy_base*> enemies;
    const std::array<double, kGridColumns> lanes = {g.left_lane, g.center_lane, g.right_lane};
    for (int i = 0; i < kGridCells; ++i) {
        const int column = i % kGridColumns, row = i / kGridColumns;
        const double lane = lanes[static_cast<std::size_t>(column)];
        auto* e =
            dynamic_cast<obj_enemy_base*>(c.world.create(kCells[static_cast<std::size_t>(i)], lane, -300));
        ASSERT_NE(e, nullptr) << kCells[static_cast<std::size_t>(i)];
        e->column = column;
        e->row = row;
        e->target_y = row_target_y(row);
        e->move_towards(lane, e->target_y + 100, 100);
        c.world.create<obj_enemy_shadow>(lane, -300)->my_enemy = e->id();
        enemies.push_back(e);
    }
    for (int k = 0; k < 40; ++k) {
        if (k >= 33 && k % 4 == 1) c.world.call(own->id(), ship_ops::kFire);
        c.step();
    }
    s.run_until(c.step_number() + 1);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kViewHeight);
    for (const obj_enemy_base* e : enemies) {
        ASSERT_TRUE(c.world.exists(e->id()));
        EXPECT_EQ(e->y, e->target_y) << e->type_name();
        EXPECT_GT(painted(frame, e->x, e->y, 30), 400) << e->type_name();
    }
    EXPECT_EQ(c.world.count(obj_enemy_shadow::kTypeName), kGridCells);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("enemies_" + std::to_string(kWidth)));
}

} // namespace
