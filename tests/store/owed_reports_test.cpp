// A consumed purchase is reported to the server exactly once, whatever happens to the connection: the
// report waits for the next sign-in when there is no connection, after a suspension and after the
// platform's event without data ended both controllers, and it outlives a restart in its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "core/state/purchase_ledger.h"
#include "store/obj_monetization_controller.h"
#include "support/local_game.h"
#include "support/phone_store_rig.h"

namespace {

using test::PhoneStoreRig;
using Texts = std::vector<std::string>;

const std::string kReport = "sm_cIAP,kd.bx.items.7,x,x,GPA.owed-order,A,beta#";

// A purchase recorded and asked to be consumed; the consume callback is still to come.
void bought(PhoneStoreRig& r) {
    r.purchase("kd.bx.items.7", "GPA.owed-order");
    r.step(30);
    ASSERT_EQ(r.store_calls(), Texts{"consume:kd.bx.items.7"});
}

// Ends the connection and brings the next one to its sign-in.
void reconnect(PhoneStoreRig& r) {
    end_connection(r.c());
    r.step();
    EXPECT_TRUE(r.sent().empty());
    r.sign_in();
}

TEST(OwedReports, AReportWithoutASignedInConnectionGoesOutOnceAfterTheNextSignIn) {
    enum class Gap { NoController, Suspended, EventWithoutData };
    for (const Gap gap : {Gap::NoController, Gap::Suspended, Gap::EventWithoutData}) {
        PhoneStoreRig r("android");
        r.sign_in();
        (void)r.sent();
        bought(r);
        if (gap == Gap::NoController) {
            end_connection(r.c());
            r.step();
        } else if (gap == Gap::Suspended) {
            r.t.platform().clock.advance(90001);
        } else {
            rt::AsyncEvent e;
            e.kind = rt::AsyncKind::Social; // no map: both controllers end
            r.c().post(e);
            r.step();
            EXPECT_EQ(r.net(), nullptr);
        }
        for (int i = 0; i < 30 && !r.money(); ++i)
            r.step(); // the title screen makes the next one
        r.callback("consume", "kd.bx.items.7");
        r.step(3); // a suspended connection ends at its data time-out
        EXPECT_TRUE(r.sent().empty());
        ASSERT_NE(r.money(), nullptr);
        r.sign_in();
        EXPECT_EQ(r.sent(), Texts{kReport});
        reconnect(r);
        r.step(5);
        EXPECT_TRUE(r.sent().empty());
        EXPECT_TRUE(r.g().ledger.owed.empty());
    }
}

TEST(OwedReports, AControllerMadeAfterTheOldOneEndedConsumesWhatItLeftUnasked) {
    PhoneStoreRig r("android");
    r.sign_in();
    r.purchase("kd.bx.items.7", "GPA.owed-order");
    rt::AsyncEvent e;
    e.kind = rt::AsyncKind::Social;
    r.c().post(e);
    r.step(); // both controllers end before the consume
    for (int i = 0; i < 30 && !r.money(); ++i)
        r.step(); // the title screen makes the next one
    ASSERT_NE(r.money(), nullptr);
    const std::size_t activations = r.store_calls().size();
    EXPECT_EQ(activations, 1u); // the new controller's products
    r.step(31);
    EXPECT_EQ(r.store_calls(), Texts{"consume:kd.bx.items.7"});
    r.step(60);
    EXPECT_TRUE(r.store_calls().empty()); // never asked twice
}

TEST(OwedReports, OwedReportsOutliveARestartInAnOwnerOnlyFile) {
    std::string kept;
    {
        PhoneStoreRig r("android");
        bought(r);
        r.callback("consume", "kd.bx.items.7"); // no connection
        const std::filesystem::path file = r.t.work_dir() / kOwedReportsFile;
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        kept = test::slurp(file);
    }
    PhoneStoreRig next("android", {}, {{kOwedReportsFile, kept}});
    EXPECT_TRUE(next.sent().empty());
    next.sign_in();
    EXPECT_EQ(next.sent(), Texts{kReport});
    EXPECT_FALSE(std::filesystem::exists(next.t.work_dir() / kOwedReportsFile));
}

TEST(OwedReports, ADamagedFileIsKeptAsideAndItsWholeLinesAreStillOwed) {
    const std::string damaged =
        "sm_cIAP,kd.bx.items.5,x,x,GPA.kept,A\n\x01garbage\xff\nsm_pIAP,kd.bx.items.9,x,x,o";
    PhoneStoreRig r("android", {}, {{kOwedReportsFile, damaged}});
    EXPECT_TRUE(r.c().trace.contains("IAPSYSTEM the owed purchase reports were damaged"));
    EXPECT_EQ(test::slurp(r.t.work_dir() / kDamagedOwedReportsFile), damaged);
    r.sign_in();
    EXPECT_EQ(r.sent(),
              (Texts{"sm_cIAP,kd.bx.items.5,x,x,GPA.kept,A,beta#", "sm_pIAP,kd.bx.items.9,x,x,o,beta#"}));
}

} // namespace
