// A whole client talking to the loopback game server through the real socket and HTTP backends.
//
// The settings point the development server (a "Tap Brevix Test" build) at the loopback server's two
// ports. step() polls both backends and runs one game step; the wait helpers poll without stepping
// until the awaited data has reached the client, so tests never depend on sleeping the right time.
// The client's sockets count what it sends, so a test can also wait until the server has all of it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "core/net/obj_network_controller.h"
#include "platform/net/asio_socket_factory.h"
#include "platform/net/curl_http_client.h"
#include "support/loopback_server.h"
#include "support/test_client.h"

namespace test {

class NetTestClient {
public:
    // `settings` lines go over the ones that point at the server.
    explicit NetTestClient(const std::string& settings = {});

    [[nodiscard]] LoopbackServer& server() { return *server_; }
    [[nodiscard]] TestClient& t() { return *client_; }
    [[nodiscard]] rt::Context& c() { return client_->c(); }
    [[nodiscard]] Globals& g() { return client_->g(); }

    // Runs the start-up to the first room (step 7) without connecting.
    void boot();
    // boot(), then a room without a title screen, so that only the test makes network controllers.
    void boot_quiet();
    // Makes the network controller (as the title screen does) and waits for the server to accept.
    obj_network_controller* connect();
    [[nodiscard]] obj_network_controller* controller() { return network_controller(c()); }
    // boot_quiet(), then a connection over the socket whose server greets with "bhv_SetClass,a#"; steps
    // until the greeting has arrived. False when it never did.
    [[nodiscard]] bool connect_over_socket();

    // Polls the backends and runs one step.
    void step();
    void steps(int n);
    // Steps (polling) until the step about to run is `step`.
    void run_until(long long step);
    // Polls the backends (without stepping) until the condition holds or 3 s pass.
    bool wait(const std::function<bool()>& condition);
    // Polls the backends for a moment without stepping, so what the client wrote reaches the server.
    void settle();
    // Polls, without stepping, until at least one event waits for the next step (or 3 s pass).
    bool await_event();
    // The bytes the client has handed to its newest socket, and a wait (polling, without stepping)
    // until the server has received every one of them on its newest connection: what a step flushed
    // has then surely arrived, however the loopback schedules its threads.
    [[nodiscard]] std::size_t bytes_sent() const { return *sent_bytes_; }
    bool await_delivery();
    // Waits for an event, then steps once: the usual way to take what the server just sent.
    void take();
    // Steps until the condition holds (at most `max_steps` steps, polling a little between them).
    bool step_until(const std::function<bool()>& condition, int max_steps);

    static constexpr std::chrono::milliseconds kWait{3000};

private:
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<platform::AsioSocketFactory> sockets_;
    std::unique_ptr<platform::CurlHttpClient> http_;
    std::shared_ptr<std::size_t> sent_bytes_ = std::make_shared<std::size_t>(0);
    std::unique_ptr<rt::SocketFactory> counting_;
    std::unique_ptr<TestClient> client_;
};

} // namespace test
