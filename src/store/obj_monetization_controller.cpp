/*
 * Turns button actions into store purchases and rewarded ads, and routes the platform's answers to
 * them. An action arrives through on_operation: a buy action is looked up in a table and its
 * product started at once, while an ad action closes the dialogs and asks for an ad. The answers
 * come later through on_async, so fields carry what was asked across the wait: ad_type, for one,
 * goes from show_ad to the event that ends the ad.
 */
#include "store/obj_monetization_controller.h"

#include <vector>

#include "core/common/platform_kind.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "store/store_callbacks.h"
#include "ui/caller_fields.h"
#include "ui/obj_modal_dialog.h"

namespace {

constexpr const char* kAdPlacement = "maTest";

// The whole action text must match. "buy_gems", for example, sets product_to_purchase to
// "kd.bx.gems.2" and starts that purchase, so a further buy action needs only a row in the table
// below.
struct BuyAction {
    const char* action;
    const char* product;
};

// What each offer's buy button buys.
constexpr BuyAction kBuyActions[] = {
    {"buy_starter_pack", "kd.bx.items.13"}, {"buy_auto_fire", "kd.bx.items.5"},
    {"buy_ultimate", "kd.bx.items.10"},     {"buy_ultimate_ug", "kd.bx.items.11"},
    {"buy_noads", "kd.bx.items.7"},         {"buy_goldship", "kd.bx.items.9"},
    {"buy_gems", "kd.bx.gems.2"},           {"buy_cratex3", "kd.bx.items.12"},
};

} // namespace

// Looks the controller up on each call. on_social can destroy it, so a pointer kept across events
// may be stale.
obj_monetization_controller* monetization_controller(rt::Context& c) {
    return c.world.first_as<obj_monetization_controller>();
}

void activateProductList(rt::Context& c) {
    std::vector<std::pair<std::string, std::string>> products;
    // Row 0 is passed over, as in the shop's own lists. Each pair is column 5, which the shop uses
    // as product id, then column 0, its product name.
    for (const base::Table* t : {&c.g->iap_data_gems, &c.g->iap_data_items})
        for (std::size_t row = 1; row < t->rows(); ++row)
            products.emplace_back(t->at(row, 5), t->at(row, 0));
    c.platform.store->activate(products);
}

void obj_monetization_controller::on_create(rt::Context& c) {
    persistent = true;
    takes_async = true;
    activateProductList(c);
    c.platform.analytics->init();
    ads_preview = 0;
    // start_purchase refuses while this is nonzero, so it must begin at 0.
    pending_purchase = 0;
    c.g->purch_order.clear();
    product_to_purchase.clear();
    viewing_ad = 0;
    ad_type = "normal";
    // Purchases an ended controller recorded but never asked to consume are still paid for.
    if (c.g->ledger.any_unasked()) set_timer(kConsumeTimer, kConsumeSteps);
}

void obj_monetization_controller::on_timer(rt::Context& c, int timer) {
    if (timer == kConsumeTimer) consume_recorded_purchases(c);
}

void obj_monetization_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kPurchaseOperation)
        start_purchase(c);
    else if (op == rt::kActionOp)
        handle_action(c, caller_text(caller, "action"));
}

void obj_monetization_controller::start_purchase(rt::Context& c) {
    const std::string product = std::move(product_to_purchase);
    // A moved-from string has no guaranteed value; the clear is what makes it empty.
    product_to_purchase.clear();
    if (product.empty() || c.platform.store->status() != 1 || pending_purchase != 0) return;
    gNetworkInput(c, "sm_startStore#");
    c.platform.store->acquire(product);
}

void obj_monetization_controller::handle_action(rt::Context& c, const std::string& action) {
    for (const BuyAction& b : kBuyActions)
        if (action == b.action) {
            product_to_purchase = b.product;
            start_purchase(c);
            return;
        }
    if (action == "open_ad" || action == "open_powerups_ad") {
        show_ad(c, action == "open_powerups_ad");
    } else if (action == "claim_reward") {
        gNetworkInput(c, "sm_clmRwrd#");
        close_every_dialog(c); // the gem award
    }
}

void obj_monetization_controller::show_ad(rt::Context& c, bool powerups) {
    close_every_dialog(c);
    // The desktop has no ad service: the reward is asked for at once.
    if (platform_kind(c) == PlatformKind::Desktop) {
        if (powerups) ad_type = "powerup";
        gNetworkInput(c, powerups ? "sm_wPUAd" : "sm_wAd,0");
    }
    gNetworkInput(c, "sm_startAd");
    // Without a ready ad the method ends here, so viewing_ad turns 1 only after an ad was asked to
    // show.
    if (!c.platform.ads || !c.platform.ads->ready(kAdPlacement)) return;
    c.platform.ads->show(kAdPlacement);
    viewing_ad = 1;
    // Read by on_social when the ad ends, to choose between the two reward messages.
    ad_type = powerups ? "powerup" : "normal";
}

void obj_monetization_controller::on_async(rt::Context& c, const rt::AsyncEvent& e) {
    if (e.kind == rt::AsyncKind::Iap)
        on_store_callback(c, *this, e);
    else if (e.kind == rt::AsyncKind::Social)
        on_social(c, e);
}

void obj_monetization_controller::on_social(rt::Context& c, const rt::AsyncEvent& e) {
    if (!e.map) {
        // An extension event without its data: the platform side is in an unknown state, start afresh.
        trace(c, "IAPSYSTEM extension event without data");
        // After this only `c` is used, no member, and the method must return: the checks below
        // read the event's data.
        c.world.destroy(this);
        end_connection(c);
        return;
    }
    // Android's billing details come first, whatever else the event carries.
    if (e.has("billing_details")) on_billing_details(c);
    const std::string& type = e.value("type");
    if (type == "net" || type == "neterror") return; // the networking extension's
    if (type == "402") {
        // A video watched to its end earns the reward the offer promised.
        gNetworkInput(c, ad_type == "powerup" ? "sm_wPUAd" : "sm_wAd,0");
        viewing_ad = 0;
    } else if (type == "401") {
        // The viewing ends without a reward: the flag is cleared and nothing is sent.
        viewing_ad = 0;
    }
}
