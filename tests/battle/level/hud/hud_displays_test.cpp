// The HUD displays in a level room, fed through the real dispatcher from the loopback server: what the
// currencies, powerup counts, progress bar and badges show after the server changes the stats behind
// them, read from the fields and from the frame the recording renderer kept.
#include <gtest/gtest.h>

#include <string>

#include "battle/level/hud/obj_player_profile.h"
#include "battle/level/hud/obj_powerup_display.h"
#include "battle/level/hud/obj_progress_display.h"
#include "battle/level/hud/obj_resource_display.h"
#include "core/state/globals.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"
#include "ui/ui_look.h"

namespace {

using test::ShipWireRig;

// Sends one batch as the server would and takes it in the next step.
void send(ShipWireRig& r, const std::string& batch) {
    // The batch goes out as given, so callers close each command with '#' themselves and may put
    // several in one batch.
    r.n.server().send(batch);
    r.n.take();
}

// A level room entered at `level`, its displays past their first refresh.
void enter_level(ShipWireRig& r, int level, const std::string& before = {}) {
    // The commands in `before` go in front of bhv_startGame in the same batch, so their values are
    // set by the time the room and its displays are made.
    send(r, before + "bhv_startGame," + std::to_string(level) + "#");
    // Twelve steps, a little more than the ten in which the tests expect a display to pick up a
    // change.
    r.step(12);
}

// A reference to the renderer's own list, not a copy: it shows the last frame drawn, so the tests
// fetch it again after stepping.
const std::vector<platform::DrawCall>& frame(ShipWireRig& r) {
    return r.n.t().platform().renderer.frame();
}

TEST(ResourceDisplay, StardustAndGemsShowTheirThousandsFormAtTheRightEdge) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    enter_level(r, 5);
    // One amount on each side of a thousand: 2500000 is cut to thousands with one decimal and
    // stays in K, while 999 is shown as it is.
    send(r, "bhv_sps,c_pr,2500000,setup#bhv_sps,c_pm,999,setup#");
    r.step(10);
    auto* display = r.c().world.first_as<obj_resource_display>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->prestige_cur_string, "2500.0K");
    EXPECT_EQ(display->premium_cur_string, "999");
    const test::Calls stardust = test::text_calls(frame(r), "2500.0K");
    ASSERT_EQ(stardust.size(), 2u); // the shadow and the text
    const double view_w = ui::view_width(r.c());
    EXPECT_GT(stardust.back()->x, view_w / 2);
    EXPECT_FALSE(test::text_calls(frame(r), "999").empty());
}

TEST(ResourceDisplay, TheLateCurrencyRowStaysOnceAnyOfThemWasNotZero) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    enter_level(r, 5);
    auto* display = r.c().world.first_as<obj_resource_display>();
    ASSERT_NE(display, nullptr);
    // The flag starts at 0 and goes one way: the first amount above zero sets it, and the row is
    // drawn from then on.
    EXPECT_EQ(display->has_eg_cur, 0);
    const rt::SpriteId crystal = r.c().assets.sprite("spr_hud_crystal");
    EXPECT_TRUE(test::sprite_calls(frame(r), crystal).empty());

    send(r, "bhv_sps,c_cry,1500,setup#");
    r.step(10);
    EXPECT_EQ(display->has_eg_cur, 1);
    // The form is the same as for the other currencies, but the string here starts with a space,
    // which the comparison includes.
    EXPECT_EQ(display->eg_cur_strings[1], " 1.5K");
    EXPECT_EQ(test::sprite_calls(frame(r), crystal).size(), 1u);

    // Back to zero, the case that matters: the row must not vanish when a player has spent
    // everything.
    send(r, "bhv_sps,c_cry,0,setup#");
    r.step(10);
    EXPECT_EQ(display->has_eg_cur, 1);
    EXPECT_EQ(test::sprite_calls(frame(r), crystal).size(), 1u);
}

TEST(PowerupDisplay, AChangedCountShowsTheStepAfterTheServerSetsIt) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    enter_level(r, 5);
    r.step(5); // halfway between two refreshes
    // The whole part becomes the text and the fraction a separate count, on a scale that differs
    // between the two: 12.5 gives "12" and 3 for the arms, 3.3333333 gives "3" and 1 for the
    // fighter.
    send(r, "bhv_sps,s_lvl,12.5,setup#bhv_sps,f_lvl,3.3333333,setup#");
    // One step, well short of the next refresh, so a display that waited for its refresh would
    // still show the old counts.
    r.step(1);
    auto* display = r.c().world.first_as<obj_powerup_display>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->arms_string, "12");
    EXPECT_EQ(display->arms_thirds, 3);
    EXPECT_EQ(display->fighter_string, "3");
    EXPECT_EQ(display->fighter_thirds, 1);
}

TEST(PowerupDisplay, TheCellsSpanTheViewWhereverTheDisplayStands) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    enter_level(r, 5);
    auto* display = r.c().world.first_as<obj_powerup_display>();
    ASSERT_NE(display, nullptr);
    // Moved away from its usual place, so cells laid out from the display's own x would land
    // elsewhere.
    display->x = 300;
    r.step(1);
    const test::Calls icons = test::sprite_calls(frame(r), r.c().assets.sprite("spr_hud_powerups"));
    ASSERT_EQ(icons.size(), 4u);
    const double view_w = ui::view_width(r.c());
    // Four equal cells with the icon 32 in from each left edge: a view 400 wide would give 32,
    // 132, 232 and 332.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(icons[static_cast<std::size_t>(k)]->x, view_w * k / 4 + 32, 1e-9);
}

TEST(ProgressDisplay, TheMarkerKeepsItsPlaceUntilTheBandsAllowOne) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    enter_level(r, 20, "bhv_sbs,m_strt,20#bhv_sbs,d_strt,40#bhv_sbs,f_strt,60#"); // no band length yet
    auto* display = r.c().world.first_as<obj_progress_display>();
    ASSERT_NE(display, nullptr);
    // A value set by hand, so the check can tell a marker left alone from one that was worked out
    // again.
    display->progress_y = 77;
    r.step(10);
    EXPECT_EQ(display->test_level, 20);
    EXPECT_DOUBLE_EQ(display->progress_y, 77);

    send(r, "bhv_sbs,b_e,40#");
    r.step(10);
    // The band length was the missing piece. With it, level 20, where the first band starts, puts
    // the marker at 56; level 260 in the next test puts it at 2, so the position falls as the
    // level rises.
    EXPECT_DOUBLE_EQ(display->progress_y, 56);
}

TEST(ProgressDisplay, TheBarIsDrawnAsABakedPictureNeverAsADirectSurface) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    // A player past every story segment: no story player hides the bar.
    enter_level(
        r, 260,
        "bhv_sps,t_prg,4,setup#bhv_sbs,m_strt,20#bhv_sbs,d_strt,40#bhv_sbs,f_strt,60#bhv_sbs,b_e,40#");
    auto* display = r.c().world.first_as<obj_progress_display>();
    ASSERT_NE(display, nullptr);
    EXPECT_DOUBLE_EQ(display->progress_y, 2);
    // Surface calls as such are allowed, as long as none goes to target -1. The list may also be
    // empty, so the check on the bar's sprite below is what proves that the bar is shown.
    const test::Calls surfaces = test::calls_of_kind(frame(r), platform::DrawCall::Kind::Surface);
    for (const platform::DrawCall* call : surfaces)
        EXPECT_NE(call->target, -1);
    // The display uses the narrow picture when its scale factor isn't 1, so the test asks the
    // display which one to look for.
    const rt::SpriteId bar =
        r.c().assets.sprite(display->scale_factor == 1 ? "spr_progress_bar" : "spr_progress_bar_narrow");
    const test::Calls bars = test::sprite_calls(frame(r), bar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars.front()->frame, 2);
    // The baked picture is made again only when the shown level or marker changes.
    const std::size_t sprites = r.c().assets.sprites().size();
    // Thirty steps cover several refreshes, so a picture baked and kept at each of them would show
    // up as a growing number of sprites.
    r.step(30);
    EXPECT_EQ(r.c().assets.sprites().size(), sprites);
}

TEST(PlayerBadge, AMaskOrHatNotYetChosenShowsNoneAndAChosenOneShows) {
    // -1 stands for none, because 0 is a real choice: hat "0" must be drawn, while an empty value
    // and "junk" must not be taken for 0.
    const struct {
        const char* mask;
        const char* hat;
        double shown_mask, shown_hat;
    } cases[] = {{"", "", -1, -1}, {"3", "", 3, -1}, {"", "0", -1, 0}, {"junk", "2", -1, 2}};
    for (const auto& k : cases) {
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        // Sent before the level is entered, so the badge is made with these values and needn't
        // pick them up later.
        send(r, std::string("bhv_sps,a_msk,") + k.mask + ",setup#bhv_sps,a_hat," + k.hat + ",setup#");
        enter_level(r, 5);
        obj_player_profile* own = nullptr;
        r.c().world.for_each(obj_player_profile::kTypeName, [&](rt::Instance& i) {
            auto* badge = dynamic_cast<obj_player_profile*>(&i);
            // A badge carries its owner, and other badges may exist, so the one marked "self" is
            // picked instead of the first found.
            if (badge && badge->owner == "self") own = badge;
        });
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->avatar_mask, k.shown_mask) << k.mask;
        EXPECT_EQ(own->avatar_hat, k.shown_hat) << k.hat;
        const auto masks = test::sprite_calls(frame(r), r.c().assets.sprite("spr_avatar_mask"));
        const auto hats = test::sprite_calls(frame(r), r.c().assets.sprite("spr_avatar_hat"));
        // Checks the frame as well as the field: at -1 no sprite may be drawn at all, not even
        // frame 0.
        EXPECT_EQ(masks.size(), k.shown_mask > -1 ? 1u : 0u) << k.mask;
        EXPECT_EQ(hats.size(), k.shown_hat > -1 ? 1u : 0u) << k.hat;
    }
}

TEST(PlayerBadge, TheOwnBadgeShowsAChangedAvatarWithinTenSteps) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    enter_level(r, 5);
    send(r, "bhv_sps,avr,4,setup#");
    r.step(10);
    const auto avatars = test::sprite_calls(frame(r), r.c().assets.sprite("spr_avatar"));
    ASSERT_FALSE(avatars.empty());
    // The avatar's number is used directly as the frame of the sprite, so avatar 4 shows as frame
    // 4.
    EXPECT_EQ(avatars.front()->frame, 4);
}

} // namespace
