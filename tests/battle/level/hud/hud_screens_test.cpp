// Screenshots of the HUD and the notices on the software renderer at three widths: the currencies in
// thousands with the three Megadust currencies, the powerup counts with their sixths, both badges and the
// band bar; and a joined notice, a quick notice and both tickers over a level.
//
// Every run draws the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/hud_<width>.png and docs/screens/notices_<width>.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/level/hud/notices.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/level/hud/tickers.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"

namespace {

void command(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}

// Pixels of a row bright enough to be text or art rather than the dark frame.
int bright_in_row(const platform::Image& frame, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1 && x < frame.width; ++x) {
        const std::uint32_t p = frame.at(x, y);
        n += ((p >> 16) & 0xFF) > 170 || ((p >> 8) & 0xFF) > 170 || (p & 0xFF) > 170 ? 1 : 0;
    }
    return n;
}

void stock_the_player(rt::Context& c) {
    const std::pair<const char*, const char*> own[] = {
        {"c_g", "48250000"}, {"c_pr", "25300"},      {"c_pm", "1480"},  {"c_scr", "7"},
        {"c_cry", "12500"},  {"c_crs", "3"},         {"s_lvl", "12.5"}, {"m_lvl", "4.3333334"},
        {"d_lvl", "2"},      {"f_lvl", "1.8333334"}, {"avr", "2"},      {"a_msk", "1"},
        {"a_hat", "4"},      {"t_prg", "1"}};
    for (const auto& [key, value] : own)
        command(c, {"bhv_sps", key, value, "setup"});
    for (const auto& [key, value] : {std::pair{"avr", "5"}, {"a_hat", "2"}, {"userName", "Vega"}})
        command(c, {"bhv_sps", key, value, "alpha"});
}

class HudScreens : public ::testing::TestWithParam<int> {};

TEST_P(HudScreens, TheHudShowsCurrenciesPowerupsBadgesAndTheBar) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    test::boot_level_screens(s, 4);
    stock_the_player(s.c());
    s.g().wingmate_class = "alpha";
    // Below level 40, where the first story segment would cover the bar of a player with `t_prg` 1, whose
    // two lesson markers still show.
    test::start_level_screen(s, 35);
    rt::Context& c = s.c();

    int badges = 0;
    c.world.for_each(obj_player_profile::kTypeName, [&](rt::Instance&) { ++badges; });
    EXPECT_EQ(badges, 2);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    EXPECT_GT(bright_in_row(frame, 27, 0, 200), 4) << "the gold";
    EXPECT_GT(bright_in_row(frame, 22, width - 120, width), 4) << "the gems";
    EXPECT_GT(bright_in_row(frame, 92, 0, width), 12) << "the powerup counts";
    EXPECT_GT(bright_in_row(frame, 928 - 154 + 14, width / 2 - 160, width / 2 + 160), 4) << "the bar";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("hud_" + std::to_string(width)));
}

class NoticeScreens : public ::testing::TestWithParam<int> {};

TEST_P(NoticeScreens, TheNoticesAndTickersStandOverTheLevel) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    test::boot_level_screens(s, 4);
    stock_the_player(s.c());
    test::start_level_screen(s, 35);
    rt::Context& c = s.c();
    show_joined_notice(c, "Vega", true);
    obj_quick_alert* quick =
        show_quick_notice(c, "Connecting with player, please wait!", obj_quick_alert::kJoinPlayer);
    ASSERT_NE(quick, nullptr);
    quick->y = 208;
    command(c, {"bhv_openMenu", "obj_text_ticker", ""});
    command(c, {"bhv_openMenu", "obj_prestige_ticker", ""});
    auto* ticker = c.world.first_as<obj_text_ticker>();
    ASSERT_NE(ticker, nullptr);
    ticker->msg_text = "Double gold weekend: every enemy drops twice the gold!";
    ticker->y = 360;
    ticker->_x_roll = 200; // part way across, as it is most of the time
    for (int i = 0; i < 20; ++i)
        c.step();
    s.run_until(c.step_number() + 1);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    EXPECT_GT(bright_in_row(frame, 136, width / 2 - 128, width / 2 + 128), 4) << "the joined notice";
    EXPECT_GT(bright_in_row(frame, 392, 0, width), 4) << "the ticker";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("notices_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, HudScreens, ::testing::Values(430, 522, 696));
INSTANTIATE_TEST_SUITE_P(Widths, NoticeScreens, ::testing::Values(430, 522, 696));

} // namespace
