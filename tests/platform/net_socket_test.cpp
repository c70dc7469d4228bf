// The asio socket against the loopback server: connecting, the byte stream both ways, and the ways a
// connection fails or ends.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/net/wire.h"
#include "platform/net/asio_socket_factory.h"
#include "support/async_probe.h"
#include "support/loopback_server.h"
#include "support/stalled_listener.h"

namespace {

using namespace std::chrono_literals;
using rt::AsyncKind;
using test::ClientMessage;

// Client sockets are judged here by the events they leave in a probe and by what the server
// recorded. A test makes a socket, calls connect and then pumps: one pump polls the factory with
// the probe's context and steps the probe, and the wait helper repeats this until a condition
// holds or time runs out. Events are picked out by socket id, so several sockets can share one
// probe. The factory must exist before the probe, which is built on a pointer to it.
constexpr auto kWait = 5000ms;

// A port on 127.0.0.1 that nothing listens on: bound once, then released.
int closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing leaves sin_port at 0, which makes bind pick any free port; getsockname then
    // overwrites the structure with the port chosen.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* sa = reinterpret_cast<sockaddr*>(&a);
    socklen_t len = sizeof a;
    ::bind(fd, sa, sizeof a);
    ::getsockname(fd, sa, &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// The game's wire form of one text message: its bytes, a zero byte, padding to 8 bytes.
std::string wire(const std::string& text) {
    return socket_frame(text);
}

class NetSocket : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.ok()) << server.error(); }

    void pump() {
        sockets->poll(probe.context());
        probe.step();
    }
    bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWait) {
        return test::pump_until([this] { pump(); }, done, timeout);
    }
    // An empty type selects every event of this socket, in the order the probe returns them.
    [[nodiscard]] std::vector<rt::AsyncEvent> events_of(const rt::Socket& s,
                                                        const std::string& type = {}) const {
        std::vector<rt::AsyncEvent> out;
        for (const auto& e : probe.events_where(AsyncKind::Networking, "socket", std::to_string(s.id())))
            if (type.empty() || e.value("type") == type) out.push_back(e);
        return out;
    }
    // TCP keeps no message boundaries, so one server send may arrive as several data events; tests
    // compare the joined bytes, not single events.
    [[nodiscard]] std::string received(const rt::Socket& s) const {
        std::string all;
        for (const auto& e : events_of(s, "data"))
            all += e.value("data");
        return all;
    }
    // The wait ends at the first event of whatever type, so a failure returns false at once
    // instead of using up kWait. Events left from an earlier connection of the same socket would
    // end it too early, so clear them before connecting again.
    bool connect(rt::Socket& s, const std::string& host = test::LoopbackServer::host()) {
        // The 3000 ms limit is shorter than kWait, so an attempt that times out still reports
        // before the pumping gives up.
        s.connect(host, server.port(), 3000);
        return pump_until([&] { return !events_of(s).empty(); }) && !events_of(s, "connected").empty();
    }

    test::LoopbackServer server;
    std::unique_ptr<platform::AsioSocketFactory> sockets = std::make_unique<platform::AsioSocketFactory>();
    test::AsyncProbe probe{sockets.get()};
};

TEST_F(NetSocket, ConnectsByAddressAndByNameAndTalksBothWays) {
    server.set_greeting("bhv_clientConnected#");
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        probe.clear_events();
        auto s = sockets->make_socket();
        ASSERT_TRUE(connect(*s, host));
        ASSERT_TRUE(pump_until([&] { return received(*s) == "bhv_clientConnected#"; }));
        s->send(wire("ka,none"));
        // Nothing pumps during this wait, so a small message must leave without the help of a
        // further poll.
        ASSERT_TRUE(server.wait_for_texts(1, kWait));
        EXPECT_EQ(server.texts(), std::vector<std::string>{"ka,none"});
        EXPECT_EQ(server.stream(), wire("ka,none"));
        const auto events = events_of(*s);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().value("type"), "connected");
    }
    EXPECT_EQ(server.connection_count(), 2);
}

TEST_F(NetSocket, SocketsHaveDistinctIds) {
    auto a = sockets->make_socket();
    auto b = sockets->make_socket();
    EXPECT_NE(a->id(), b->id());
    EXPECT_GE(a->id(), 1);
}

TEST_F(NetSocket, ReceivedBytesKeepTheirZeroBytes) {
    auto s = sockets->make_socket();
    ASSERT_TRUE(connect(*s));
    // The client can see its connection completed before the server has accepted it, so the server
    // must have the connection in hand before it sends.
    ASSERT_TRUE(server.wait_for_connections(1, kWait));
    // The explicit length keeps the three zero bytes: 9 + 1 + 5 + 2 + 3 = 20. Built from the bare
    // literal, the string would end after the first 9 characters.
    const std::string sent("bhv_sps,a\0junk#\0\0Ka#", 20);
    server.send(sent);
    // Waiting for at least the full size lets surplus bytes end the wait and show up in the exact
    // comparison below.
    ASSERT_TRUE(pump_until([&] { return received(*s).size() >= sent.size(); }));
    EXPECT_EQ(received(*s), sent);
    for (const auto& e : events_of(*s, "data"))
        EXPECT_FALSE(e.value("data").empty());
}

TEST_F(NetSocket, ALargeSendArrivesWholeAndInOrderWithWhatFollows) {
    auto s = sockets->make_socket();
    ASSERT_TRUE(connect(*s));
    std::string big(1 << 20, '\0');
    // The letters repeat every 26 bytes, which does not divide a power of two, so a lost or
    // repeated block of 4096 bytes shifts the pattern by 14 letters and shows.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('A' + i % 26);
    s->send(big + '\0');
    s->send(std::string(1, '\1'));
    s->send(wire("ka,alpha"));
    const std::string expected = big + '\0' + '\1' + wire("ka,alpha");
    // The socket's buffer takes only part of the first write; polling finishes it.
    ASSERT_TRUE(pump_until([&] { return server.stream().size() >= expected.size(); }));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of over a megabyte
    // each.
    EXPECT_TRUE(server.stream() == expected);
    EXPECT_EQ(server.messages().back(), ClientMessage::make_text("ka,alpha"));
}

TEST_F(NetSocket, SendsMadeWhileConnectingGoOutFirstOnceConnected) {
    auto s = sockets->make_socket();
    s->connect(test::LoopbackServer::host(), server.port(), 3000);
    s->send(wire("sm_getMyStats,none"));
    // A lone zero byte outside a text is a message of its own, which the server reads as tap 0.
    // Placed between two texts, it shows that the order is kept across kinds.
    s->send(std::string(1, '\0'));
    ASSERT_TRUE(pump_until([&] { return !events_of(*s, "connected").empty(); }));
    s->send(wire("ka,none"));
    ASSERT_TRUE(pump_until([&] { return server.texts().size() >= 2; }));
    const std::vector<ClientMessage> expected = {ClientMessage::make_text("sm_getMyStats,none"),
                                                 ClientMessage::make_tap(0),
                                                 ClientMessage::make_text("ka,none")};
    EXPECT_EQ(server.messages(), expected);
}

TEST_F(NetSocket, AConnectionThatCannotBeMadeFails) {
    struct Case {
        const char* name;
        std::string host;
        int port;
    };
    // Port 70000 exceeds the 16-bit limit of 65535 and would become 4464 if cut to 16 bits. The
    // case without a host uses the server's live port, so the final count of 0 connections shows
    // that an empty host does not reach loopback.
    const std::vector<Case> cases = {
        {"refused", "127.0.0.1", closed_port()},
        {"port out of range", "127.0.0.1", 70000},
        {"port zero", "127.0.0.1", 0},
        {"no host", "", server.port()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = sockets->make_socket();
        s->connect(c.host, c.port, 3000);
        // Bytes queued for a connection that never comes about must vanish without an event of
        // their own; the single failed event below depends on it.
        s->send(wire("lost,none"));
        ASSERT_TRUE(pump_until([&] { return !events_of(*s).empty(); }));
        const auto events = events_of(*s);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].value("type"), "failed");
    }
    EXPECT_EQ(server.connection_count(), 0);
}

TEST_F(NetSocket, AConnectThatHangsFailsAtItsTimeOut) {
    test::StalledListener stalled;
    if (!stalled.ok()) GTEST_SKIP() << "the system accepted every connection attempt";
    auto s = sockets->make_socket();
    const auto start = std::chrono::steady_clock::now();
    s->connect(test::LoopbackServer::host(), stalled.port(), 300);
    ASSERT_TRUE(pump_until([&] { return !events_of(*s).empty(); }));
    // The timer never fires early, so an earlier outcome would be the connect's own answer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    const auto events = events_of(*s);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value("type"), "failed");
}

TEST_F(NetSocket, ThePeerHangingUpGivesOneClosedEvent) {
    auto s = sockets->make_socket();
    ASSERT_TRUE(connect(*s));
    ASSERT_TRUE(server.wait_for_connections(1, kWait));
    server.send("bhv_last#");
    server.close_client();
    // The server closes right after sending, so the last bytes and the hang-up can be waiting
    // together; the data must still be reported before the closed event.
    ASSERT_TRUE(pump_until([&] { return !events_of(*s, "closed").empty(); }));
    EXPECT_EQ(received(*s), "bhv_last#");
    EXPECT_EQ(events_of(*s).back().value("type"), "closed");
    s->send(wire("ka,none")); // after the end: dropped, not a crash
    for (int k = 0; k < 5; ++k)
        pump();
    EXPECT_EQ(events_of(*s, "closed").size(), 1u);
}

TEST_F(NetSocket, NothingArrivesAfterTheGameClosesTheSocket) {
    auto s = sockets->make_socket();
    ASSERT_TRUE(connect(*s));
    ASSERT_TRUE(server.wait_for_connections(1, kWait));
    s->close();
    server.send("bhv_late#");
    // Pumping goes on until the server sees the close, which gives the late bytes time to turn up.
    // A close made by the game itself yields no closed event either.
    ASSERT_TRUE(test::pump_until([&] { pump(); }, [&] { return server.client_closed(); }, kWait));
    for (int k = 0; k < 5; ++k)
        pump();
    ASSERT_EQ(events_of(*s).size(), 1u);
    EXPECT_EQ(events_of(*s)[0].value("type"), "connected");
}

TEST_F(NetSocket, ConnectingAgainDropsTheFirstAttempt) {
    auto s = sockets->make_socket();
    ASSERT_TRUE(connect(*s));
    ASSERT_TRUE(server.wait_for_connections(1, kWait));
    probe.clear_events();
    ASSERT_TRUE(connect(*s));
    ASSERT_TRUE(server.wait_for_connections(2, kWait));
    s->send(wire("ka,none"));
    // Connections count from 0, so this reads the second one, while the wait below expects
    // connection 0 to end.
    ASSERT_TRUE(pump_until([&] { return server.texts(1).size() == 1; }));
    EXPECT_TRUE(server.wait_for_client_close(kWait, 0));
    EXPECT_EQ(events_of(*s, "closed").size(), 0u);
}

TEST_F(NetSocket, SocketsMayOutliveTheirFactory) {
    auto s = sockets->make_socket();
    s->connect(test::LoopbackServer::host(), server.port(), 3000);
    s->send(wire("ka,none"));
    pump();
    // The connect and its queued message may still be pending here. From this point pump must not
    // be called, since it goes through the factory pointer that is now null.
    sockets.reset();
    s->send(wire("ka,none"));
    s->close();
    s.reset();
    SUCCEED();
}

} // namespace
