// The server's grants on the wire, class "beta": gold credited only at the end of its animation, the
// powerups of a code with their extras, the gem grant that closes the screens and ends a pending
// purchase without crediting anything, junk amounts and codes, and the cross-attack help box. None of
// them sends a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/effects/grant_givers.h"
#include "battle/level/hud/obj_powerup_display.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "core/state/store_link_fields.h"
#include "runtime/context.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// A signed-in client that takes one batch of commands from the server.
struct Wire {
    ShipWireRig r;
    // The text is sent and taken in one call, with no game step between, so a test can look at a
    // new giver before it has moved. One text may hold several commands, each ended by "#".
    void server(const std::string& commands) {
        r.n.server().send(commands);
        r.n.take();
    }
    [[nodiscard]] rt::Context& c() { return r.c(); }
    // Stats are written as text but read back as numbers, so "10" is compared as 10.
    [[nodiscard]] double stat(const char* key) { return getPlayerStat(c(), key, "self"); }
};

TEST(Grants, AGoldBountyAddsItsGoldOnlyOnTheLastStepOfItsAnimation) {
    Wire w;
    ASSERT_TRUE(w.r.signed_in);
    w.r.g().gold = 1200;
    w.r.g().gold_string = "1200";
    w.server("bhv_goldBounty,5000#");
    const auto* giver = w.c().world.first_as<obj_gold_giver>();
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->r, obj_gold_giver::kStartRadius) << "it has not turned yet";
    EXPECT_EQ(giver->x, w.r.g().view_width / 2.0);
    EXPECT_EQ(giver->y, 464);
    // The animation lasts 141 steps. After 140 the giver still exists and the gold is untouched;
    // the next step adds 5000 to 1200 and removes the giver. A credit made on arrival, or spread
    // over the steps, would fail here.
    w.r.step(140);
    EXPECT_EQ(w.r.g().gold, 1200);
    EXPECT_EQ(w.r.g().gold_string, "1200");
    EXPECT_TRUE(w.c().world.exists(giver->id()));
    w.r.step();
    EXPECT_EQ(w.r.g().gold, 6200);
    // The shown text is rewritten together with the number: 6200 becomes " 6.2K", and the leading
    // space is part of the expected value.
    EXPECT_EQ(w.r.g().gold_string, " 6.2K");
    EXPECT_EQ(w.c().world.first_as<obj_gold_giver>(), nullptr);
    EXPECT_EQ(w.r.texts(), Texts{});
}

TEST(Grants, APowerupCodeRaisesEachLetterByOnePlusItsExtraAndRefreshesThePowerupDisplay) {
    Wire w;
    ASSERT_TRUE(w.r.signed_in);
    // Each letter raises one level by 1 plus the extra of its own kind. With "aamf", s_lvl goes
    // from 10 by 2 * (1 + 1) to 14, m_lvl from 5 by 1 + 2 to 8 and f_lvl from 7 by 1 + 3 to 11. No
    // "d" is in the code, so d_lvl stays 3 although its extra is 9.
    for (const auto& [key, value] : {std::pair{"s_lvl", "10"},
                                     {"m_lvl", "5"},
                                     {"d_lvl", "3"},
                                     {"f_lvl", "7"},
                                     {"ap_x", "1"},
                                     {"mp_x", "2"},
                                     {"dp_x", "9"},
                                     {"fp_x", "3"}})
        w.r.stat(key, value);
    auto* display = w.c().world.create<obj_powerup_display>(0, 900);
    ASSERT_NE(display, nullptr);
    // The display has already run before the grant, so its strings are checked for a later change
    // and not just for their first filling.
    w.r.step(3);
    w.server("bhv_grantPowerups,aamf#");
    const auto* giver = w.c().world.first_as<obj_powerup_giver>();
    ASSERT_NE(giver, nullptr);
    // One frame per letter, in the order of the code: a is 0, m is 1, d is 2 and f is 3. A
    // repeated letter gets an icon of its own.
    EXPECT_EQ(giver->icon_frames, (std::vector<int>{0, 0, 1, 3}));
    w.r.step(140);
    EXPECT_EQ(w.stat("s_lvl"), 10);
    w.r.step();
    EXPECT_EQ(w.stat("s_lvl"), 14);
    EXPECT_EQ(w.stat("m_lvl"), 8);
    EXPECT_EQ(w.stat("d_lvl"), 3);
    EXPECT_EQ(w.stat("f_lvl"), 11);
    // The display is read one step after the credit, not in the same step.
    w.r.step();
    EXPECT_EQ(display->arms_string, "14");
    EXPECT_EQ(display->fighter_string, "11");
    EXPECT_EQ(w.r.texts(), Texts{});
}

TEST(Grants, ALongCodeGrantsItsFirstFourLettersAndAnyOtherLetterShowsAndGrantsNothing) {
    const struct {
        const char* code;
        std::vector<int> icons;
        double s_lvl, m_lvl, d_lvl, f_lvl;
    } cases[] = {
        {"mdfammmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", {1, 2, 3, 0}, 1, 1, 1, 1},
        {"azqf", {0, -1, -1, 3}, 1, 0, 0, 1},
        {"AMDF", {-1, -1, -1, -1}, 0, 0, 0, 0},
        {"d", {2}, 0, 0, 1, 0},
        {"", {}, 0, 0, 0, 0},
    };
    for (const auto& k : cases) {
        // Each case needs a client of its own, because granted levels would otherwise add up from
        // one case to the next.
        Wire w;
        ASSERT_TRUE(w.r.signed_in);
        w.server(std::string("bhv_grantPowerups,") + k.code + "#");
        const auto* giver = w.c().world.first_as<obj_powerup_giver>();
        ASSERT_NE(giver, nullptr) << k.code;
        EXPECT_EQ(giver->icon_frames, k.icons) << k.code;
        // One step is needed before there is a frame with the icons to count. It is also the first
        // of the 141, so the 140 steps further down end exactly on the crediting one.
        w.r.step(1);
        const test::Calls icons = test::sprite_calls(w.r.n.t().platform().renderer.frame(),
                                                     w.c().assets.sprite("spr_hud_powerups"));
        // Entries of -1 draw no sprite, so the frame holds fewer icons than the list: two for
        // "azqf" and none for "AMDF".
        std::size_t shown = 0;
        for (const int f : k.icons)
            shown += f >= 0 ? 1 : 0;
        EXPECT_EQ(icons.size(), shown) << k.code;
        w.r.step(140);
        EXPECT_EQ(w.stat("s_lvl"), k.s_lvl) << k.code;
        EXPECT_EQ(w.stat("m_lvl"), k.m_lvl) << k.code;
        EXPECT_EQ(w.stat("d_lvl"), k.d_lvl) << k.code;
        EXPECT_EQ(w.stat("f_lvl"), k.f_lvl) << k.code;
        EXPECT_EQ(w.r.texts(), Texts{}) << k.code;
    }
}

TEST(Grants, AGemGrantClosesTheScreensEndsThePendingPurchaseAndCreditsNothingInSeventyOneSteps) {
    Wire w;
    ASSERT_TRUE(w.r.signed_in);
    // A balance other than zero is set first, so that the same 40 at the end shows the 25 gems
    // were not added.
    w.r.stat("c_pm", "40");
    // A store link that already exists is used, and one is created only if there is none, so that
    // the world does not end up with two of them and the test with the wrong one.
    auto* store = dynamic_cast<StoreLinkFields*>(w.c().world.first(kStoreLinkType));
    if (store == nullptr) store = dynamic_cast<StoreLinkFields*>(w.c().world.create(kStoreLinkType, 0, 0));
    ASSERT_NE(store, nullptr);
    store->pending_purchase = 1;
    ASSERT_NE(w.c().world.create("obj_arms_menu", 0, 576), nullptr);
    w.r.step(2);
    w.server("bhv_grantGems,25#");
    // Both effects are checked before any further step: they belong to taking the command, not to
    // the end of the animation.
    EXPECT_EQ(w.c().world.count("obj_menu"), 0);
    EXPECT_EQ(store->pending_purchase, 0);
    const auto* giver = w.c().world.first_as<obj_gem_giver>();
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->gem_amt, 25);
    // The gem animation is shorter than the others. All 25 gems are still drawn on step 70, and
    // step 71 removes the giver.
    w.r.step(70);
    EXPECT_TRUE(w.c().world.exists(giver->id()));
    EXPECT_EQ(test::sprite_calls(w.r.n.t().platform().renderer.frame(), w.c().assets.sprite("spr_grant_gem"))
                  .size(),
              25u);
    w.r.step();
    EXPECT_EQ(w.c().world.first_as<obj_gem_giver>(), nullptr);
    EXPECT_EQ(w.stat("c_pm"), 40);
    EXPECT_EQ(w.r.texts(), Texts{});
}

TEST(Grants, AHugeGemAmountShowsAHundredGemsAndJunkOrANegativeAmountNone) {
    const struct {
        const char* amount;
        int shown;
    } cases[] = {{"99999999999999999999999999", 100},
                 {"1e308", 100},
                 {"100", 100},
                 {"7.9", 7},
                 {"-40", 0},
                 {"gems", 0},
                 {"12gems", 0},
                 {"0", 0}};
    // One client serves all the cases, so each giver must be gone before the next command.
    // Otherwise first_as could return the giver of an earlier case.
    Wire w;
    ASSERT_TRUE(w.r.signed_in);
    for (const auto& k : cases) {
        w.server(std::string("bhv_grantGems,") + k.amount + "#");
        const auto* giver = w.c().world.first_as<obj_gem_giver>();
        ASSERT_NE(giver, nullptr) << k.amount;
        EXPECT_EQ(giver->gem_amt, k.shown) << k.amount;
        w.r.step();
        EXPECT_EQ(
            test::sprite_calls(w.r.n.t().platform().renderer.frame(), w.c().assets.sprite("spr_grant_gem"))
                .size(),
            static_cast<std::size_t>(k.shown))
            << k.amount;
        w.r.step(70);
        EXPECT_EQ(w.c().world.first_as<obj_gem_giver>(), nullptr) << k.amount << ": it still ends on step 71";
    }
    EXPECT_EQ(w.r.texts(), Texts{});
}

TEST(Grants, SeveralGrantsRunAtOnce) {
    Wire w;
    ASSERT_TRUE(w.r.signed_in);
    w.r.g().gold = 0;
    w.server("bhv_goldBounty,100#bhv_goldBounty,20#bhv_grantGems,3#");
    EXPECT_EQ(w.c().world.count(obj_gold_giver::kTypeName), 2);
    EXPECT_EQ(w.c().world.count(obj_gem_giver::kTypeName), 1);
    // By step 141 both bounties have paid, each onto the gold as it then stands: 0 + 100 + 20 =
    // 120. A giver that stored its total on arrival would lose one of them.
    w.r.step(141);
    EXPECT_EQ(w.r.g().gold, 120);
}

TEST(Grants, AGrantThatARoomChangeRemovesCreditsNothing) {
    Wire w;
    ASSERT_TRUE(w.r.signed_in);
    w.r.g().gold = 10;
    w.r.stat("s_lvl", "2");
    w.server("bhv_goldBounty,5000#bhv_grantPowerups,aaaa#");
    // At step 100 both grants are still unpaid. The 60 steps in the new room bring the total to
    // 160, past the 141 at which they would have paid had they survived.
    w.r.step(100);
    w.c().goto_room("no_internet");
    w.r.step(60);
    EXPECT_EQ(w.c().world.first_as<obj_gold_giver>(), nullptr);
    EXPECT_EQ(w.c().world.first_as<obj_powerup_giver>(), nullptr);
    EXPECT_EQ(w.r.g().gold, 10);
    EXPECT_EQ(w.stat("s_lvl"), 2);
}

TEST(Grants, TheCrossAttackHelpIsABoxWithItsPictureAndAnOkButNoCloseButton) {
    Wire w;
    ASSERT_TRUE(w.r.signed_in);
    w.server("bhv_CAHelp#");
    auto* box = w.c().world.first_as<obj_modal_dialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x, 16);
    EXPECT_EQ(box->y, 128);
    // The 32 is the left margin of 16 taken twice, which centres the box in the view.
    EXPECT_EQ(box->width, w.r.g().view_width - 32);
    EXPECT_EQ(box->height, 456);
    EXPECT_EQ(box->depth, -160);
    EXPECT_EQ(box->title_string, "Cross Attack!");
    EXPECT_EQ(box->body_string,
              "Gain a massive damage multiplier (2x-5x) by combining attacks with another player.");
    EXPECT_EQ(box->things_sprite, w.c().assets.sprite("spr_cross_attack_picture"));
    EXPECT_EQ(box->icon, 1);
    w.r.step(2);
    EXPECT_EQ(box->ok_button, 0) << "no close button";
    // The OK button is the one held in cancel_button; ok_button stays 0 in this box.
    rt::Instance* ok = w.c().world.find(box->cancel_button);
    ASSERT_NE(ok, nullptr);
    const test::Calls picture = test::sprite_calls(w.r.n.t().platform().renderer.frame(), box->things_sprite);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture.front()->frame, 1);
    // A press is played by calling the box's action with the button as its argument. The box is
    // looked for only after the following step.
    w.c().world.call(box->id(), rt::kActionOp, ok);
    w.r.step();
    EXPECT_EQ(w.c().world.first_as<obj_modal_dialog>(), nullptr);
    EXPECT_EQ(w.r.texts(), Texts{});
}

TEST(GrantSpiral, IconsStandOnTheSpiralOfThePhaseAndTheirSpacing) {
    const struct {
        double s;
        int k;
        double spacing, r, x, y;
    } cases[] = {
        {0, 0, 25, 140, 0, 140},
        {0.25, 0, 10, 100, 100, 0},                     // a quarter of 2 pi: a = pi / 2 radians
        {0, 1, 4 * 3.14159265358979323846, 50, 0, -50}, // the next icon half a turn on
    };
    for (const auto& k : cases) {
        const rt::Components at = grants::icon_offset(k.s, k.k, k.spacing, k.r);
        EXPECT_NEAR(at.x, k.x, 1e-9) << k.s << " " << k.k;
        EXPECT_NEAR(at.y, k.y, 1e-9) << k.s << " " << k.k;
    }
}

TEST(GrantSpiral, ThePhaseGrowsByAHundredthOfTwoPiAndStartsAgainPastTwoPi) {
    constexpr double kTwoPi = 2 * 3.14159265358979323846;
    EXPECT_NEAR(grants::next_phase(0), kTwoPi / 100, 1e-12);
    EXPECT_NEAR(grants::next_phase(1), 1 + kTwoPi / 100, 1e-12);
    // Past two pi the phase becomes exactly 0 and the excess is dropped, not carried over, hence
    // the exact comparison here and the tolerance above.
    EXPECT_EQ(grants::next_phase(kTwoPi + 1e-9), 0);
}

} // namespace
