// The curl HTTP client against the loopback server: what goes out on the wire, what comes back, and
// requests that fail, time out, overlap or are cancelled.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/curl_http_client.h"
#include "support/async_probe.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using rt::AsyncKind;
using test::HttpReply;

// Shorter than the 10 second time-out of tunnel_post, so with the defaults a missing reply fails
// the wait before the client's own time-out can supply one.
constexpr auto kWait = 5000ms;

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative character
    // values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Joins a real client to a server on the same machine. Replies reach the probe only while a test
// pumps, so a test decides when they are handed over and can act before that.
class NetHttp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.ok()) << server.error(); }

    // Polling hands finished requests to the probe's context, then the probe takes its step.
    void pump() {
        http->poll(probe.context());
        probe.step();
    }
    // Returns false when the time runs out, so callers check the result.
    bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWait) {
        return test::pump_until([this] { pump(); }, done, timeout);
    }
    [[nodiscard]] std::vector<rt::AsyncEvent> replies() const { return probe.events_where(AsyncKind::Http); }
    // Event values are text, hence the id is compared in its written form.
    [[nodiscard]] std::vector<rt::AsyncEvent> replies_to(int id) const {
        return probe.events_where(AsyncKind::Http, "id", std::to_string(id));
    }
    // Waits for the one reply of a request.
    rt::AsyncEvent reply_to(int id) {
        // EXPECT is used because gtest's ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(pump_until([&] { return !replies_to(id).empty(); })) << "no reply to request " << id;
        const auto r = replies_to(id);
        // An empty event lets the caller's own checks report the failure, where front() on an
        // empty list would be undefined.
        return r.empty() ? rt::AsyncEvent{} : r.front();
    }
    // A tunnel POST as the game makes it.
    [[nodiscard]] rt::HttpRequest tunnel_post(std::string body, int timeout_ms = 10000) const {
        rt::HttpRequest r;
        r.method = "POST";
        r.url = server.tunnel_url();
        r.headers = {{"Connection", "keep-alive"}, {"Content-Type", "application/x-www-form-urlencoded"}};
        r.body = std::move(body);
        r.timeout_ms = timeout_ms;
        return r;
    }

    // Members are destroyed in reverse order, so the server outlives the client. The probe is
    // declared last because it holds a plain pointer to the client.
    test::LoopbackServer server;
    std::unique_ptr<platform::CurlHttpClient> http = std::make_unique<platform::CurlHttpClient>();
    test::AsyncProbe probe{nullptr, http.get()};
};

TEST_F(NetHttp, APostCarriesExactlyItsHeadersAndItsBody) {
    // The large body is past the size at which curl would otherwise ask "Expect: 100-continue".
    const std::vector<std::string> bodies = {"usr=4f1c&msg=handshake", "",
                                             "usr=x&msg=" + std::string(2 << 20, 'k')};
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        SCOPED_TRACE("body of " + std::to_string(bodies[k].size()) + " bytes");
        server.queue_reply(HttpReply::ok("bhv_clientConnected#"));
        const int id = http->request(tunnel_post(bodies[k]));
        const rt::AsyncEvent e = reply_to(id);
        EXPECT_EQ(e.value("status"), "200");
        EXPECT_EQ(e.value("ok"), "1");
        EXPECT_EQ(e.value("result"), "bhv_clientConnected#");

        const auto requests = server.requests();
        // Records add up over the loop, so the count also shows that no request was sent twice.
        ASSERT_EQ(requests.size(), k + 1);
        const test::HttpRecord& r = requests.back();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/tunnel");
        // EXPECT_TRUE keeps two megabytes of body out of a failure message.
        EXPECT_TRUE(r.body == bodies[k]);
        std::vector<std::string> names;
        for (const auto& n : r.header_names())
            names.push_back(lower(n));
        std::sort(names.begin(), names.end());
        // The complete sorted list is compared, so a header that curl adds by itself fails the
        // test. Names are lowered first because their case carries no meaning in HTTP.
        EXPECT_EQ(names, (std::vector<std::string>{"connection", "content-length", "content-type", "host"}));
        EXPECT_EQ(r.header("Connection"), "keep-alive");
        EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(r.header("Content-Length"), std::to_string(bodies[k].size()));
    }
}

TEST_F(NetHttp, HeadersCurlWouldAddAreSentOnlyWhenAskedFor) {
    server.queue_reply(HttpReply::ok(""));
    rt::HttpRequest r = tunnel_post("msg=x");
    // Replaces the headers set by tunnel_post, Content-Type included. The last two entries contain
    // line breaks, which on the wire would start a header line of their own.
    r.headers = {{"Accept", "text/plain"},
                 {"User-Agent", "TapBrevix"},
                 {"X-Empty", ""},
                 {"Bad\r\nName", "1"},
                 {"X-Split", "a\r\nInjected: 1"}};
    const int id = http->request(r);
    EXPECT_EQ(reply_to(id).value("status"), "200");
    ASSERT_EQ(server.requests().size(), 1u);
    const test::HttpRecord rec = server.requests()[0];
    EXPECT_EQ(rec.header("Accept"), "text/plain");
    EXPECT_EQ(rec.header("User-Agent"), "TapBrevix");
    // An empty value is still sent: the header is present with "", whereas an absent one gives
    // nullopt.
    EXPECT_EQ(rec.header("X-Empty"), "");
    EXPECT_EQ(rec.header("Content-Type"), std::nullopt); // a body without a type goes without one
    EXPECT_EQ(rec.header("Injected"), std::nullopt);
    // A value with a line break costs the entire header; it is not shortened to "a".
    EXPECT_EQ(rec.header("X-Split"), std::nullopt);
    EXPECT_EQ(rec.header("Expect"), std::nullopt);
}

TEST_F(NetHttp, ACrashReportIsAGetWithTheNameAsItsBody) {
    rt::HttpRequest r;
    r.method = "GET";
    r.url = server.http_base() + "/crashes/bhv_noSuchScript";
    r.headers = {{"Connection", "keep-alive"}};
    // A GET that carries a body must stay a GET and must not gain the Content-Type that curl adds
    // to form posts.
    r.body = "bhv_noSuchScript";
    const int id = http->request(r);
    // No reply was queued: the server answers this path by itself and notes the name as a crash
    // report.
    EXPECT_EQ(reply_to(id).value("status"), "200");
    EXPECT_EQ(server.crash_reports(), std::vector<std::string>{"bhv_noSuchScript"});
    const test::HttpRecord rec = server.requests().at(0);
    EXPECT_EQ(rec.method, "GET");
    EXPECT_EQ(rec.body, "bhv_noSuchScript");
    EXPECT_EQ(rec.header("Content-Type"), std::nullopt);
    EXPECT_EQ(rec.header("Accept"), std::nullopt);
}

TEST_F(NetHttp, RepliesAndFailuresAreTold) {
    struct Case {
        const char* name;
        HttpReply reply;
        std::string status, ok, result;
    };
    // ok tells whether an answer came, not whether it was a good one: 500 and 404 carry "1" along
    // with their status. A connection closed without an answer gives "0" and an empty status.
    const std::vector<Case> cases = {
        {"status 200", HttpReply::ok("restart"), "200", "1", "restart"},
        {"empty body", HttpReply::ok(""), "200", "1", ""},
        {"server error", HttpReply::with_status(500, "HTTP request exception"), "500", "1",
         "HTTP request exception"},
        {"not found", HttpReply::with_status(404), "404", "1", ""},
        {"hang-up", HttpReply::hang_up(), "", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.queue_reply(c.reply);
        const int id = http->request(tunnel_post("msg=x"));
        const rt::AsyncEvent e = reply_to(id);
        EXPECT_EQ(e.value("status"), c.status);
        EXPECT_EQ(e.value("ok"), c.ok);
        EXPECT_EQ(e.value("result"), c.result);
        // Exactly one event per request, for failures as well.
        EXPECT_EQ(replies_to(id).size(), 1u);
    }
}

TEST_F(NetHttp, RequestsThatCannotBeMadeFailWithoutAStatus) {
    // An empty address, a scheme other than HTTP, a port where no server is expected and an
    // address without a host.
    const std::vector<std::string> urls = {"", "file:///etc/hostname", "http://127.0.0.1:1/tunnel",
                                           "http://"};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        rt::HttpRequest r = tunnel_post("msg=x");
        r.url = url;
        // Even a request that cannot start gets an id, and its failure comes as an ordinary reply
        // through polling.
        const rt::AsyncEvent e = reply_to(http->request(r));
        EXPECT_EQ(e.value("status"), "");
        EXPECT_EQ(e.value("ok"), "0");
    }
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(NetHttp, ARequestWithoutAnAnswerTimesOutWithoutAStatus) {
    const int id = http->request(tunnel_post("msg=handshake", 300));
    // Makes sure the request has reached the server, so the failure that follows is a missing
    // answer and not a missing connection.
    ASSERT_TRUE(pump_until([&] { return server.held().size() == 1; }));
    const rt::AsyncEvent e = reply_to(id);
    EXPECT_EQ(e.value("status"), "");
    EXPECT_EQ(e.value("ok"), "0");
    // An answer after the time-out finds nobody.
    server.answer(0, HttpReply::ok("bhv_late#"));
    // Extra rounds give the late answer a chance to show up; the single reply counted below is the
    // time-out itself.
    for (int k = 0; k < 10; ++k)
        pump();
    EXPECT_EQ(replies().size(), 1u);
}

TEST_F(NetHttp, RequestsInFlightAreAnsweredInTheOrderTheRepliesCome) {
    std::vector<int> ids;
    for (const char* body : {"msg=a", "msg=b", "msg=c"})
        ids.push_back(http->request(tunnel_post(body)));
    // With all three held, the order of the answers is up to the test alone.
    ASSERT_TRUE(pump_until([&] { return server.held().size() == 3; }));
    // Which request the server saw first is up to the connections; go by body.
    auto index_of = [&](const std::string& body) {
        for (const auto& r : server.requests())
            if (r.body == body) return r.index;
        // An index that matches none of the three requests, so a body that was not found fails at
        // the answer below.
        return std::size_t{99};
    };
    const std::vector<std::pair<std::string, int>> order = {
        {"msg=c", ids[2]}, {"msg=a", ids[0]}, {"msg=b", ids[1]}};
    std::vector<std::string> seen_ids;
    for (std::size_t k = 0; k < order.size(); ++k) {
        ASSERT_TRUE(server.answer(index_of(order[k].first), HttpReply::ok("for " + order[k].first)));
        // Waiting for each reply before giving the next answer fixes the order of arrival as c, a,
        // b.
        ASSERT_TRUE(pump_until([&] { return replies().size() == k + 1; }));
    }
    const auto all = replies();
    ASSERT_EQ(all.size(), 3u);
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(all[k].value("id"), std::to_string(order[k].second));
        EXPECT_EQ(all[k].value("result"), "for " + order[k].first);
    }
}

TEST_F(NetHttp, ACancelledRequestIsNeverAnswered) {
    const int late = http->request(tunnel_post("msg=late"));
    const int early = http->request(tunnel_post("msg=early"));
    ASSERT_TRUE(pump_until([&] { return server.held().size() == 2; }));
    // Cancelled while the server still holds it, so its answer comes for a request the client has
    // dropped.
    http->cancel(late);
    for (const auto& r : server.requests())
        server.answer(r.index, HttpReply::ok("bhv_" + r.body + "#"));
    // The early request's reply was on its way when it was cancelled.
    http->cancel(early);
    http->cancel(12345); // unknown: nothing
    const int next = http->request(tunnel_post("msg=next"));
    server.queue_reply(HttpReply::ok("bhv_next#"));
    EXPECT_EQ(reply_to(next).value("result"), "bhv_next#");
    for (int k = 0; k < 10; ++k)
        pump();
    // The one reply belongs to the last request. The ten rounds before this would have brought out
    // either cancelled one.
    EXPECT_EQ(replies().size(), 1u);
    // Cancelled requests no longer count as in flight.
    EXPECT_EQ(http->in_flight(), 0);
}

// The server's own scripting, as the scenario tests and the stand-alone server use it.
TEST_F(NetHttp, AScriptedReplyGoesToTheOldestHeldRequestAndAHandlerAnswersTheRest) {
    const int first = http->request(tunnel_post("msg=handshake"));
    ASSERT_TRUE(pump_until([&] { return server.held().size() == 1; }));
    // The request is already waiting, so the queued reply goes to it at once instead of to the
    // next one.
    server.queue_reply(HttpReply::ok("bhv_clientConnected#"));
    EXPECT_EQ(reply_to(first).value("result"), "bhv_clientConnected#");

    server.set_http_handler([](const test::HttpRecord& r) -> std::optional<HttpReply> {
        // Returning nullopt leaves the request held, while other bodies are echoed.
        if (r.body == "msg=hold") return std::nullopt;
        return HttpReply::ok("echo " + r.body);
    });
    const int held = http->request(tunnel_post("msg=hold"));
    const int echoed = http->request(tunnel_post("msg=ka,none#"));
    EXPECT_EQ(reply_to(echoed).value("result"), "echo msg=ka,none#");
    // The echoed request came later yet was answered, and the held one still waits without a
    // reply.
    ASSERT_TRUE(pump_until([&] { return server.held().size() == 1; }));
    EXPECT_TRUE(replies_to(held).empty());
}

TEST_F(NetHttp, TheClientMayGoWithRequestsInFlight) {
    for (int k = 0; k < 3; ++k)
        http->request(tunnel_post("msg=x"));
    // Waits until the server holds all three, so the client is destroyed with requests truly under
    // way.
    ASSERT_TRUE(pump_until([&] { return server.held().size() == 3; }));
    EXPECT_EQ(http->in_flight(), 3);
    http.reset();
    // Waits on the server instead of pumping, since pump would use the client that is gone. The
    // held list empties once the server notices the closed connections.
    EXPECT_TRUE(server.wait_until([&] { return server.held().empty(); }, kWait));
}

} // namespace
