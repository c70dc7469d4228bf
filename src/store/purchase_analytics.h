// The purchase analytics: on Android every completed store purchase is reported to the analytics service
// as an "af_purchase" event with its order, product, price text and currency, before the purchase flow
// handles the callback. Nothing else is reported.
#pragma once

#include <map>
#include <string>

#include "runtime/async.h"
#include "runtime/context.h"

// Encodes the values as a JSON object, writes "APPSFLYER JSON <json>" and logs the event.
void appsflyer_event(rt::Context& c, const std::string& name,
                     const std::map<std::string, std::string>& values);
// Logs "af_purchase" with the four purchase values.
void appsflyer_event_iap(rt::Context& c, const std::string& product_id, const std::string& order_id,
                         const std::string& price, const std::string& currency);
// Looks at the store callback being delivered: a completed purchase not already recorded is reported.
void appsflyer_event_automatic_iap(rt::Context& c, const rt::AsyncEvent& e);
