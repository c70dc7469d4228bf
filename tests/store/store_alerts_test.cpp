// The store's offers on the alert bar through the real dispatcher and the loopback server: the ad and
// more-powerups alerts on each platform and with credit, the starter pack, the ace pack in the SHOP,
// and what `bhv_createAdButton` adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/hud/obj_alert.h"
#include "core/state/globals.h"
#include "core/state/menu_fields.h"
#include "store/obj_monetization_controller.h"
#include "support/alert_rig.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::AlertRig;
using Texts = std::vector<std::string>;

// Compared character for character with the dialog's text, including the space before the two line
// breaks.
const std::string kAdBody =
    "View 3 advertisements to get a free Loot Crate. All Loot Crates contain permanent bonus "
    "items, including Drones, Fighters, Hats and Hairstyles! \n\nBuying the Remove Ads "
    "upgrade will allow you to collect these crates & gems without viewing an ad!";

// Takes the controller that is already in the world and creates one only if there is none, so a
// test never ends up with two. The world owns it; the returned pointer is for reading the credit
// later.
obj_monetization_controller* controller(AlertRig& k, double ads_preview) {
    auto* m = k.c().world.first_as<obj_monetization_controller>();
    if (!m) m = k.c().world.create<obj_monetization_controller>(0, 0);
    m->ads_preview = ads_preview;
    return m;
}

// Where each case stands when the alert is tapped.
struct Setting {
    // Used only to label a failure.
    const char* name;
    const char* platform;
    // Whether the ad service has started. It decides the outcome on a phone; the desktop case
    // opens its offer with this false.
    bool ads_up;
    // The af_b stat as text: 1 for an owner without ads, 0 for a player who gets the offer.
    const char* ad_free;
    // Puts a checkpoint transition into the level, during which a tap on the alert does nothing.
    bool checkpoint;
};

// Must run before the tap, since the tap is what reads these settings.
void arrange(AlertRig& k, const Setting& s) {
    k.c().settings.set("platform", s.platform);
    k.r.n.t().platform().ads.inited = s.ads_up;
    k.r.stat("af_b", s.ad_free);
    if (s.checkpoint) k.c().world.create("obj_checkpoint_transition", 0, 0);
}

// A tap ends in one of three ways. An owner without ads gets the reward request at once and the
// alert goes; a player who can be shown an ad gets the dialog and the alert goes; with no ad
// service on the phone, or in a checkpoint transition, nothing happens and the alert stays for a
// later tap. The transition comes before ownership: its cases have af_b at 1 and still send
// nothing.
TEST(StoreAlerts, TheAdAndPowerupAlertsSkipTheAdForAnAdFreeOwnerAndOtherwiseOfferIt) {
    struct Case {
        Setting s;
        // The operation that adds the alert and the kind it gets: 5 for the ad and 9 for more
        // powerups.
        int op, type;
        Texts sent;
        const char* title; // the offer dialog, or "" for none
        bool alert_stays;
    };
    const Case cases[] = {
        {{"ad-free", "desktop", false, "1", false}, kAddAdAlertOp, 5, {"sm_wAd,0,beta#"}, "", false},
        {{"desktop", "desktop", false, "0", false}, kAddAdAlertOp, 5, {}, "Get Gems and Loot!", false},
        {{"android, no service", "android", false, "0", false}, kAddAdAlertOp, 5, {}, "", true},
        {{"android, service up", "android", true, "0", false},
         kAddAdAlertOp,
         5,
         {},
         "Get Gems and Loot!",
         false},
        {{"ios, service up", "ios", true, "0", false}, kAddAdAlertOp, 5, {}, "Get Gems and Loot!", false},
        {{"checkpoint", "desktop", false, "1", true}, kAddAdAlertOp, 5, {}, "", true},
        {{"ad-free", "desktop", false, "1", false},
         kAddMorePowerupsAlertOp,
         9,
         {"sm_wPUAd,beta#"},
         "",
         false},
        {{"desktop", "desktop", false, "0", false}, kAddMorePowerupsAlertOp, 9, {}, "More Powerups!", false},
        {{"android, no service", "android", false, "0", false}, kAddMorePowerupsAlertOp, 9, {}, "", true},
        {{"android, service up", "android", true, "0", false},
         kAddMorePowerupsAlertOp,
         9,
         {},
         "More Powerups!",
         false},
        {{"checkpoint", "desktop", false, "1", true}, kAddMorePowerupsAlertOp, 9, {}, "", true},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(std::string(e.s.name) + " " + std::to_string(e.type));
        AlertRig k;
        // With credit left the tap would skip the offer, so it is set to none.
        controller(k, 0);
        arrange(k, e.s);
        k.c().world.call(obj_alert_display::kTypeName, e.op);
        k.r.step();
        // Copied before the tap, because the tap can remove the alert they are read from.
        const double x = k.alert(e.type)->tap_x + 29, y = k.alert(e.type)->tap_y + 29;
        k.tap(x, y);
        // For a case that sends nothing the count is 0, and texts then returns whatever has come
        // since the start, so an unexpected message fails too.
        EXPECT_EQ(k.texts(e.sent.size()), e.sent);
        EXPECT_EQ(k.alert(e.type) != nullptr, e.alert_stays);
        // The cast gives null both for no dialog and for a wrong type, which lets one pointer
        // serve both kinds of case.
        auto* d = dynamic_cast<obj_modal_dialog*>(k.c().world.first("obj_ads_dialog"));
        if (*e.title == 0) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title_string, e.title);
        EXPECT_EQ(d->body_string, e.type == 5 ? kAdBody : "View an ad to get 4 more powerups?");
        EXPECT_EQ(d->action, e.type == 5 ? "open_ad" : "open_powerups_ad");
        EXPECT_EQ(d->action_object, k.c().types.find(obj_monetization_controller::kTypeName));
        // The width of 490 is 522 less 16 on either side.
        EXPECT_EQ(std::vector<double>({d->x, d->y, d->width, d->height}),
                  std::vector<double>({16, 128, 490, 628}));
    }
}

// Each tap spends one credit and asks for the reward with 1 in the second field, where an owner
// without ads sends 0. The credit goes 3, 2, 1, 0, and the fourth tap finds none and opens the
// offer.
TEST(StoreAlerts, PreviewCreditSkipsThreeAdsAndThenTheOfferOpens) {
    AlertRig k;
    obj_monetization_controller* m = controller(k, 3);
    for (int i = 0; i < 3; ++i) {
        k.send("bhv_createAdButton," + std::to_string(i) + ",0");
        k.r.step();
        ASSERT_NE(k.alert(5), nullptr) << i;
        // The command's first number picks the small icon, here 0, 1 and 2 in turn.
        EXPECT_EQ(k.alert(5)->sub_icon, i % 3);
        k.tap_alert(*k.alert(5));
        EXPECT_EQ(k.alert(5), nullptr) << i;
    }
    EXPECT_EQ(k.texts(3), Texts(3, "sm_wAd,1,beta#"));
    EXPECT_EQ(m->ads_preview, 0);
    k.send("bhv_createAdButton,4,0");
    k.r.step();
    k.tap_alert(*k.alert(5));
    auto* d = dynamic_cast<obj_modal_dialog*>(k.c().world.first("obj_ads_dialog"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title_string, "Get Gems and Loot!");
}

// The command's second number adds kind 11 when it is 1. Kind 12 comes in the case with shld_lv 0,
// u_p 2 and the flag at 0; with shld_lv 0, u_p 1 and the flag at 1 the bar gets 11 and no 12.
TEST(StoreAlerts, TheAdButtonCommandAddsTheReturnAndStarterAlertsByItsFlagAndTheShields) {
    struct Case {
        const char* line;
        const char* shld_lv;
        const char* u_p;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"bhv_createAdButton,4,0", "1", "3", {5}},
        {"bhv_createAdButton,4,1", "1", "3", {5, 11}},
        {"bhv_createAdButton,4,0", "0", "2", {5, 12}},
        {"bhv_createAdButton,4,1", "0", "1", {5, 11}},
        {"bhv_getMorePU", "1", "3", {9}},
    };
    for (const Case& e : cases) {
        AlertRig k;
        k.r.stat("shld_lv", e.shld_lv);
        k.r.stat("u_p", e.u_p);
        k.send(e.line);
        // Sent a second time on purpose: a kind already on the bar is not added again, so the
        // expected lists hold each kind once.
        k.send(e.line);
        EXPECT_EQ(k.kinds(), e.kinds) << e.line << " " << e.shld_lv << " " << e.u_p;
    }
}

// The alert is added by its operation and not by the server's command, so it is on the bar even at
// shld_lv 2. The shields are looked at again on the tap: at 2 it opens nothing, yet the alert goes
// in both cases.
TEST(StoreAlerts, TheStarterPackOffersTheDialogOnlyWithoutShieldsAndAlwaysGoes) {
    for (const std::string shld_lv : {"0", "2"}) {
        AlertRig k;
        k.r.stat("shld_lv", shld_lv);
        k.c().world.call(obj_alert_display::kTypeName, kAddStarterAlertOp);
        k.r.step();
        k.tap_alert(*k.alert(12));
        EXPECT_EQ(k.alert(12), nullptr) << shld_lv;
        auto* d = dynamic_cast<obj_modal_dialog*>(k.c().world.first("obj_purchase_dialog"));
        if (shld_lv != "0") {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title_string, "Buy Starter Pack");
        // The end of the text comes from the product table, row 9, column 2, so a changed
        // description there needs no change here.
        EXPECT_EQ(d->body_string,
                  "This is THE best deal in the entire game! " + k.g().iap_data_items.at(9, 2));
        EXPECT_EQ(d->action, "buy_starter_pack");
        EXPECT_EQ(d->action_object, k.c().types.find(obj_monetization_controller::kTypeName));
        // Unlike the ad offer, this dialog takes the full 522 from the left edge.
        EXPECT_EQ(std::vector<double>({d->x, d->y, d->width, d->height, static_cast<double>(d->depth)}),
                  std::vector<double>({0, 128, 522, 556, -150}));
    }
}

// The server names the alert's kind, 6, and the script its tap runs. Here that script opens the
// shop itself and no purchase dialog.
TEST(StoreAlerts, TheServersAcePackOpensTheShopAndGoes) {
    AlertRig k;
    k.send("scr_addAlert,6,scr_buyAcePack,0");
    k.r.step();
    k.tap_alert(*k.alert(6));
    EXPECT_EQ(k.alert(6), nullptr);
    auto* shop = dynamic_cast<obj_menu*>(k.c().world.first("obj_store_menu"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->menu_title, "SHOP");
}

} // namespace
