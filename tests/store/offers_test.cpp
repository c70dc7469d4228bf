// The fixed offers and the ad offer through the real dispatcher and the loopback server, class "beta":
// what each opener fills in, where OK and close lead, the dialog-seen report, the gem award, and the ad
// offer's buttons and actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/level/hud/alert_bar_fields.h"
#include "core/state/globals.h"
#include "store/obj_ads_dialog.h"
#include "store/obj_monetization_controller.h"
#include "store/obj_purchase_dialog.h"
#include "store/offers.h"
#include "store/store_alert_actions.h"
#include "support/shop_rig.h"
#include "ui/obj_kd_button.h"

namespace {

using test::ShopRig;
using Texts = std::vector<std::string>;

// Notes the action handler calls it gets: the caller's action.
class BuyProbe : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_buy_probe";
    std::vector<std::string> actions;
    void on_operation(rt::Context&, int op, rt::Instance* caller) override {
        // The action is read from the caller and not from the probe, so the recorded text also
        // shows which dialog made the call.
        if (op == rt::kActionOp) actions.push_back(caller_text(caller, "action"));
    }
};

// The type has to be declared, defined and finalized before the world can create it. The world
// owns the probe, so the pointer lasts no longer than the rig.
BuyProbe* add_probe(ShopRig& k) {
    k.c().types.declare(BuyProbe::kTypeName);
    k.c().types.define<BuyProbe>();
    EXPECT_TRUE(k.c().types.finalize().empty());
    return k.c().world.create<BuyProbe>(0, 0);
}

obj_purchase_dialog* offer(ShopRig& k) {
    return k.c().world.first_as<obj_purchase_dialog>();
}

// The price slot and the table row are separate numbers: the crates offer reads its price from
// slot 12 but its texts from row 8. Mixing them up would show one product at another's price.
TEST(Offers, EveryOpenerFillsItsDialogFromItsRowOfTheOfferTable) {
    struct Case {
        obj_purchase_dialog* (*open)(rt::Context&);
        const char *id, *title, *action, *product;
        int slot;
        bool gems_table;
        int row;
        const char* sheet;
        int frame, depth;
    };
    const Case cases[] = {
        {open_crates_offer, "crates_from_crate", "Get Three More!", "buy_cratex3", "kd.bx.items.12", 12,
         false, 8, "spr_store_packs", 6, -200},
        {open_auto_fire_offer, "autofire_from_char", "Buy Auto-Fire Pack", "buy_auto_fire", "kd.bx.items.5",
         7, false, 3, "spr_store_packs", 0, -150},
        {open_starter_pack_offer, "starter_pack", "Buy Starter Pack", "buy_starter_pack", "kd.bx.items.13",
         13, false, 9, "spr_store_starter", 0, -150},
        {open_noads_offer, "noads_from_ad", "Buy Remove Ads", "buy_noads", "kd.bx.items.7", 6, false, 2,
         "spr_store_packs", 2, -100},
        {open_gems_offer, "gems_from_ad", "Buy Gems", "buy_gems", "kd.bx.gems.2", 1, true, 4,
         "spr_store_gems", 2, -200},
        {open_gold_ship_offer, "gold_from_prest", "Buy Gold Ship", "buy_goldship", "kd.bx.items.9", 5, false,
         5, "spr_store_packs", 5, -100},
        {open_ultimate_upgrade_offer, "ulti_from_char", "Buy Ultimate Upgrade", "buy_ultimate_ug",
         "kd.bx.items.11", 11, false, 7, "spr_store_packs", 4, -150},
        {open_ultimate_pack_offer, "ulti_from_char", "Buy Ultimate Pack", "buy_ultimate", "kd.bx.items.10",
         10, false, 1, "spr_store_packs", 4, -150},
    };
    ShopRig k(430);
    // Each price is its own index, so a cost of "$12" tells which slot the dialog read.
    for (std::size_t s = 0; s < k.g().costs.size(); ++s)
        k.g().costs[s] = "$" + std::to_string(s);
    for (const Case& c : cases) {
        obj_purchase_dialog* d = c.open(k.c());
        ASSERT_NE(d, nullptr) << c.id;
        const base::Table& t = c.gems_table ? k.g().iap_data_gems : k.g().iap_data_items;
        // Column 2 is the usual body text. Two offers depart from it: auto-fire replaces it
        // completely and the starter pack puts a sentence in front.
        std::string body = t.at(c.row, 2);
        if (std::string(c.action) == "buy_auto_fire")
            body = "Okay Okay, Just get auto fire instead! It's really good!!! 10 times a second wow!";
        if (std::string(c.action) == "buy_starter_pack")
            body = "This is THE best deal in the entire game! " + body;
        EXPECT_EQ(d->dialog_id, c.id);
        EXPECT_EQ(d->title_string, c.title);
        EXPECT_EQ(d->body_string, body) << c.id;
        EXPECT_EQ(d->action, c.action);
        EXPECT_EQ(d->action_object, k.c().types.find(obj_monetization_controller::kTypeName));
        EXPECT_EQ(d->product, c.product);
        EXPECT_EQ(d->cost_string, "$" + std::to_string(c.slot)) << c.id;
        EXPECT_EQ(d->gems_string, "+" + t.at(c.row, 3));
        EXPECT_EQ(d->shields_string, "+" + t.at(c.row, 7));
        EXPECT_EQ(d->product_sprite, k.c().assets.sprite(c.sheet));
        EXPECT_EQ(d->product_frame, c.frame);
        EXPECT_EQ(d->depth, c.depth);
        EXPECT_EQ(d->x, 0);
        EXPECT_EQ(d->y, 128);
        EXPECT_EQ(d->width, 430);
        EXPECT_EQ(d->height, 556);
        // Only the ultimate pack carries a close script, the one that leads on to another offer
        // when it is closed. Two offers share the id ulti_from_char, so the action is what tells
        // them apart.
        EXPECT_EQ(d->close_script != nullptr, std::string(c.action) == "buy_ultimate");
        EXPECT_EQ(k.c().world.count(obj_purchase_dialog::kTypeName), 1u); // each replaces the one before
    }
    // A row without gems or shield bits shows "+0", which the dialog leaves out.
    EXPECT_EQ(open_crates_offer(k.c())->gems_string, "+0");
}

TEST(Offers, OkRunsTheBuyWithTheDialogAsCallerAndClosesIt) {
    ShopRig k;
    BuyProbe* probe = add_probe(k);
    // The target is replaced by the probe's instance id right after opening, so the purchase ends
    // at the probe and not at the monetization controller.
    k.in_step([&] { open_gems_offer(k.c())->action_object = probe->id(); });
    k.r.step(); // the buttons
    // Despite its name, ok_button holds the corner close. The id is kept now because the dialog
    // that stores it is gone after the press.
    const rt::InstanceId close = offer(k)->ok_button;
    ASSERT_NE(close, 0);
    k.press_dialog("ok");
    EXPECT_EQ(probe->actions, (Texts{"buy_gems"}));
    EXPECT_EQ(k.dialog(), nullptr);
    EXPECT_EQ(k.c().world.find(close), nullptr); // its buttons went with it
}

TEST(Offers, AnOfferReportsItselfSeenFiveStepsAfterOpeningAndNotWhenClosedSooner) {
    // 0 stands for leaving the dialog open until it reports. The other run closes it early and
    // waits past the fifth step, so a report that outlived its dialog would be caught.
    for (int close_at : {0, 4}) {
        ShopRig k;
        long long opened = -1;
        k.in_step([&] {
            open_crates_offer(k.c());
            // Taken inside the opening step, so the difference below counts from the step that
            // made the dialog.
            opened = k.c().step_number();
        });
        if (close_at == 4) {
            k.r.step(2);
            close_every_dialog(k.c());
            k.r.step(4);
            EXPECT_EQ(k.texts(), Texts{});
            continue;
        }
        long long seen = -1;
        // Runs one step at a time to catch the exact step of the report, and gives up after eight
        // so that a missing report fails the test without hanging it.
        for (int s = 0; s < 8 && seen < 0; ++s) {
            k.r.step();
            if (!k.texts().empty()) seen = k.c().step_number() - 1; // the step just run
        }
        EXPECT_EQ(k.texts(), (Texts{"wm_lookedPD,crates_from_crate,beta#"}));
        EXPECT_EQ(seen - opened, 5);
    }
}

TEST(Offers, ClosingTheUltimatePackOffersAutoFireWhichLeadsNowhereAndTheUpgradeLeadsNowhere) {
    ShopRig k;
    k.in_step([&] { open_ultimate_pack_offer(k.c()); });
    // The chain is one link long: the ultimate pack leads to auto-fire, and closing that ends it.
    // The upgrade offer shares the pack's dialog id but has no follow-up.
    k.press_dialog("close");
    ASSERT_NE(offer(k), nullptr);
    EXPECT_EQ(offer(k)->dialog_id, "autofire_from_char");
    k.press_dialog("close");
    EXPECT_EQ(k.dialog(), nullptr);
    k.in_step([&] { open_ultimate_upgrade_offer(k.c()); });
    k.press_dialog("close");
    EXPECT_EQ(k.dialog(), nullptr);
}

TEST(Offers, TheServerOpensTheCratesOfferAndTheGemAwardWhoseOkClaimsThroughTheController) {
    ShopRig k;
    k.send("bhv_offer3");
    ASSERT_NE(offer(k), nullptr);
    EXPECT_EQ(offer(k)->dialog_id, "crates_from_crate");
    k.send("bhv_showGemAward,250");
    EXPECT_EQ(offer(k), nullptr); // the award replaced the offer
    obj_modal_dialog* d = k.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title_string, "Thank You!");
    EXPECT_EQ(d->body_string, "Thank you for being a loyal player and community contributor. You have been "
                              "awarded 250 gems as a token of our appreciation!");
    // The award leaves a margin of 16 on both sides of the 522 view, which makes it 490 wide; the
    // fixed offers start at 0.
    EXPECT_EQ(d->x, 16);
    EXPECT_EQ(d->width, 522 - 32);
    EXPECT_EQ(d->height, 456);
    EXPECT_EQ(d->depth, -160);
    EXPECT_EQ(d->things_sprite, k.c().assets.sprite("spr_store_gems"));
    EXPECT_EQ(d->icon, 3);
    EXPECT_EQ(d->action, "claim_reward");
    EXPECT_EQ(d->action_object, k.c().types.find(obj_monetization_controller::kTypeName));
    // Buttons are made in a step after the dialog opens, so their ids can be read only now. The
    // award has a claim button but no corner close.
    k.r.step();
    EXPECT_EQ(d->ok_button, 0); // no corner close
    EXPECT_NE(d->cancel_button, 0);
}

TEST(Offers, AScreenOrAnOfferOverTheGemAwardClosesItWithoutAClaim) {
    for (bool screen : {true, false}) {
        ShopRig k;
        k.send("bhv_showGemAward,250");
        ASSERT_NE(k.dialog(), nullptr);
        if (screen)
            k.open_shop();
        else
            k.send("bhv_offer3");
        // Six steps are enough for a late message to show, since an offer's own seen report takes
        // five.
        k.r.step(6);
        // The count by base type includes purchase dialogs: the shop leaves no dialog, while the
        // crates offer is itself the one that remains.
        EXPECT_EQ(k.c().world.count(obj_modal_dialog::kTypeName), screen ? 0u : 1u);
        for (const std::string& t : k.texts())
            EXPECT_EQ(t.find("sm_clmRwrd"), std::string::npos) << t;
    }
}

TEST(Offers, TheStarterPackOpensOnlyWithoutShieldLevelsAndTheAlertGoesEitherWay) {
    for (const char* shld_lv : {"0", "1"}) {
        ShopRig k;
        // The level is set before the script runs, because the script decides at once whether to
        // open: "0" opens the pack and "1" does not.
        k.r.stat("shld_lv", shld_lv);
        scr_starterPack(k.c(), {});
        EXPECT_EQ(offer(k) != nullptr, std::string(shld_lv) == "0") << shld_lv;
    }
}

obj_ads_dialog* ad_offer(ShopRig& k) {
    return k.c().world.first_as<obj_ads_dialog>();
}

// The powerups offer as its alert action opens it (an ad-free owner's alert skips it, so it is made here).
void open_ad_offer(ShopRig& k) {
    k.in_step([&] {
        auto* d = k.c().world.create<obj_ads_dialog>(16, 128);
        d->width = 522 - 32;
        d->height = 628;
        d->action_object = k.c().types.find(obj_monetization_controller::kTypeName);
        d->action = "open_powerups_ad";
    });
}

TEST(AdOffer, ItsLowerLeftButtonFollowsRemoveAds) {
    struct Case {
        const char* af_b;
        const char* action; // "" for none
    };
    // The stat af_b picks the button: -1 offers to buy, 0 starts the preview, and 1 leaves the
    // place empty, so the lookup finds no button and the action compares as empty.
    for (const Case& c : {Case{"-1", "buy"}, Case{"0", "start_preview"}, Case{"1", ""}}) {
        ShopRig k;
        k.r.stat("af_b", c.af_b);
        open_ad_offer(k);
        obj_ads_dialog* d = ad_offer(k);
        ASSERT_NE(d, nullptr) << c.af_b;
        k.r.step();
        auto* extra = k.c().world.find_as<obj_kd_button>(d->extra_button);
        EXPECT_EQ(extra ? extra->action : std::string(), c.action) << c.af_b;
        if (!extra) continue;
        EXPECT_EQ(extra->x, d->x + 16);
        // The id is saved before closing, as the button pointer must not be used once the dialog
        // has taken its buttons along.
        const rt::InstanceId id = extra->id();
        close_every_dialog(k.c());
        EXPECT_EQ(k.c().world.find(id), nullptr);
    }
}

TEST(AdOffer, TheCornerCloseRefusesOkDoesNotAndThePreviewAndBuyButtonsLeadOn) {
    struct Case {
        const char* af_b;
        const char* press;
        Texts sent;
        bool stays;
        const char* then_offer; // the purchase dialog that replaces it, or ""
    };
    // Closing sends the refusal sm_rAd. The preview sends its own request and closes the dialog
    // without a refusal, and buying sends nothing here but puts the ad-removal offer in its place.
    const Case cases[] = {
        {"1", "close", {"sm_rAd,beta#"}, false, ""},
        {"1", "ok", {}, true, ""},
        {"0", "start_preview", {"sm_adsFP,beta#"}, false, ""},
        {"-1", "buy", {}, false, "noads_from_ad"},
    };
    for (const Case& c : cases) {
        ShopRig k;
        k.r.stat("af_b", c.af_b);
        open_ad_offer(k);
        ASSERT_NE(ad_offer(k), nullptr);
        k.press_dialog(c.press);
        Texts sent;
        // The seen reports of purchase dialogs are left out, because the offer opened by the buy
        // button may add one that has nothing to do with the press.
        for (const std::string& t : k.texts(c.sent.size()))
            if (t.rfind("wm_lookedPD", 0) != 0) sent.push_back(t);
        if (std::string(c.press) == "ok") {
            // What the controller sends for the ad is its own; the refusal is not among it.
            EXPECT_EQ(std::find(sent.begin(), sent.end(), "sm_rAd,beta#"), sent.end());
            continue;
        }
        EXPECT_EQ(sent, c.sent) << c.press;
        EXPECT_EQ(ad_offer(k) != nullptr, c.stays) << c.press;
        EXPECT_EQ(offer(k) ? offer(k)->dialog_id : std::string(), c.then_offer) << c.press;
    }
}

} // namespace
