// The older identity flows and the iOS networking test.
#include <gtest/gtest.h>

#include "core/state/globals.h"
#include "support/test_client.h"
#include "ui/obj_kd_button.h"

namespace {

// Creates each older flow's object by name and follows what it does to the identity, the saved
// file and the network extension. The login controller reads the file as it is created, dropping
// the line end, and changes room in the next step; the others react to buttons, social events or
// passing steps.
TEST(OlderIdentityFlows, LoginControllerSignsInFromTheFile) {
    test::TestClient t;
    t.write_work_file("user_info.dat", "oldfriend\r\n");
    t.c().world.create("obj_login_controller", 0, 0);
    EXPECT_EQ(t.g().ident, "oldfriend");
    t.run_steps(1);
    EXPECT_EQ(t.c().room_name(), "room_connect");
}

TEST(OlderIdentityFlows, GetUserControllerMakesAFileIdentityOnce) {
    test::TestClient t("platform=android");
    auto* flow = t.c().world.create("obj_get_user_controller", 0, 0);
    auto* button = dynamic_cast<obj_kd_button*>(t.c().world.create("obj_kd_button", 0, 0));
    ASSERT_NE(button, nullptr);
    // The flow learns the choice from the button passed to its event, so the name must be set
    // before the call.
    button->uiControlName = "useFile";
    t.c().world.call(flow->id(), 0, button);
    // A copy, because the global identity is compared with it now and replaced later.
    const std::string first = t.g().ident;
    EXPECT_EQ(first.size(), 15u); // 14 characters and the platform letter
    EXPECT_EQ(first.back(), 'A');
    EXPECT_EQ(*t.c().files.read_work("user_info.dat"), first);
    t.c().world.call(flow->id(), 0, button); // working: ignored
    EXPECT_EQ(t.g().ident, first);
    // The platform's player sign-in hands over its id.
    t.social({{"playerid", "gp-42"}});
    t.run_steps(1);
    EXPECT_EQ(t.g().ident, "gp-42");
    EXPECT_EQ(*t.c().files.read_work("user_info.dat"), "gp-42");
}

TEST(OlderIdentityFlows, AutoOnboardFallsBackToANewIdentityLater) {
    test::TestClient t;
    t.c().world.create("obj_auto_onboard", 0, 0);
    EXPECT_EQ(t.g().ident.size(), 14u);
    t.social({{"playerid", "gc-7"}});
    t.run_steps(1);
    EXPECT_EQ(t.g().ident, "gc-7");
    // Long enough for the flow to give up on the sign-in. "gc-7" has 4 characters, so a length of
    // 14 shows that a new identity took its place.
    t.run_steps(3000);
    EXPECT_EQ(t.g().ident.size(), 14u);
    EXPECT_TRUE(t.c().trace.contains("using File"));
}

TEST(OlderIdentityFlows, IosTestHandlerSendsWhileConnected) {
    test::TestClient t("platform=ios");
    auto& net = t.platform().ios_net;
    t.c().world.create("test_ios_handler", 0, 0);
    EXPECT_EQ(net.calls.front(), "open:127.0.0.1:700");
    // Enough steps for the handler to reach its first timed send while the extension still reports
    // no connection; the next 30 cover a send after the flag is set.
    t.run_steps(31);
    EXPECT_TRUE(t.c().trace.contains("net said we were not connected"));
    net.connected = true;
    t.social({{"type", "hello"}});
    t.run_steps(30);
    EXPECT_EQ(net.calls.back(), "send:sm_setUserName,dingus#");
    EXPECT_TRUE(t.c().trace.contains("m:hello"));
}

} // namespace
