/*
 * Reports store purchases to the analytics service through three layers. The callback handler
 * filters the event and fetches purchase and product details, the purchase function names the four
 * values, and the general function encodes and logs them.
 */
#include "store/purchase_analytics.h"

#include <nlohmann/json.hpp>

#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/purchase_ledger.h"

void appsflyer_event(rt::Context& c, const std::string& name,
                     const std::map<std::string, std::string>& values) {
    // Every value is a string in the map, so the price is sent as JSON text and not as a number.
    const nlohmann::json object(values);
    // Store texts are not promised to be UTF-8: a bad byte is replaced rather than thrown on.
    const std::string json = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    trace(c, "APPSFLYER JSON " + json);
    c.platform.analytics->log_event(name, json);
}

void appsflyer_event_iap(rt::Context& c, const std::string& product_id, const std::string& order_id,
                         const std::string& price, const std::string& currency) {
    appsflyer_event(c, "af_purchase",
                    {{"af_content_id", order_id},
                     {"af_content_type", product_id},
                     {"af_revenue", price},
                     {"af_currency", currency}});
}

// Must run before the purchase is entered in the ledger, or a new order would look already
// reported. An empty order id skips that check.
void appsflyer_event_automatic_iap(rt::Context& c, const rt::AsyncEvent& e) {
    if (e.value("kind") != "purchase") return;
    const rt::PurchaseDetails purchase = c.platform.store->purchase_details();
    if (!purchase.completed) return;
    // A redelivered purchase was reported the first time.
    if (!purchase.order_id.empty() && c.g->ledger.has_order(strip_store_separators(purchase.order_id)))
        return;
    // Price and currency come from the product, not the purchase; an empty currency is reported as
    // "USD".
    const rt::ProductDetails product = c.platform.store->product_details(purchase.product_id);
    appsflyer_event_iap(c, purchase.product_id, purchase.order_id, product.price,
                        product.currency.empty() ? "USD" : product.currency);
}
