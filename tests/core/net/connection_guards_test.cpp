// What the connection does with a missing identity and with a server that sends too much or the wrong
// thing, end to end: the real socket and HTTP backends against the loopback server.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/net/identity.h"
#include "core/net/sign_in.h"
#include "core/net/wire.h"
#include "core/screens/obj_title_controller.h"
#include "core/state/globals.h"
#include "support/net_test_client.h"

namespace {

using test::HttpReply;
using test::NetTestClient;
using namespace std::string_literals;

// End condition for the step loops below: the client drops its network controller when the
// connection ends.
bool gone(NetTestClient& n) {
    return n.controller() == nullptr;
}

// Searches both ways a sign-in can leave: the raw bytes of the first socket connection and the
// bodies of the tunnel requests. Raw bytes also show a message that was sent only in part.
bool any_sign_in(NetTestClient& n) {
    if (n.server().stream(0).find("sm_setMobileId") != std::string::npos) return true;
    for (const auto& r : n.server().tunnel_requests())
        if (r.body.find("sm_setMobileId") != std::string::npos) return true;
    return false;
}

// The title's lines of text, joined: the reason is wrapped over several.
std::string drawn_text(NetTestClient& n) {
    // A space after each line lets a phrase that was wrapped between two words still be found as
    // one text.
    std::string all;
    for (const auto& t : n.t().platform().renderer.texts())
        all += t + " ";
    return all;
}

TEST(ConnectionGuards, WithoutAnIdentityItNeverSignsInAndTriesAgainAtTheNextConnection) {
    struct Case {
        const char* name;
        const char* in_the_way; // what stands in the working folder, a folder so that root cannot write it
        IdentityProblem problem;
        bool greeting; // the server answers the socket; otherwise the client moves to the tunnel
    };
    // A folder in place of the identity file makes reading fail. A folder in place of the ".tmp"
    // file leaves nothing to read, so a new identity is made, but it can't be saved. An identity
    // that can't be kept must not be used either.
    const Case cases[] = {
        {"unreadable file, socket", "user_info.dat", IdentityProblem::Unreadable, true},
        {"unreadable file, tunnel", "user_info.dat", IdentityProblem::Unreadable, false},
        {"save fails, socket", "user_info.dat.tmp", IdentityProblem::NotSaved, true},
    };
    for (const Case& k : cases) {
        NetTestClient n;
        const auto obstacle = n.t().work_dir() / k.in_the_way;
        std::filesystem::create_directories(obstacle / "inside");
        n.boot_quiet();
        // Set before connecting, so that the answer is there in time. A silent server sends the
        // client to the tunnel after ninety steps, which the 200 steps below allow for.
        if (k.greeting) n.server().set_greeting("bhv_clientConnected#");
        n.connect();
        ASSERT_TRUE(n.step_until([&] { return gone(n); }, 200)) << k.name;
        // Gives anything already sent time to arrive; otherwise the checks for absence could pass
        // too early.
        n.settle();
        EXPECT_FALSE(any_sign_in(n)) << k.name;
        EXPECT_TRUE(n.server().tunnel_requests().empty()) << k.name; // no handshake with "usr="
        EXPECT_TRUE(n.g().ident.empty()) << k.name;
        EXPECT_TRUE(n.c().trace.contains("No identity, not signing in")) << k.name;
        EXPECT_EQ(n.g().reason, identity_problem_text(k.problem)) << k.name;
        EXPECT_TRUE(std::filesystem::is_directory(obstacle / "inside")) << k.name; // left as it was
        // One step enters the title's room, and the next one draws the reason.
        n.step();
        ASSERT_EQ(n.c().room_name(), "room_start") << k.name;
        n.step();
        EXPECT_NE(drawn_text(n).find("tries again at the next connection."), std::string::npos)
            << k.name << ": " << drawn_text(n);

        // Once the obstacle is gone, the title's next connection makes, keeps and uses an identity.
        std::filesystem::remove_all(obstacle);
        n.server().set_greeting("bhv_clientConnected#");
        // The title waits kConnectSteps before it connects by itself; the extra hundred steps are
        // for the connection and the sign-in.
        ASSERT_TRUE(n.step_until([&] { return n.server().texts().size() >= 1; },
                                 obj_title_controller::kConnectSteps + 100))
            << k.name;
        const std::string id = n.g().ident;
        ASSERT_EQ(id.size(), 24u) << k.name;
        // The class is "none" because the server has not sent bhv_SetClass.
        EXPECT_EQ(n.server().texts().front(), "sm_setMobileId," + id + ",1.13.6,none#") << k.name;
        EXPECT_EQ(n.t().c().files.read_work("user_info.dat"), id) << k.name;
        EXPECT_TRUE(n.g().reason.empty()) << k.name;
    }
}

TEST(ConnectionGuards, UnfinishedTextAboveFourMebibytesEndsTheConnectionAndKeepsTheIdentity) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    const std::string id = n.g().ident;
    // No "#" anywhere, so no command ever ends and the text can only pile up: five mebibytes
    // against a limit of four.
    n.server().send(std::string(5 * 1024 * 1024, 'x'));
    ASSERT_TRUE(n.step_until([&] { return gone(n); }, 400));
    EXPECT_TRUE(n.c().trace.contains("bytes of received text that never ended"));
    EXPECT_TRUE(n.wait([&] { return n.server().client_closed(0); }));
    n.step();
    EXPECT_EQ(n.c().room_name(), "room_start");

    // The title connects again, with the same identity.
    n.server().set_greeting("bhv_clientConnected#");
    // The count is tested first, so the second connection's texts are read only once it exists.
    ASSERT_TRUE(
        n.step_until([&] { return n.server().connection_count() == 2 && !n.server().texts(1).empty(); },
                     obj_title_controller::kConnectSteps + 100));
    // The class "a" from the first connection outlives it, as the identity does.
    EXPECT_EQ(n.server().texts(1).front(), "sm_setMobileId," + id + ",1.13.6,a#");
}

TEST(ConnectionGuards, OpeningTheTitleByNameLeavesOneNetworkController) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    n.server().send("bhv_openMenu,obj_title_controller#");
    ASSERT_TRUE(n.step_until([&] { return n.c().trace.contains("openMenu: obj_title_controller"); }, 50));
    // A title connects by itself, so one left standing during a live connection could make a
    // second controller. These steps give it the chance to show.
    n.steps(5);
    EXPECT_EQ(n.c().world.count(obj_title_controller::kTypeName), 0);
    EXPECT_EQ(n.c().world.count(obj_network_controller::kTypeName), 1);
    EXPECT_EQ(n.server().connection_count(), 1);
}

TEST(ConnectionGuards, TheTitlesConnectMakesNoControllerWhileOneIsAlive) {
    NetTestClient n;
    n.boot_quiet();
    n.connect();
    rt::Instance* title = n.c().world.create(obj_title_controller::kTypeName, 0, 0);
    // Runs the title's connect event directly instead of waiting for its timer, while the first
    // connection is still without an answer.
    n.c().world.call(title->id(), 0, nullptr); // connect
    n.steps(2);
    EXPECT_EQ(n.c().world.count(obj_network_controller::kTypeName), 1);
    EXPECT_TRUE(n.c().trace.contains("a connection is already open"));
    n.settle();
    EXPECT_EQ(n.server().connection_count(), 1);
}

TEST(ConnectionGuards, AnUnknownCommandAfterARejectionIsReportedOnce) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    // Both commands come in one batch. A rejection lets the rest of the batch run, so the unknown
    // name is still reached, yet it must not replace the reason.
    n.server().send("bhv_SignInRejected,banned#bhv_no_such#");
    ASSERT_TRUE(n.step_until([&] { return gone(n); }, 50));
    ASSERT_TRUE(n.wait([&] { return !n.server().crash_reports().empty(); }));
    // Time for a second report to go out, so that the comparison with a list of one really shows
    // it was sent once.
    n.steps(5);
    n.settle();
    EXPECT_EQ(n.server().crash_reports(), std::vector<std::string>{"bhv_no_such"});
    EXPECT_NE(n.g().reason.find("banned"), std::string::npos);
}

TEST(ConnectionGuards, ALongRejectionReasonIsCutAndLaidOutOnce) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    n.server().send("bhv_SignInRejected,versionmismatch," + std::string(100000, '9') + "#");
    ASSERT_TRUE(n.step_until([&] { return gone(n); }, 50));
    n.steps(3); // into the title, which draws the reason
    ASSERT_EQ(n.c().room_name(), "room_start");
    EXPECT_EQ(n.g().reason.size(), kMaxReasonBytes);
    // The words before the number take 37 bytes, so 987 of the nines fit into 1024 and the closing
    // words are cut away. The 2000 nines here are just more than enough.
    EXPECT_EQ(n.g().reason,
              ("Version too low. Required version is " + std::string(2000, '9')).substr(0, 1024));
    EXPECT_NE(drawn_text(n).find("Version too low."), std::string::npos);
    const auto layouts = n.c().draw.layout_count();
    n.steps(100);
    // The text is drawn in each frame but must be laid out only once. The check after this one
    // makes sure it is still drawn, since a text that vanished would add no layouts either.
    EXPECT_EQ(n.c().draw.layout_count(), layouts);
    EXPECT_NE(drawn_text(n).find("Version too low."), std::string::npos);
}

TEST(ConnectionGuards, ServerTextInADebugLineStaysOneLineAndHidesTheIdentity) {
    struct Case {
        const char* name;
        bool tunnel;
        std::string after_identity; // sent in an unknown type name after the identity
        std::string traced;         // how the openMenu line shows it
    };
    // The "s" suffix keeps the zero byte inside the text; a plain literal would end there. Control
    // bytes are shown as a backslash, "x" and two hexadecimal digits, so a line feed becomes \x0A.
    const Case cases[] = {
        {"line feed on the socket", false, "\nForged: line", "<identity>\\x0AForged: line"},
        {"zero byte over the tunnel", true, "\0zero\r\x7F"s, "<identity>\\x00zero\\x0D\\x7F"},
    };
    for (const Case& k : cases) {
        NetTestClient n;
        n.boot_quiet();
        n.connect();
        const std::string id = n.g().ident;
        const std::string command = "bhv_openMenu," + id + k.after_identity + "#";
        if (k.tunnel)
            n.server().queue_reply(HttpReply::ok(command));
        else
            n.server().send(command);
        ASSERT_TRUE(n.step_until([&] { return n.c().trace.contains("openMenu: no object type"); }, 200))
            << k.name;
        EXPECT_TRUE(n.c().trace.contains("openMenu: no object type \"" + k.traced + "\"")) << k.name;
        // Looks at the whole trace, not just the openMenu line, since the identity could leak
        // through any other.
        for (const std::string& line : n.c().trace.lines()) {
            EXPECT_EQ(line.find(id), std::string::npos) << k.name << ": " << line;
            // The cast matters where char is signed: bytes from 0x80 up would be negative and
            // wrongly count as control bytes.
            for (const char ch : line)
                EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << k.name << ": " << line;
        }
    }
}

TEST(ConnectionGuards, ACrashReportBodyIsCutAtWholeLinesToSixtyFourKibibytes) {
    NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());
    std::string name = "bhv_big";
    // Without a "#" or "," all of this is one command name, 208,897 bytes long: far above the 64
    // KiB of a report, far below the limit for unfinished text.
    for (int i = 0; i < 20000; ++i)
        name += "\nline " + std::to_string(i);
    n.server().send(name + "#");
    ASSERT_TRUE(n.step_until([&] { return gone(n); }, 100));
    ASSERT_TRUE(n.wait([&] { return !n.server().crash_reports().empty(); }));
    std::string body;
    for (const auto& r : n.server().requests())
        if (r.method == "GET") body = r.body;
    const std::string note = "\n[report cut: " + std::to_string(name.size()) + " bytes in all]";
    ASSERT_LE(body.size(), kMaxCrashBodyBytes);
    EXPECT_GT(body.size(), kMaxCrashBodyBytes - 32);
    // Guards the subtraction below, which would wrap around for a body shorter than the note.
    ASSERT_GT(body.size(), note.size());
    const std::string kept = body.substr(0, body.size() - note.size());
    EXPECT_EQ(body.substr(kept.size()), note);
    EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
    EXPECT_EQ(name[kept.size()], '\n'); // the last line kept is whole
}

} // namespace
