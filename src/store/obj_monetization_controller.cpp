#include "store/obj_monetization_controller.h"

#include <vector>

#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "runtime/context.h"

obj_monetization_controller* monetization_controller(rt::Context& c) {
    return c.world.first_as<obj_monetization_controller>();
}

void activateProductList(rt::Context& c) {
    std::vector<std::pair<std::string, std::string>> products;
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
    pending_purchase = 0;
    c.g->purch_order.clear();
    product_to_purchase.clear();
    viewing_ad = 0;
    ad_type = "normal";
}

void obj_monetization_controller::on_async(rt::Context& c, const rt::AsyncEvent& e) {
    if (e.kind == rt::AsyncKind::Iap) {
        trace(c, "IAPSYSTEM store event");
        return;
    }
    if (e.kind != rt::AsyncKind::Social) return;
    if (!e.map) {
        // An extension event without its data: the platform side is in an unknown state, start afresh.
        trace(c, "IAPSYSTEM extension event without data");
        c.world.destroy(this);
        end_connection(c);
        return;
    }
    const std::string& type = e.value("type");
    if (type == "net" || type == "neterror") return; // the networking extension's
    if (type == "402") {
        // A video watched to its end earns the reward the offer promised.
        gNetworkInput(c, ad_type == "powerup" ? "sm_wPUAd" : "sm_wAd,0");
        viewing_ad = 0;
    } else if (type == "401") {
        viewing_ad = 0;
    }
}
