// The monetization controller: the client's link to the platform store and the rewarded-ad service.
//
// One exists for the rest of the run once the title screen has made it (kept in `iap_handler`). It
// registers the store products of the gems and items tables, starts the purchase analytics, starts the
// purchases that a buy asks for, and takes the platform's events: store callbacks (store_callbacks.h,
// which keep every completed purchase in the ledger of the globals), ad results, and the extension events
// it shares with the network controller. An extension event that arrives without its data ends the connection
// and this controller with it; the next title screen makes a new one. Its type name and `viewing_ad` are
// stated in `core/state/store_link_fields.h`, through which the core makes it and reads that field;
// `pending_purchase` is stated there too, for the gem grant that clears it.
#pragma once

#include <string>

#include "core/state/store_link_fields.h"
#include "runtime/instance.h"

class obj_monetization_controller : public rt::Instance, public StoreLinkFields {
public:
    static constexpr const char* kTypeName = kStoreLinkType;

    // Operation 0 starts the purchase of `product_to_purchase`; operation 5 (rt::kActionOp) handles the
    // caller's `action`: the buy actions, the ad offers' OK and the gem award's claim.
    static constexpr int kPurchaseOperation = 0;
    // Timer 1 asks the store to consume every recorded purchase not yet asked, 30 steps after the latest.
    static constexpr int kConsumeTimer = 1;
    static constexpr int kConsumeSteps = 30;

    // The product of the next purchase. Operation 0 takes it (empties it), started or not, so only the
    // caller that set it just before can start a purchase.
    std::string product_to_purchase;
    std::string ad_type = "normal";
    double ads_preview = 0;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_async(rt::Context& c, const rt::AsyncEvent& e) override;

private:
    void start_purchase(rt::Context& c);
    void handle_action(rt::Context& c, const std::string& action);
    void show_ad(rt::Context& c, bool powerups);
    void on_social(rt::Context& c, const rt::AsyncEvent& e);
};

// Hands every product of the gems and items tables to the store.
void activateProductList(rt::Context& c);

// The live monetization controller, or null.
[[nodiscard]] obj_monetization_controller* monetization_controller(rt::Context& c);
