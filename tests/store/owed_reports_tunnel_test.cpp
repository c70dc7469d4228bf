// Over the HTTP tunnel a purchase report counts as delivered only when the request that carried it was
// answered with status 200: after a failed or unanswered request it rides the next one, after a 200 it
// never comes back. Android over the loopback server's tunnel (the extension's socket never connects).
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "platform/headless/stand_ins.h"
#include "store/obj_monetization_controller.h"
#include "support/net_test_client.h"

namespace {

using test::HttpReply;
using test::NetTestClient;

TEST(OwedReportsTunnel, AReportRidesTheNextRequestUntilOneIsAnsweredWithStatus200) {
    for (const bool hang_up : {false, true}) {
        NetTestClient n("platform=android");
        n.boot_quiet();
        if (!monetization_controller(n.c())) n.c().world.create<obj_monetization_controller>(0, 0);
        std::atomic<int> carried{0};
        n.server().set_http_handler([&](const test::HttpRecord& r) -> std::optional<HttpReply> {
            if (r.body.find("msg=handshake") != std::string::npos) return HttpReply::ok("bhv_SetClass,beta#");
            if (r.body.find("sm_cIAP") == std::string::npos) return HttpReply::ok("");
            if (++carried == 1) return hang_up ? HttpReply::hang_up() : HttpReply::with_status(500);
            return HttpReply::ok("");
        });
        n.c().world.create<obj_network_controller>(0, 0);
        ASSERT_TRUE(n.step_until([&] { return n.controller() && n.controller()->signed_in; }, 200));

        platform::StandInStore& store = n.t().platform().store;
        store.purchase = {true, "kd.bx.items.7", "GPA.tunnel", ""};
        n.c().post(platform::StandInStore::store_event("purchase", "kd.bx.items.7"));
        n.steps(31);
        n.c().post(platform::StandInStore::store_event("consume", "kd.bx.items.7"));
        ASSERT_TRUE(n.step_until([&] { return carried == 2 && n.g().ledger.owed.empty(); }, 200)) << hang_up;
        n.steps(90); // three more polls
        n.settle();
        EXPECT_EQ(carried, 2) << hang_up;
        int bodies = 0;
        for (const auto& r : n.server().tunnel_requests())
            if (r.body.find("sm_cIAP%2Ckd.bx.items.7") != std::string::npos ||
                r.body.find("sm_cIAP,kd.bx.items.7,x,x,GPA.tunnel,A,beta") != std::string::npos)
                ++bodies;
        EXPECT_EQ(bodies, 2) << hang_up;
    }
}

} // namespace
