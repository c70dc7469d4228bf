// Screenshots of the loot crate dialog on the software renderer: a rare drone revealed at three view
// widths, and a gold crate in the middle of its opening; and every fighter's picture revealed.
//
// Every run draws the dialog and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/loadout/loot/obj_lootbox_open.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;

obj_lootbox_open* open_crate(test::SdlTestClient& s, const std::string& gold, int steps,
                             const std::string& kind = "d", const std::string& id = "9") {
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    c.g->start_received = 1;
    c.world.create<obj_menu_bar>(0, 0);
    run_script_command(c, {"bhv_getLoot", kind, id, "r", gold});
    for (int i = 0; i < steps; ++i)
        c.step();
    s.run_until(c.step_number() + 1);
    return c.world.first_as<obj_lootbox_open>();
}

class LootScreens : public ::testing::TestWithParam<int> {};

TEST_P(LootScreens, ARevealedRareDroneFitsEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    obj_lootbox_open* box = open_crate(s, "false", 90);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title_string, "Phantom");
    const platform::Image frame = s.frame();
    EXPECT_GT(test::bright_pixels_round(frame, box->x + box->width / 2, box->y + box->height / 2 - 100), 20);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("loot_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, LootScreens, ::testing::Values(430, 522, 696));

TEST(LootScreenViews, AGoldCrateHalfwayOpen) {
    test::SdlTestClient s("screen=522x928", true);
    obj_lootbox_open* box = open_crate(s, "true", 44);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title_string, "Gold Loot Crate");
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("loot_gold_522"));
}

// Pixels that differ between two frames within 40 of a point.
int changed_pixels(const platform::Image& a, const platform::Image& b, double cx, double cy) {
    int n = 0;
    for (int y = static_cast<int>(cy) - 40; y <= static_cast<int>(cy) + 40; ++y)
        for (int x = static_cast<int>(cx) - 40; x <= static_cast<int>(cx) + 40; ++x)
            n += a.at(x, y) != b.at(x, y) ? 1 : 0;
    return n;
}

TEST(LootScreenViews, EveryFighterShowsItsOwnPicture) {
    double cx = 0, cy = 0; // the item's centre
    const auto revealed = [&](const char* id) {
        test::SdlTestClient s("screen=522x928", true);
        obj_lootbox_open* box = open_crate(s, "false", 90, "f", id);
        EXPECT_NE(box, nullptr) << id;
        if (box) {
            cx = box->x + box->width / 2;
            cy = box->y + box->height / 2 - 100;
        }
        EXPECT_TRUE(s.renderer().problems().empty()) << id;
        return s.frame();
    };
    // A fighter id with no picture shows the open crate alone.
    const platform::Image none = revealed("7");
    std::vector<platform::Image> frames;
    for (const char* id : {"1", "2", "3", "4", "5", "6"}) {
        frames.push_back(revealed(id));
        EXPECT_GT(changed_pixels(frames.back(), none, cx, cy), 400) << id;
    }
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GT(changed_pixels(frames[i], frames[i - 1], cx, cy), 400)
            << "fighters " << i << " and " << i + 1;
}

} // namespace
