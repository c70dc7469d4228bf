// The connection to the game server, end to end: the real socket and HTTP backends against the
// loopback server, the whole client stepping with the fake clock.
#include <gtest/gtest.h>

#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "support/net_test_client.h"

namespace {

using test::HttpReply;
using test::NetTestClient;
using namespace std::string_literals;

constexpr auto kWait = NetTestClient::kWait;

bool gone(NetTestClient& n) {
    return n.controller() == nullptr;
}

TEST(Connection, SignInTranscriptIsByteExact) {
    NetTestClient n;
    n.boot_quiet();
    n.server().set_greeting("bhv_clientConnected#");
    n.connect();
    ASSERT_TRUE(n.step_until([&] { return n.server().texts().size() >= 1; }, 300));
    const std::string id = n.g().ident;
    ASSERT_EQ(id.size(), 24u);
    EXPECT_EQ(n.server().stream(), "sm_setMobileId," + id + ",1.13.6,none#\0"s);

    // The class applies at flush time: also to a message queued earlier in the same batch.
    n.server().send("bhv_clientConnected#bhv_SetClass,beta#bhv_setUserName,Ann,3#");
    ASSERT_TRUE(n.step_until([&] { return n.server().texts().size() >= 3; }, 300));
    auto texts = n.server().texts();
    EXPECT_EQ(texts[1], "sm_setMobileId," + id + ",1.13.6,beta#");
    EXPECT_EQ(texts[2], "sm_getMyStats,0,beta#");
    EXPECT_EQ(n.g().username, "Ann");
    EXPECT_EQ(n.g().prestige_count, 3);

    // A chunk request echoes the chunk text as received.
    n.server().send("bhv_getStatChunk,03#");
    ASSERT_TRUE(n.step_until([&] { return n.server().texts().size() >= 4; }, 300));
    EXPECT_EQ(n.server().texts()[3], "sm_getMyStats,03,beta#");
    EXPECT_EQ(n.g().loading_number, "03");

    // The identity is the account's credential: no debug line carries it.
    for (const auto& line : n.c().trace.lines())
        EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST(Connection, KeepAliveEveryThirtyStepsWithZeroPadding) {
    NetTestClient n;
    n.boot_quiet();
    n.server().set_greeting("bhv_SetClass,a#");
    n.connect();
    const long long start = n.c().step_number();
    ASSERT_TRUE(n.step_until([&] { return n.controller()->connected == 1; }, 25));
    n.run_until(start + 95); // no further data: the keep-alives still go out
    n.settle();
    ASSERT_TRUE(n.server().wait_for_bytes(24, kWait));
    // "ka,a#" is five bytes: a zero byte and zero padding make the eight-byte minimum.
    EXPECT_EQ(n.server().stream(), "ka,a#\0\0\0ka,a#\0\0\0ka,a#\0\0\0"s);
}

TEST(Connection, SilentServerMovesToTheTunnelAfterNinetySteps) {
    NetTestClient n;
    n.boot_quiet();
    n.connect();
    const long long start = n.c().step_number();
    n.run_until(start + 90);
    EXPECT_TRUE(n.server().tunnel_requests().empty());
    n.step(); // step start + 90: timer 4
    ASSERT_TRUE(n.wait([&] { return n.server().tunnel_requests().size() >= 1; }));
    const auto r = n.server().tunnel_requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/tunnel");
    EXPECT_EQ(r.body, "usr=" + n.g().ident + "&msg=handshake");
    EXPECT_EQ(r.header("Connection"), "keep-alive");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(r.header("Expect").has_value());
    EXPECT_EQ(n.controller()->network_mode, 1);
    EXPECT_TRUE(n.server().client_connected()); // the socket stays open, ignored

    // Without a title screen the tunnel polls every 30 steps, with "x" when there is nothing to send.
    n.run_until(start + 120);
    EXPECT_EQ(n.server().tunnel_requests().size(), 1u);
    n.step();
    ASSERT_TRUE(n.wait([&] { return n.server().tunnel_requests().size() >= 2; }));
    EXPECT_EQ(n.server().tunnel_requests()[1].body, "usr=" + n.g().ident + "&msg=x");
}

TEST(Connection, TunnelPollsEveryFiveStepsUnderTheTitle) {
    NetTestClient n;
    n.boot_quiet();
    n.c().world.create("obj_title_controller", 0, 0);
    n.connect();
    const long long start = n.c().step_number();
    n.run_until(start + 91 + 5 * 4);
    ASSERT_TRUE(n.wait([&] { return n.server().tunnel_requests().size() >= 5; }));
    n.steps(2);
    EXPECT_EQ(n.server().tunnel_requests().size(), 5u);
}

TEST(Connection, TunnelSignInTranscript) {
    NetTestClient n;
    n.boot_quiet();
    n.server().queue_reply(HttpReply::ok("bhv_clientConnected#bhv_SetClass,delta#"));
    n.connect();
    const long long start = n.c().step_number();
    n.run_until(start + 91);
    ASSERT_TRUE(n.step_until([&] { return n.g().playerClassID == "delta"; }, 20));
    EXPECT_EQ(n.controller()->connected, 1);
    // The queued sign-in goes out in the next poll's body, with the class appended at flush time.
    n.server().queue_reply(HttpReply::ok("bhv_setUserName,Zed,0#"));
    ASSERT_TRUE(n.step_until([&] { return n.g().username == "Zed"; }, 40));
    const auto reqs = n.server().tunnel_requests();
    ASSERT_GE(reqs.size(), 2u);
    EXPECT_EQ(reqs[1].body, "usr=" + n.g().ident + "&msg=sm_setMobileId," + n.g().ident + ",1.13.6,delta#");
    n.server().queue_reply(HttpReply::ok(""));
    ASSERT_TRUE(n.wait([&] { return n.server().tunnel_requests().size() >= 2; }));
    ASSERT_TRUE(n.step_until([&] { return n.server().tunnel_requests().size() >= 3; }, 40));
    // (a keep-alive may share the poll: the connection has been up for a while)
    EXPECT_NE(n.server().tunnel_requests()[2].body.find("sm_getMyStats,0,delta#"), std::string::npos);
    // Gold goes out in scientific form, its "+" form-encoded.
    gNetworkInput(n.c(), "sm_tH" + scr_forceSciNot(15000));
    n.server().queue_reply(HttpReply::ok(""));
    ASSERT_TRUE(n.step_until([&] { return n.server().tunnel_requests().size() >= 4; }, 40));
    EXPECT_NE(n.server().tunnel_requests()[3].body.find("sm_tH1.50e%2B4,delta#"), std::string::npos);
}

TEST(Connection, TunnelEndings) {
    struct Case {
        const char* name;
        std::function<void(test::LoopbackServer&)> script;
        std::size_t requests; // tunnel requests made before the end
    };
    const Case cases[] = {
        {"restart", [](test::LoopbackServer& s) { s.queue_reply(HttpReply::ok("restart")); }, 1},
        {"six failures",
         [](test::LoopbackServer& s) {
             s.set_http_handler([](const test::HttpRecord&) { return HttpReply::hang_up(); });
         },
         6},
    };
    for (const Case& k : cases) {
        NetTestClient n;
        n.boot_quiet();
        k.script(n.server());
        n.connect();
        ASSERT_TRUE(n.step_until([&] { return gone(n); }, 400)) << k.name;
        EXPECT_EQ(n.server().tunnel_requests().size(), k.requests) << k.name;
        n.step();
        EXPECT_EQ(n.c().room_name(), "room_start") << k.name;
        EXPECT_FALSE(n.g().ident.empty());
    }
}

TEST(Connection, NonOkStatusNeitherCountsNorClears) {
    NetTestClient n;
    n.boot_quiet();
    n.server().queue_reply(HttpReply::hang_up());
    n.server().queue_reply(HttpReply::with_status(500, "bhv_SetClass,zz#"));
    n.connect();
    ASSERT_TRUE(n.step_until([&] { return n.server().tunnel_requests().size() >= 2; }, 200));
    ASSERT_TRUE(n.step_until([&] { return n.c().trace.contains("Whoops, nonzero status"); }, 40));
    EXPECT_EQ(n.controller()->http_timeout_count, 1);
    EXPECT_EQ(n.g().playerClassID, "none"); // the body of a failed status is not run
    EXPECT_EQ(n.controller()->connected, 0);
}

TEST(Connection, LateTunnelReplyOfAnEndedConnectionIsIgnored) {
    NetTestClient n;
    n.boot_quiet();
    n.connect();
    ASSERT_TRUE(n.step_until([&] { return !n.server().held().empty(); }, 200));
    const std::size_t request = n.server().held().front();
    n.c().input_queue.key_down(rt::key::f(12)); // the developer's disconnect
    n.step();
    ASSERT_TRUE(gone(n));
    n.connect(); // the next connection, as the title makes it
    // The ended connection's request was dropped; should its reply still come, nobody takes it.
    n.server().answer(request, HttpReply::ok("bhv_SignInRejected,banned#"));
    n.steps(30);
    EXPECT_TRUE(n.g().reason.empty());
    EXPECT_FALSE(gone(n));
}

TEST(Connection, DataTimeOutAndSuspensionEndTheConnectionAndKeepTheIdentity) {
    for (const bool suspend : {false, true}) {
        NetTestClient n;
        ASSERT_TRUE(n.connect_over_socket());
        const long long data_step = n.c().step_number() - 1;
        const std::string id = n.g().ident;
        if (suspend) {
            n.t().platform().clock.advance(90001);
            n.step(); // the suspension is seen
            EXPECT_FALSE(gone(n));
            n.step(); // the data time-out, armed for one step, ends it
            EXPECT_TRUE(gone(n));
        } else {
            n.run_until(data_step + 300);
            EXPECT_FALSE(gone(n));
            n.step();
            EXPECT_TRUE(gone(n));
        }
        EXPECT_TRUE(n.c().trace.contains("Timeout Network disconnecting"));
        n.step();
        EXPECT_EQ(n.c().room_name(), "room_start");
        EXPECT_EQ(n.g().ident, id);
        EXPECT_TRUE(n.wait([&] { return n.server().client_closed(); }));
    }
}

TEST(Connection, DataTimeOutWaitsWhileARewardedAdIsOnScreen) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    const long long data_step = n.c().step_number() - 1;
    obj_monetization_controller* money = monetization_controller(n.c()); // the title screen made it
    ASSERT_NE(money, nullptr);
    money->viewing_ad = 1;
    n.run_until(data_step + 301); // the time-out came and found the ad on screen
    EXPECT_FALSE(gone(n));
    money->viewing_ad = 0;
    EXPECT_TRUE(n.step_until([&] { return gone(n); }, 301));
    EXPECT_TRUE(n.c().trace.contains("Timeout Network disconnecting"));
}

TEST(Connection, TunnelSuspensionEndsTheConnectionToo) {
    NetTestClient n;
    n.boot_quiet();
    n.connect();
    ASSERT_TRUE(n.step_until([&] { return n.controller()->network_mode == 1; }, 200));
    n.t().platform().clock.advance(90001);
    n.steps(2);
    EXPECT_TRUE(gone(n));
}

TEST(Connection, UnknownCommandIsReportedAndEndsTheConnection) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    n.server().send("bhv_setUserName,Ann,1#bhv_no/such#bhv_SetClass,zz#");
    ASSERT_TRUE(n.step_until([&] { return gone(n); }, 50));
    EXPECT_EQ(n.g().username, "Ann");    // ran before the unknown name
    EXPECT_EQ(n.g().playerClassID, "a"); // the rest of the batch did not run
    ASSERT_TRUE(n.wait([&] { return !n.server().crash_reports().empty(); }));
    EXPECT_EQ(n.server().crash_reports().front(), "bhv_no%2Fsuch");
    for (const auto& r : n.server().requests()) {
        if (r.method == "GET") {
            EXPECT_EQ(r.body, "bhv_no/such");
        }
    }
    ASSERT_TRUE(n.wait([&] { return n.server().client_closed(); }));
    for (const auto& t : n.server().texts())
        EXPECT_EQ(t.find("sm_getMyStats"), std::string::npos) << t;
}

TEST(Connection, RejectionLetsTheRestOfTheBatchRunAndSendsNothing) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    n.server().send("bhv_SignInRejected,versionmismatch,1.14.0#bhv_setUserName,Bob,2#");
    ASSERT_TRUE(n.step_until([&] { return gone(n); }, 50));
    EXPECT_EQ(n.g().reason, "Version too low. Required version is 1.14.0 or later.");
    EXPECT_EQ(n.g().username, "Bob");
    n.step();
    EXPECT_EQ(n.c().room_name(), "room_start");
    ASSERT_TRUE(n.wait([&] { return n.server().client_closed(); }));
    EXPECT_TRUE(n.server().texts().empty());
}

TEST(Connection, WatchdogReportsALevelWithoutEnemies) {
    NetTestClient n;
    n.boot_quiet();
    n.server().set_greeting("bhv_SetClass,a#");
    n.connect();
    const long long start = n.c().step_number();
    // Connected before the first check, so the socket is in use, not the tunnel.
    ASSERT_TRUE(n.step_until([&] { return n.controller()->connected == 1; }, 25));
    n.c().world.create("obj_ship_a1", 0, 0); // a ship, and no enemy
    n.run_until(start + 91);                 // checks at 30, 60 and 90: the third sends
    ASSERT_TRUE(n.wait([&] {
        for (const auto& t : n.server().texts())
            if (t == "sm_LC,TIMEOUT,a#") return true;
        return false;
    }));
    // A checkpoint screen pauses the watchdog.
    n.c().world.create("obj_checkpoint_transition", 0, 0);
    const int miss = n.controller()->miss_count;
    n.steps(60);
    EXPECT_EQ(n.controller()->miss_count, miss);
    EXPECT_TRUE(n.c().trace.contains("exiting because checkpoint"));
}

TEST(Connection, TapsAreSingleRawBytesAndNothingOverTheTunnel) {
    NetTestClient n;
    n.boot_quiet();
    n.connect();
    n.step();
    gTapNetworkInput(n.c(), 0);
    gTapNetworkInput(n.c(), 2);
    n.step();
    n.settle();
    ASSERT_TRUE(n.server().wait_for_bytes(2, kWait));
    EXPECT_EQ(n.server().stream(), "\0\1"s);
    ASSERT_TRUE(n.step_until([&] { return n.controller()->network_mode == 1; }, 200));
    gTapNetworkInput(n.c(), 1);
    n.steps(3);
    EXPECT_EQ(n.server().stream(), "\0\1"s);
}

} // namespace
