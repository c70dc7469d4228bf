// The purchase analytics: one "af_purchase" event for each completed Android purchase, with its JSON
// values, and none for anything else.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/state/globals.h"
#include "support/phone_store_rig.h"

namespace {

using test::PhoneStoreRig;

// The analytics events logged after the set-up's init.
std::vector<std::string> events(PhoneStoreRig& r) {
    // The copy starts after the first recorded call, so the set-up must already have logged its
    // init; with an empty list, begin() + 1 would lie outside it.
    const auto& calls = r.t.platform().analytics.calls;
    return {calls.begin() + 1, calls.end()};
}

TEST(PurchaseAnalytics, ACompletedAndroidPurchaseLogsOneEventWithItsFourValues) {
    struct Case {
        const char* currency;
        const char* expected;
    };
    // A currency the store names is passed on unchanged, while an empty one is logged as USD.
    for (const Case& k : {Case{"EUR", "EUR"}, Case{"", "USD"}}) {
        PhoneStoreRig r("android");
        // The quotation marks inside the price make the JSON need escaping. Without it the parse
        // below would throw instead of giving the price back.
        r.store().products["kd.bx.items.7"] = {true, "2,99 \"€\"", k.currency};
        r.purchase("kd.bx.items.7", "GPA.1234");
        const auto logged = events(r);
        ASSERT_EQ(logged.size(), 1u);
        // This has to stop the test on a mismatch, because the next line cuts the prefix off by
        // its length alone.
        ASSERT_TRUE(logged[0].starts_with("af_purchase:"));
        const std::string json = logged[0].substr(std::string("af_purchase:").size());
        const nlohmann::json values = nlohmann::json::parse(json);
        // Counting the members catches an extra value, which the lookups by name below would miss.
        EXPECT_EQ(values.size(), 4u);
        EXPECT_EQ(values.at("af_content_id"), "GPA.1234");
        EXPECT_EQ(values.at("af_content_type"), "kd.bx.items.7");
        EXPECT_EQ(values.at("af_revenue"), "2,99 \"€\"");
        EXPECT_EQ(values.at("af_currency"), k.expected);
        EXPECT_TRUE(r.c().trace.contains("APPSFLYER JSON " + json));
    }
}

TEST(PurchaseAnalytics, NothingButACompletedAndroidPurchaseLogsAnEvent) {
    for (const char* platform : {"android", "ios", "desktop"}) {
        PhoneStoreRig r(platform);
        r.purchase("kd.bx.items.7", "GPA.cancelled", {}, false);
        r.callback("consume", "kd.bx.items.7");
        r.callback("product_details", "kd.bx.items.7");
        r.callback("status", "");
        // The completed purchase is left out on Android alone, where it would log an event. On the
        // other two platforms even a completed one must stay silent.
        if (std::string(platform) != "android") r.purchase("kd.bx.items.7", "GPA.1234", std::string(80, 'r'));
        EXPECT_TRUE(events(r).empty()) << platform;
    }
}

} // namespace
