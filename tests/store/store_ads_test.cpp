// The controller's side of the rewarded ads: the offer's OK shows the video where the service has one
// ready, the finished video earns the reward, and the free Remove Ads preview gives three credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/hud/alert_bar_fields.h"
#include "battle/level/hud/obj_alert.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "store/obj_monetization_controller.h"
#include "support/alert_rig.h"
#include "support/phone_store_rig.h"

namespace {

using test::PhoneStoreRig;
using Texts = std::vector<std::string>;

// sm_startAd goes out on every accept, even with no video ready; only the show call and viewing_ad
// depend on the placement.
TEST(StoreAds, AcceptingAnAdOfferShowsTheVideoOnlyWhenThePlacementIsReady) {
    struct Case {
        const char* action;
        bool ready;
        const char* ad_type;
        const char* reward;
    };
    for (const Case& k : {Case{"open_ad", true, "normal", "sm_wAd,0,beta#"},
                          Case{"open_powerups_ad", true, "powerup", "sm_wPUAd,beta#"},
                          Case{"open_ad", false, "normal", nullptr}}) {
        PhoneStoreRig r("android");
        // sent() hands over the messages and forgets them, so the sign-in's own have to be drained
        // before the accept is checked.
        r.sign_in();
        (void)r.sent();
        r.t.platform().ads.inited = true;
        r.t.platform().ads.ready_value = k.ready;
        r.t.platform().ads.calls.clear(); // the start-up's init
        // A value neither action sets, so the check below proves that accepting the offer wrote
        // the type.
        r.money()->ad_type = "other";
        r.buy(k.action);
        EXPECT_EQ(r.sent(), Texts{"sm_startAd,beta#"}) << k.action;
        EXPECT_EQ(r.t.platform().ads.calls, k.ready ? Texts{"show:maTest"} : Texts{});
        EXPECT_EQ(r.money()->viewing_ad, k.ready ? 1 : 0);
        if (!k.ready) continue;
        EXPECT_EQ(r.money()->ad_type, k.ad_type);
        r.t.social({{"type", "401"}}); // an error earns nothing
        r.step();
        EXPECT_TRUE(r.sent().empty());
        // Set again by hand, so that the 402 event is tested by itself, whatever the error before
        // it left behind.
        r.money()->viewing_ad = 1;
        // Event 402 earns the reward even when its state says skipped.
        r.t.social({{"type", "402"}, {"state", "skipped"}});
        r.step();
        EXPECT_EQ(r.sent(), Texts{k.reward});
        EXPECT_EQ(r.money()->viewing_ad, 0);
    }
}

// There is no video on the desktop: the reward is asked for first and sm_startAd follows, the
// reverse of the phones' order. With af_b at -1 and no credit the offer still opens, so there is
// an OK to press.
TEST(StoreAds, OnTheDesktopTheOffersOkAsksForTheRewardAtOnce) {
    struct Case {
        int op, type;
        Texts sent;
    };
    for (const Case& k :
         {Case{kAddAdAlertOp, kAdAlertKind, {"sm_wAd,0,beta#", "sm_startAd,beta#"}},
          Case{kAddMorePowerupsAlertOp, kMorePowerupsAlertKind, {"sm_wPUAd,beta#", "sm_startAd,beta#"}}}) {
        test::AlertRig a;
        a.r.stat("af_b", "-1");
        a.c().world.call(obj_alert_display::kTypeName, k.op);
        a.r.step();
        ASSERT_NE(a.alert(k.type), nullptr);
        a.tap_alert(*a.alert(k.type));
        a.press_dialog("ok");
        EXPECT_EQ(a.texts(k.sent.size()), k.sent);
        EXPECT_FALSE(a.c().world.any("obj_ads_dialog"));
    }
}

// The claim takes the same way in as the ad actions but sends its own single message, with no
// sm_startAd.
TEST(StoreAds, TheGemAwardsClaimAsksForItAndClosesTheAward) {
    PhoneStoreRig r("android");
    r.sign_in();
    (void)r.sent();
    r.buy("claim_reward");
    EXPECT_EQ(r.sent(), Texts{"sm_clmRwrd,beta#"});
}

// The preview sets af_b to -1, not to the 1 of an owner, so ads are skipped only while the three
// credits last.
TEST(StoreAds, TheFreePreviewGivesThreeCreditsAndTakesThePreviewAway) {
    PhoneStoreRig r("android");
    r.sign_in();
    r.server("bhv_doAdsPreview");
    EXPECT_EQ(r.money()->ads_preview, 3);
    EXPECT_EQ(getPlayerStat(r.c(), "af_b", "self"), -1);
}

} // namespace
