// Screenshots of the carrier hangar on the software renderer: the bay with the landed ship, the bots at
// work, the beams, the ships sign, "Tap to launch." and the welcome line being typed; and the showroom
// with an "Owned" sign, a purchase prompt with one toggle on and "Cancel", at three widths.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/carrier_bay_<width>.png, carrier_showroom_<width>.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "screens/progression/carrier/carrier_rules.h"
#include "screens/progression/carrier/carrier_story.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_showroom_ship.h"
#include "support/level_screens.h"
#include "ui/obj_kd_button_toggle.h"

namespace {

constexpr int kAfterLanding = 45; // the bots on their way back, the welcome line half typed
constexpr int kPromptTyped = 130; // the purchase prompt typed whole

obj_kd_button* button_with(rt::Context& c, const std::string& action) {
    obj_kd_button* found = nullptr;
    c.world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        if (!found && b.action == action) found = &b;
    });
    return found;
}

// Distinct colours in a row of the frame: art has many, a plain fill one.
int colours_across(const platform::Image& frame, int y) {
    return test::colours_in_row(frame, y);
}

// A landed ship in the bay at `width`, the balances and owned ships of a player near a purchase.
obj_carrier_landing_controller* land(test::SdlTestClient& s) {
    test::boot_level_screens(s, 4);
    rt::Context& c = s.c();
    for (const auto& [key, value] : {std::pair{"c_scr", "5200"},
                                     {"c_cry", "17"},
                                     {"c_crs", "9"},
                                     {"pr_inv", "121"},
                                     {"shp_cl", "0"},
                                     {"sh_lvl", "2"}})
        EXPECT_TRUE(run_script_command(c, {"bhv_sps", key, value, "setup"}));
    s.g().start_received = 1;
    s.g().prestige_ship_sprite = c.assets.sprite("spr_xtype");
    s.g().prestige_ship_new_sprite = c.assets.sprite("spr_xtype");
    c.goto_room("lvl_carrier");
    c.step();
    auto* ctl = c.world.first_as<obj_carrier_landing_controller>();
    while (ctl && ctl->is_landing != 0 && c.step_number() < 2000)
        c.step();
    return ctl;
}

class CarrierScreens : public ::testing::TestWithParam<int> {};

TEST_P(CarrierScreens, TheBayShowsTheLandedShipWithTheCrewAtWork) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    obj_carrier_landing_controller* ctl = land(s);
    ASSERT_NE(ctl, nullptr);
    for (int i = 0; i < kAfterLanding; ++i)
        s.c().step();
    s.run_until(s.c().step_number() + 1);
    EXPECT_EQ(ctl->phase, carrier::kWelcomePhase);
    EXPECT_LT(ctl->typed(), static_cast<int>(carrier::story_line(1)->text.size()));
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    EXPECT_GT(colours_across(frame, frame.height / 2), 20) << "the ship on its deck";
    EXPECT_GT(colours_across(frame, frame.height - 40), 10) << "the story panel";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("carrier_bay_" + std::to_string(width)));
}

TEST_P(CarrierScreens, TheShowroomShowsAPurchasePromptBesideAnOwnedShip) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    obj_carrier_landing_controller* ctl = land(s);
    ASSERT_NE(ctl, nullptr);
    rt::Context& c = s.c();
    for (int i = 0; i < 20; ++i)
        c.step();
    ctl->enter_showroom(c);
    c.step();
    c.world.for_each(obj_showroom_ship::kTypeName, [&](rt::Instance& i) {
        if (static_cast<obj_showroom_ship&>(i).ship_number == 1)
            ctl->show_ship(c, static_cast<obj_showroom_ship&>(i));
    });
    button_with(c, "buy_pship")->deliver(c);
    button_with(c, "check_one")->deliver(c);
    for (int i = 0; i < kPromptTyped; ++i)
        c.step();
    s.run_until(c.step_number() + 1);
    EXPECT_EQ(ctl->phase, 15);
    EXPECT_EQ(dynamic_cast<obj_kd_button_toggle*>(button_with(c, "check_one"))->button_state, 1);
    EXPECT_TRUE(button_with(c, "cancel_buy")->visible);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    EXPECT_GT(colours_across(frame, frame.height / 2), 20) << "the showroom";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("carrier_showroom_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, CarrierScreens, ::testing::Values(430, 522, 696),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

} // namespace
