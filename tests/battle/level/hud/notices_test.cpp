// The notices and tickers: how long a notice stands and what it writes, the ticker's roll, and the
// prestige ticker's tap, with taps injected as a player's.
#include <gtest/gtest.h>

#include <string>

#include "battle/level/hud/notices.h"
#include "battle/level/hud/tickers.h"
#include "core/state/menu_fields.h"
#include "support/frame_calls.h"
#include "support/pointer.h"
#include "support/ship_rig.h"
#include "ui/ui_look.h"

namespace {

using test::ShipRig;

// Steps a ship rig and reads the draw calls of the last frame to see what the notices and tickers
// put on screen. The frame helper returns the renderer's own list by reference, so a test steps
// first and then looks, and calls it again after further steps. Timing is counted in whole steps
// from the moment an instance is made, and taps go through the pointer helpers with steps between
// press and release.
const std::vector<platform::DrawCall>& frame(ShipRig& r) {
    return r.t.platform().renderer.frame();
}

TEST(Notices, AJoinedNoticeStandsNinetyStepsAndSeveralStandAtOnce) {
    ShipRig r;
    show_joined_notice(r.c(), "Ann", true);
    r.step(30);
    show_joined_notice(r.c(), "Bob", false);
    r.step(60); // steps n to n + 89 have run: the first notice's last frame
    // Each text is drawn twice per notice, so 2 calls mean one notice. Ann's has had 30 + 60 = 90
    // steps here and is gone at 91, while Bob's has had 61 by then and needs the last 30 to pass
    // its own 90.
    EXPECT_EQ(test::text_calls(frame(r), "Ann joined!").size(), 2u);
    EXPECT_EQ(test::text_calls(frame(r), "Playing with: ").size(), 2u);
    r.step(1);
    EXPECT_TRUE(test::text_calls(frame(r), "Ann joined!").empty());
    EXPECT_EQ(test::text_calls(frame(r), "Bob").size(), 2u);
    r.step(30);
    EXPECT_FALSE(r.c().world.any(obj_player_joined_alert::kTypeName));
}

TEST(Notices, PlayingWithPutsTheNameOnTheNextLine) {
    ShipRig r;
    obj_player_joined_alert* notice = show_joined_notice(r.c(), "Bob", false);
    ASSERT_NE(notice, nullptr);
    r.step(1);
    const test::Calls label = test::text_calls(frame(r), "Playing with: ");
    const test::Calls name = test::text_calls(frame(r), "Bob");
    ASSERT_FALSE(label.empty());
    ASSERT_FALSE(name.empty());
    // back() takes the copy drawn last of each text, so the same layer is compared on both lines.
    EXPECT_EQ(name.back()->y - label.back()->y, 20);
    EXPECT_EQ(label.back()->x, notice->x + 8);
}

TEST(Notices, AQuickNoticeWrapsAtTwoHundredFortyEightWhateverItsWidth) {
    ShipRig r;
    const std::string text = "Connecting with player, please wait! This can take a few seconds longer.";
    obj_quick_alert* notice = show_quick_notice(r.c(), text, obj_quick_alert::kJoinPlayer);
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(notice->width, 256);
    r.step(1);
    const test::Calls texts = test::calls_of_kind(frame(r), platform::DrawCall::Kind::Text);
    int lines = 0;
    // text_width measures with the font currently set, so the notice's font has to be chosen
    // before the lines are measured.
    r.c().draw.set_font(r.c().assets.font("fnt_text_smallest"));
    for (const platform::DrawCall* call : texts) {
        // Only the white copy of each line is counted; a copy in another colour would make one
        // line look like two.
        if (call->color != rt::c_white) continue;
        EXPECT_LE(r.c().draw.text_width(call->text), 248) << call->text;
        ++lines;
    }
    EXPECT_GE(lines, 2);
    const auto windows = test::sprite_calls(frame(r), r.c().assets.sprite("spr_notice_window"));
    ASSERT_FALSE(windows.empty());
    for (const platform::DrawCall* part : windows)
        EXPECT_EQ(part->frame, obj_quick_alert::kJoinPlayer);
}

TEST(Tickers, TheTextRollsEightUnitsAStepAndStartsAgainAtTheRightEdge) {
    ShipRig r;
    auto* ticker = r.c().world.create<obj_text_ticker>(0, 300);
    ASSERT_NE(ticker, nullptr);
    ticker->msg_text = "Double gold for the next hour!";
    r.c().draw.set_font(ticker->msg_font);
    const double width = r.c().draw.text_width(ticker->msg_text);
    const double start = ticker->_x_roll;
    r.step(3);
    EXPECT_EQ(ticker->_x_roll, start - 24);
    // The edge is tested before the move: at -width + 1 the text still counts as in view and rolls
    // on to -width - 7, and only the next step sends it back to the right edge.
    ticker->_x_roll = -width + 1;
    r.step(1);
    EXPECT_EQ(ticker->_x_roll, -width - 7);
    r.step(1);
    EXPECT_EQ(ticker->_x_roll, ui::view_width(r.c()));
}

TEST(Tickers, ATapOnThePrestigeTickerOpensThePrestigeScreenAndEndsIt) {
    ShipRig r;
    r.t.command("bhv_openMenu", {"obj_prestige_ticker", ""});
    auto* ticker = r.c().world.first_as<obj_prestige_ticker>();
    ASSERT_NE(ticker, nullptr);
    // The position is copied now because the last tap ends the ticker, after which the pointer
    // must not be read.
    const double tx = ticker->x, ty = ticker->y;
    const struct {
        double x, y;
        bool opens;
    } taps[] = {{tx + 64, ty + 10, false}, {tx + 10, ty + 64, false}, {tx + 63, ty + 63, true}};
    // The touch area is 64 units square with its far edges left out: an offset of 64 misses and 63
    // hits. The hit comes last, since the misses need the ticker still there.
    for (const auto& k : taps) {
        test::pointer_down(r.c(), k.x, k.y);
        r.step(1);
        test::pointer_up(r.c(), k.x, k.y);
        r.step(2);
        EXPECT_EQ(r.c().world.any("obj_prestige_menu"), k.opens) << k.x << "," << k.y;
        EXPECT_EQ(r.c().world.any(obj_prestige_ticker::kTypeName), !k.opens);
    }
    rt::Instance* screen = r.c().world.first("obj_prestige_menu");
    ASSERT_NE(screen, nullptr);
    auto* titled = dynamic_cast<MenuTitleFields*>(screen);
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(titled->menu_title, "Base");
}

} // namespace
