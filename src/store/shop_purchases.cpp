/*
 * Starts a purchase by one of two routes: through the monetization controller, or as a test
 * message queued to the server.
 */
#include "store/shop_purchases.h"

#include <string>

#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "store/shop_rules.h"
#include "ui/obj_menu.h"

void start_store_purchase(rt::Context& c, std::string_view product) {
    obj_monetization_controller* m = monetization_controller(c);
    if (!m) return;
    // The operation is called without arguments, so the product must be on the controller before
    // the call.
    m->product_to_purchase = std::string(product);
    c.world.call(m->id(), obj_monetization_controller::kPurchaseOperation, nullptr);
}

void send_test_purchase(rt::Context& c, std::string_view product) {
    if (!shop::test_purchase_allowed(c.g->server_type)) {
        trace(c, "IAPSYSTEM the test purchase goes only to a development server");
        return;
    }
    const auto message = shop::test_purchase_message(product, c.settings.get("test_purchase_token"),
                                                     c.settings.get("test_purchase_signature"),
                                                     c.settings.get("test_purchase_order"));
    if (!message) {
        trace(c, "IAPSYSTEM a test purchase placeholder holds \",\" or \"#\": no test purchase");
        return;
    }
    // Menus close only after both checks have passed, so a refused test purchase leaves the shop
    // open.
    close_every_menu(c);
    gNetworkInput(c, *message);
}
