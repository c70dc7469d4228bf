// The HTTP client, on libcurl's multi interface.
//
// Any number of requests may be in flight; the loop calls poll() once before each step, which moves
// every transfer on as far as it can without waiting and posts one Http event for each request that
// ended. The game's tunnel server is strict about what it is sent, so a request carries exactly the
// headers it names, plus the Host and Content-Length lines HTTP itself needs: curl's own "Expect",
// "Accept" and form "Content-Type" lines are suppressed, and no user agent is sent unless the request
// names one.
//
// Event values: "status" is the HTTP status of the reply, or "" when the request failed without one
// (no connection, no answer within the request's time-out, a broken or oversized reply); "ok" is "1"
// when a reply with a status arrived (whatever the status) and "0" otherwise; "result" is the body
// ("" on failure). A cancelled request never yields an event, even when its reply was already on the
// way. A request with a time-out of 0 or less gets the default of 10000 ms.
#pragma once

#include <memory>

#include "runtime/net.h"

namespace rt {
class Context;
}

namespace platform {

class CurlHttpClient final : public rt::HttpClient {
public:
    CurlHttpClient();
    // Drops every request still in flight; none of them is reported.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    int request(const rt::HttpRequest& r) override;
    void cancel(int id) override;

    // Runs the transfers without blocking and posts the results of those that ended.
    void poll(rt::Context& context);

    // Requests started and neither reported nor cancelled yet.
    [[nodiscard]] int in_flight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
