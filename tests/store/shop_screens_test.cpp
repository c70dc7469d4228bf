// Screenshots of the SHOP and the offers on the software renderer, in a running level: the three tabs, the
// starter-pack offer at three widths, the ad offer with its preview button, the boost dialog and the gem
// award.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/shop_<tab>_<width>.png, offer_starter_pack_<width>.png, ...).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "store/obj_ads_dialog.h"
#include "store/obj_monetization_controller.h"
#include "store/obj_store_item_panel.h"
#include "store/obj_store_menu.h"
#include "store/obj_tab_panel.h"
#include "store/offers.h"
#include "support/level_screens.h"
#include "ui/obj_kd_button.h"
#include "ui/ui_look.h"

namespace {

void boot(test::SdlTestClient& s) {
    test::boot_level_screens(s, 4);
    s.g().playerClassID = "beta";
    test::start_level_screen(s, 35);
    const char* prices[] = {"$0.99", "$4.99", "$9.99", "$19.99", "$49.99"};
    for (std::size_t k = 0; k < s.g().costs.size(); ++k)
        s.g().costs[k] = k < 5 ? prices[k] : "$" + std::to_string(k % 5 + 1) + ".99";
}

obj_store_menu* open_shop(test::SdlTestClient& s, int start_on_items) {
    rt::Context& c = s.c();
    auto* shop = c.world.create<obj_store_menu>(0, 576);
    shop->menu_title = "SHOP";
    shop->start_on_items = start_on_items;
    s.run_until(c.step_number() + 16);
    return shop;
}

// Pixels of a row that are not the backdrop's dark blue: the row has content.
int lit(const platform::Image& frame, int y) {
    return test::colours_in_row(frame, y);
}

class ShopScreens : public ::testing::TestWithParam<int> {};

TEST_P(ShopScreens, TheBundlesTabAndTheStarterPackOfferShowAtEveryWidth) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    boot(s);
    rt::Context& c = s.c();
    open_shop(s, 1);
    ASSERT_EQ(c.world.count(obj_store_item_panel::kTypeName), 6u);
    const platform::Image frame = s.frame();
    EXPECT_GT(lit(frame, 410 + 60), 20); // the first row's picture and text
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("shop_bundles_" + std::to_string(width)));

    close_every_menu(c);
    s.run_until(c.step_number() + 1);
    open_starter_pack_offer(c);
    s.run_until(c.step_number() + 3);
    const platform::Image offer = s.frame();
    EXPECT_GT(lit(offer, 128 + 168), 20); // the pack's picture
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("offer_starter_pack_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, ShopScreens, ::testing::Values(430, 522, 696),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

TEST(ShopScreens, TheGemsAndBoostsTabsTheBoostDialogTheAdOfferAndTheGemAwardShowAt522) {
    test::SdlTestClient s("screen=522x928", true);
    boot(s);
    rt::Context& c = s.c();
    s.g().level = 94;
    obj_store_menu* shop = open_shop(s, 0);
    EXPECT_TRUE(s.save_screen("shop_gems_522"));
    obj_kd_button* tab = nullptr;
    c.world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        if (b.action == "boosts") tab = &b;
    });
    ASSERT_NE(tab, nullptr);
    c.world.call(shop->id(), rt::kActionOp, tab);
    // The tall fourth row in view.
    auto* panel = c.world.first_as<obj_tab_panel>();
    ASSERT_NE(panel, nullptr);
    for (rt::InstanceId id : panel->rows)
        if (rt::Instance* row = c.world.find(id)) row->y -= 400;
    s.run_until(c.step_number() + 2);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("shop_boosts_522"));

    for (rt::InstanceId id : panel->rows)
        if (rt::Instance* row = c.world.find(id)) row->y += 400;
    auto* first = c.world.find_as<obj_store_item_panel>(panel->rows.front());
    ASSERT_NE(first, nullptr);
    first->on_operation(c, obj_store_item_panel::kTapOp, nullptr);
    s.run_until(c.step_number() + 3);
    EXPECT_TRUE(s.save_screen("boost_dialog_522"));

    close_every_dialog(c);
    close_every_menu(c);
    s.run_until(c.step_number() + 1);
    auto* ads = c.world.create<obj_ads_dialog>(16, 128);
    ads->width = ui::view_width(c) - 32;
    ads->height = 628;
    ads->action_object = c.types.find(obj_monetization_controller::kTypeName);
    ads->action = "open_ad";
    ads->title_string = "Get Gems and Loot!";
    ads->body_string =
        "View 3 advertisements to get a free Loot Crate. All Loot Crates contain permanent bonus "
        "items, including Drones, Fighters, Hats and Hairstyles! \n\nBuying the Remove Ads "
        "upgrade will allow you to collect these crates & gems without viewing an ad!";
    s.run_until(c.step_number() + 3);
    EXPECT_NE(c.world.find(ads->extra_button), nullptr); // the free preview's button
    EXPECT_TRUE(s.save_screen("ads_offer_522"));

    ASSERT_TRUE(run_script_command(c, {"bhv_showGemAward", "250"}));
    s.run_until(c.step_number() + 3);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("gem_award_522"));
}

} // namespace
