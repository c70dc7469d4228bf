// The purchase flow on Android and iOS through the stand-ins: what leaves the client (the phone
// extension's sends, the store's calls) from the buy to the receipt, the start's conditions, the ledger
// that consumes and reports every completed purchase once, and the prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "store/purchase_results.h"
#include "support/phone_store_rig.h"
#include "support/ship_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::PhoneStoreRig;
using Texts = std::vector<std::string>;

// The text has 31 characters. The consume report carries its first 24, "GPA.3391-8812-4405-77123",
// and the billing report carries it whole, so a cut in the wrong place shows in one of the two.
const std::string kOrder = "GPA.3391-8812-4405-77123.0-long"; // longer than the 24 reported characters
const std::string kReceipt(24, 'h');                          // the receipt's head, not kept
// These 40 characters follow the 24 of the head, so the kept piece runs from offset 24 up to, but
// not including, offset 64 of the receipt.
const std::string kPiece = "MIIT4gYJKoZIhvcNAQcCoIIT0zCCE88CAQExCzAJ";

// Signed in, with the sign-in's own traffic taken.
struct SignedIn : PhoneStoreRig {
    // Reading sent() also empties it, so taking the sign-in's messages here lets the tests compare
    // whole lists with only what they caused themselves.
    explicit SignedIn(const std::string& platform) : PhoneStoreRig(platform) {
        sign_in();
        (void)sent();
    }
};

// Follows one purchase through its stages: the start message with the store's acquire, the delayed
// consume, the consume report, the billing report and the server's receipt. The checks take the
// messages and store calls as they go, so their order matters.
TEST(PurchaseFlow, AnAndroidPurchaseIsStartedConsumedReportedAndAcknowledged) {
    SignedIn r("android");
    r.buy("buy_noads");
    EXPECT_EQ(r.sent(), Texts{"sm_startStore,beta#"});
    EXPECT_EQ(r.store_calls(), Texts{"acquire:kd.bx.items.7"});

    r.purchase("kd.bx.items.7", kOrder);
    ASSERT_EQ(r.t.platform().analytics.calls.size(), 2u); // the set-up's init, then the event
    EXPECT_TRUE(r.t.platform().analytics.calls[1].starts_with("af_purchase:"));
    EXPECT_EQ(r.g().purch_product_id, "kd.bx.items.7");
    EXPECT_EQ(r.g().purch_order, kOrder);
    // The consume is due exactly 30 steps after the purchase: nothing after 29, the call on the
    // next one.
    r.step(29);
    EXPECT_TRUE(r.store_calls().empty());
    r.step();
    EXPECT_EQ(r.store_calls(), Texts{"consume:kd.bx.items.7"});

    r.callback("consume", "kd.bx.items.7");
    EXPECT_EQ(r.sent(), Texts{"sm_cIAP,kd.bx.items.7,x,x," + kOrder.substr(0, 24) + ",A,beta#"});
    // The consume report does not end the pending mark. It stays at 1 until the server's receipt
    // arrives, and a new purchase is refused until then.
    EXPECT_EQ(r.money()->pending_purchase, 1);

    // The menu is opened so that the billing event can be seen to close it. Its own message is
    // taken first, which leaves the report alone in the next check.
    r.c().world.create("obj_store_menu", 0, 0);
    r.step();
    EXPECT_EQ(r.sent(), Texts{"wm_lookedPD,store,beta#"}); // the SHOP reports that it was looked at
    r.t.social({{"type", "billing"}, {"billing_details", "{\"purchaseToken\":\"tok\"}"}});
    r.step();
    EXPECT_EQ(r.sent(), Texts{"sm_pIAP,kd.bx.items.7,x,x," + kOrder + ",A,beta#"});
    EXPECT_FALSE(r.c().world.any("obj_store_menu"));

    // The number is a row of the items table; row 2 gives the Remove Ads texts and the narrow
    // 64-wide picture.
    r.server("bhv_purchReceipt,2");
    EXPECT_EQ(r.money()->pending_purchase, 0);
    auto* receipt = r.c().world.first_as<obj_modal_dialog>();
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->title_string, "Thank you!");
    EXPECT_EQ(receipt->body_string,
              "Thanks for buying Remove Ads.\n\nAds are gone for good.\nAd rewards are now "
              "yours without watching.");
    EXPECT_EQ(receipt->things_stretch, 64);
    EXPECT_EQ(receipt->things_sprite, r.c().assets.sprite(kReceiptSheet));
    EXPECT_TRUE(r.sent().empty());
}

// On iOS the order is empty, so the report keeps an empty field between two commas and the
// platform letter stays in its place. The piece of the receipt is held until the server confirms
// or refuses it.
TEST(PurchaseFlow, AnIosPurchaseKeepsTheReceiptPieceAndReportsAnEmptyOrderField) {
    SignedIn r("ios");
    r.buy("buy_gems");
    EXPECT_EQ(r.sent(), Texts{"sm_startStore,beta#"});
    r.purchase("kd.bx.gems.2", "", kReceipt + kPiece + "tail-of-the-receipt");
    EXPECT_EQ(r.g().purch_data, kPiece);
    EXPECT_EQ(r.t.platform().analytics.calls.size(), 1u); // the init alone
    r.step(30);
    // The store's calls were not read after the buy, so the acquire is still in front of the
    // consume.
    EXPECT_EQ(r.store_calls(), (Texts{"acquire:kd.bx.gems.2", "consume:kd.bx.gems.2"}));
    r.callback("consume", "kd.bx.gems.2");
    EXPECT_EQ(r.sent(), Texts{"sm_cIAP,kd.bx.gems.2,x,x,,I,beta#"});

    // A confirmation clears the piece only when it names the same one, so an answer about another
    // receipt leaves the held piece alone.
    r.server("bhv_confirmIAP,another-piece");
    EXPECT_EQ(r.g().purch_data, kPiece);
    r.server("bhv_confirmIAP," + kPiece);
    EXPECT_EQ(r.g().purch_data, "");
    // The matching confirmation has just emptied the piece, so it is put back to show that a
    // failure, which names no piece, clears it too.
    r.g().purch_data = kPiece;
    r.server("bhv_iapFail");
    EXPECT_EQ(r.g().purch_data, "");
}

TEST(PurchaseFlow, ACancelledPurchaseChangesNothing) {
    SignedIn r("android");
    // The last argument marks the purchase as not completed. The 40 steps go past the 30 after
    // which a recorded purchase would be consumed.
    r.purchase("kd.bx.items.7", kOrder, {}, false);
    r.step(40);
    EXPECT_TRUE(r.store_calls().empty());
    EXPECT_TRUE(r.sent().empty());
    EXPECT_EQ(r.g().purch_product_id, "");
    EXPECT_TRUE(r.g().ledger.entries.empty());
    EXPECT_EQ(r.t.platform().analytics.calls.size(), 1u);
}

// Tries the eight combinations of product, store status and pending mark. Just one may start,
// traced as "110": a product, status 1 and nothing pending.
TEST(PurchaseFlow, APurchaseStartsOnlyWithAProductAReadyStoreAndNothingPending) {
    for (const bool product : {false, true})
        for (const int status : {0, 1})
            for (const int pending : {0, 1}) {
                SignedIn r("android");
                r.store().status_value = status;
                r.money()->pending_purchase = pending;
                r.money()->product_to_purchase = product ? "kd.bx.items.5" : "";
                // The operation is called directly, because going through a buy action would set
                // the product itself.
                r.c().world.call(r.money()->id(), obj_monetization_controller::kPurchaseOperation);
                r.step();
                const bool starts = product && status == 1 && pending == 0;
                SCOPED_TRACE(std::to_string(product) + std::to_string(status) + std::to_string(pending));
                EXPECT_EQ(r.sent(), starts ? Texts{"sm_startStore,beta#"} : Texts{});
                EXPECT_EQ(r.store_calls(), starts ? Texts{"acquire:kd.bx.items.5"} : Texts{});
                EXPECT_EQ(r.money()->product_to_purchase, ""); // taken, started or not
                // A stray start afterwards buys nothing again.
                r.store().status_value = 1;
                // Status and pending mark now both permit a start, so the emptied product name is
                // all that can hold this second call back.
                r.money()->pending_purchase = 0;
                r.c().world.call(r.money()->id(), obj_monetization_controller::kPurchaseOperation);
                r.step();
                EXPECT_TRUE(r.store_calls().empty());
                EXPECT_TRUE(r.sent().empty());
            }
}

// The second purchase restarts the wait for both. It comes at step 10, so nothing is consumed at
// step 30, nor by step 39; at step 40 both go out in the order they were bought.
TEST(PurchaseFlow, TwoPurchasesWithinThirtyStepsAreBothConsumedAndReportedInOrder) {
    SignedIn r("android");
    r.purchase("kd.bx.items.5", "GPA.first-order");
    r.step(10);
    r.purchase("kd.bx.items.9", "GPA.second-order");
    r.step(29);
    EXPECT_TRUE(r.store_calls().empty());
    r.step();
    EXPECT_EQ(r.store_calls(), (Texts{"consume:kd.bx.items.5", "consume:kd.bx.items.9"}));
    r.callback("consume", "kd.bx.items.5");
    r.callback("consume", "kd.bx.items.9");
    EXPECT_EQ(r.sent(), (Texts{"sm_cIAP,kd.bx.items.5,x,x,GPA.first-order,A,beta#",
                               "sm_cIAP,kd.bx.items.9,x,x,GPA.second-order,A,beta#"}));
    // The set-up's init and one event for each of the two purchases.
    EXPECT_EQ(r.t.platform().analytics.calls.size(), 3u);
}

// The same product with the same order counts as one purchase: one consume, one analytics event,
// one report. Later callbacks find nothing left to report.
TEST(PurchaseFlow, ARedeliveredOrderAndAStrayConsumeCallbackSendNothing) {
    SignedIn r("android");
    r.purchase("kd.bx.items.5", "GPA.one-order");
    r.purchase("kd.bx.items.5", "GPA.one-order");
    r.step(30);
    EXPECT_EQ(r.store_calls(), Texts{"consume:kd.bx.items.5"});
    EXPECT_EQ(r.t.platform().analytics.calls.size(), 2u); // one event
    r.callback("consume", "kd.bx.items.5");
    EXPECT_EQ(r.sent().size(), 1u);
    r.callback("consume", "kd.bx.items.5");
    // This product was never bought, whereas the callback before it repeats one that was already
    // reported. Both must send nothing.
    r.callback("consume", "kd.bx.items.12");
    EXPECT_TRUE(r.sent().empty());
    EXPECT_TRUE(r.c().trace.contains("IAPSYSTEM consume callback that matches no recorded purchase"));
    // A second billing event for the same purchase sends nothing either.
    r.t.social({{"billing_details", "x"}});
    r.step();
    r.t.social({{"billing_details", "x"}});
    r.step();
    // Two billing events were posted since the messages were last read, and only the first
    // produced a report. The details are not JSON here, so the report depends on the recorded
    // purchase and not on their content.
    EXPECT_EQ(r.sent(), Texts{"sm_pIAP,kd.bx.items.5,x,x,GPA.one-order,A,beta#"});
}

// With no recorded purchase there is no product or order to put in a report.
TEST(PurchaseFlow, BillingDetailsBeforeAnyPurchaseSendNothing) {
    SignedIn r("android");
    r.t.social({{"billing_details", "x"}});
    r.step();
    EXPECT_TRUE(r.sent().empty());
}

// A comma separates the fields of a message and a # ends it, so either one inside a store text
// would break the report. Both are dropped: "GPA.1,2#3" becomes "GPA.123".
TEST(PurchaseFlow, StoreTextsLoseTheMessageSeparators) {
    SignedIn r("android");
    r.purchase("kd.bx,items#.5", "GPA.1,2#3");
    r.step(30);
    EXPECT_EQ(r.store_calls(), Texts{"consume:kd.bxitems.5"});
    // The callback brings the product name with its separators still in it, yet it must find the
    // purchase that was recorded without them.
    r.callback("consume", "kd.bx,items#.5");
    EXPECT_EQ(r.sent(), Texts{"sm_cIAP,kd.bxitems.5,x,x,GPA.123,A,beta#"});
    EXPECT_TRUE(r.c().trace.contains("IAPSYSTEM removed"));
}

TEST(PurchaseFlow, OnlyTheBuyActionsStartAPurchase) {
    for (const char* action : {"open_ad", "open_powerups_ad", "claim_reward", "close", "ok", "",
                               "purchase_boost", "start_preview", "buy", "buy_something_else"}) {
        SignedIn r("android");
        r.buy(action);
        // Some of these actions may send other messages, so only the purchase start is ruled out
        // here. "buy" and "buy_something_else" show that the prefix alone is not enough.
        for (const std::string& s : r.sent())
            EXPECT_FALSE(s.starts_with("sm_startStore")) << action;
        EXPECT_TRUE(r.store_calls().empty()) << action;
    }
    struct Buy {
        const char* action;
        const char* product;
    };
    for (const Buy& b : {Buy{"buy_starter_pack", "kd.bx.items.13"}, Buy{"buy_auto_fire", "kd.bx.items.5"},
                         Buy{"buy_ultimate", "kd.bx.items.10"}, Buy{"buy_ultimate_ug", "kd.bx.items.11"},
                         Buy{"buy_noads", "kd.bx.items.7"}, Buy{"buy_goldship", "kd.bx.items.9"},
                         Buy{"buy_gems", "kd.bx.gems.2"}, Buy{"buy_cratex3", "kd.bx.items.12"}}) {
        // A new rig for each action keeps the purchase before it from blocking this one as still
        // pending.
        SignedIn r("android");
        r.buy(b.action);
        EXPECT_EQ(r.store_calls(), Texts{std::string("acquire:") + b.product}) << b.action;
    }
}

TEST(PurchaseFlow, APriceFromTheStoreFillsTheSlotsOfItsProductAlone) {
    SignedIn r("android");
    // This is a copy, since the callback changes the list in place and the loop needs the old
    // prices to compare with.
    const std::vector<std::string> before = r.g().costs;
    r.store().products["kd.bx.gems.2"] = {true, "4,99 €", "EUR"};
    r.callback("product_details", "kd.bx.gems.2");
    // A product that has no price slot must leave the list as it was.
    r.callback("product_details", "kd.bx.unknown");
    for (std::size_t slot = 0; slot < before.size(); ++slot)
        EXPECT_EQ(r.g().costs[slot], slot == 1 ? "4,99 €" : before[slot]) << slot;
    EXPECT_EQ(r.t.platform().analytics.calls.size(), 1u); // details give no event
}

TEST(PurchaseFlow, AReceiptOutsideTheItemsTableShowsNothingButEndsThePendingMark) {
    // Row 0, a row past the end, a fraction, a text and an empty value: none of them picks an
    // item, but the server has answered, so the pending mark and the menu must still go.
    for (const char* row : {"0", "99", "2.5", "x", ""}) {
        SignedIn r("android");
        r.money()->pending_purchase = 1;
        r.c().world.create("obj_store_menu", 0, 0);
        r.server(std::string("bhv_purchReceipt,") + row);
        EXPECT_EQ(r.money()->pending_purchase, 0) << row;
        EXPECT_FALSE(r.c().world.any("obj_store_menu")) << row;
        EXPECT_EQ(r.c().world.first_as<obj_modal_dialog>(), nullptr) << row;
    }
    SignedIn r("android");
    r.server("bhv_purchReceipt,5");
    auto* wide = r.c().world.first_as<obj_modal_dialog>();
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->things_stretch, 128);
    EXPECT_EQ(wide->icon, 5);
    EXPECT_EQ(wide->things_sprite, r.c().assets.sprite(kWideReceiptSheet));
    // If the sheet could not be found, both sides of the comparison above could be the same
    // missing sprite, so this check keeps it meaningful.
    EXPECT_NE(wide->things_sprite, rt::kNone);
}

// Row 7 cuts the ship's autopilot timer from 20 to 1, so that it runs out on the next step. Row 2
// leaves it at 20, and both rows still show their receipt.
TEST(PurchaseFlow, TheAutopilotPacksReceiptMakesTheLocalShipDecideOnTheNextStep) {
    for (const char* row : {"7", "2"}) {
        test::ShipRig s;
        obj_ship_base* ship = spawnLocalShip(s.c());
        ASSERT_NE(ship, nullptr);
        ship->set_timer(obj_ship_base::kAutopilotTimer, 20);
        ASSERT_TRUE(s.t.command("bhv_purchReceipt", {row}));
        EXPECT_EQ(ship->timer_left(obj_ship_base::kAutopilotTimer), std::string(row) == "7" ? 1 : 20) << row;
        EXPECT_NE(s.c().world.first_as<obj_modal_dialog>(), nullptr) << row;
    }
}

} // namespace
