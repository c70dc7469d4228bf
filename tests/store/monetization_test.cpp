// The monetization controller as far as the connection needs it: products, ads, events without data.
#include <gtest/gtest.h>

#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "support/test_client.h"

namespace {

// Starts a client far enough to have a monetization controller and then adds the network
// controller. The consent is written before the start. The money pointer refers to an instance in
// the client's world, so it is good only while the rig lives.
struct Rig {
    Rig() {
        t.write_consent();
        t.start();
        t.run_until(8); // the title made the monetization controller
        money = monetization_controller(t.c());
        t.c().world.create<obj_network_controller>(0, 0);
    }
    test::TestClient t;
    obj_monetization_controller* money = nullptr;
};

TEST(Monetization, ActivatesEveryGemAndItemProductWithItsTitle) {
    Rig r;
    ASSERT_NE(r.money, nullptr);
    const auto& products = r.t.platform().store.activated;
    const Globals& g = r.t.g();
    ASSERT_EQ(products.size(), g.iap_data_gems.item_count() + g.iap_data_items.item_count());
    // Row 0 of the tables is not a product: the first one comes from row 1 and the last from
    // rows() - 1. Column 5 holds the product id and column 0 its title, and gems are activated
    // before items.
    EXPECT_EQ(products.front().first, g.iap_data_gems.at(1, 5));
    EXPECT_EQ(products.front().second, g.iap_data_gems.at(1, 0));
    EXPECT_EQ(products.back().first, g.iap_data_items.at(g.iap_data_items.rows() - 1, 5));
    EXPECT_EQ(r.t.c().world.find(g.iap_handler), r.money);
}

TEST(Monetization, AFinishedVideoEarnsItsRewardAndEndsTheShowing) {
    struct Case {
        const char* ad_type;
        const char* kind;
        const char* queued; // nullptr: nothing
    };
    // Only 402 pays, and the ad type picks the command. 401 ends the showing without a reward, and
    // 403 leaves viewing_ad at 1.
    for (const Case& k : {Case{"normal", "402", "sm_wAd,0"}, Case{"powerup", "402", "sm_wPUAd"},
                          Case{"normal", "401", nullptr}, Case{"normal", "403", nullptr}}) {
        Rig r;
        r.money->viewing_ad = 1;
        r.money->ad_type = k.ad_type;
        obj_network_controller* n = network_controller(r.t.c());
        n->down_buffer.push_back("bhv_half"); // a command cut across deliveries holds the queue
        r.t.social({{"type", k.kind}});
        r.t.c().step();
        EXPECT_EQ(r.money->viewing_ad, std::string(k.kind) == "403" ? 1 : 0) << k.kind;
        if (k.queued) {
            ASSERT_EQ(n->up_buffer.size(), 1u) << k.ad_type;
            EXPECT_EQ(n->up_buffer.front(), k.queued);
        } else {
            EXPECT_TRUE(n->up_buffer.empty()) << k.kind;
        }
    }
}

} // namespace
