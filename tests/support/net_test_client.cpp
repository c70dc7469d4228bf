/*
 * Runs a test client against a loopback server through the real socket and HTTP backends, with a
 * counting layer around the sockets. Incoming traffic reaches the client only when a backend is
 * polled, so the stepping and waiting methods here poll both. step() polls and then advances the
 * client once, while wait(), settle() and await_event() poll without advancing it. The byte count
 * shared by the socket wrappers lets await_delivery() compare what the client sent with what the
 * server has received.
 */
#include "support/net_test_client.h"

#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

namespace test {

namespace {

// A socket that counts the bytes it is given into a counter its factory shares with the test.
class CountingSocket final : public rt::Socket {
public:
    CountingSocket(std::unique_ptr<rt::Socket> inner, std::shared_ptr<std::size_t> sent)
        : inner_(std::move(inner)), sent_(std::move(sent)) {}
    [[nodiscard]] int id() const override { return inner_->id(); }
    void connect(const std::string& host, int port, int timeout_ms) override {
        inner_->connect(host, port, timeout_ms);
    }
    void send(std::string_view bytes) override {
        *sent_ += bytes.size();
        inner_->send(bytes);
    }
    void close() override { inner_->close(); }

private:
    std::unique_ptr<rt::Socket> inner_;
    std::shared_ptr<std::size_t> sent_;
};

// Each new socket starts the count again: the server's newest connection is the newest socket's.
class CountingSockets final : public rt::SocketFactory {
public:
    CountingSockets(rt::SocketFactory& inner, std::shared_ptr<std::size_t> sent)
        : inner_(inner), sent_(std::move(sent)) {}
    [[nodiscard]] std::unique_ptr<rt::Socket> make_socket() override {
        *sent_ = 0;
        return std::make_unique<CountingSocket>(inner_.make_socket(), sent_);
    }

private:
    rt::SocketFactory& inner_;
    std::shared_ptr<std::size_t> sent_;
};

} // namespace

NetTestClient::NetTestClient(const std::string& settings)
    : server_(std::make_unique<LoopbackServer>()), sockets_(std::make_unique<platform::AsioSocketFactory>()),
      http_(std::make_unique<platform::CurlHttpClient>()),
      counting_(std::make_unique<CountingSockets>(*sockets_, sent_bytes_)) {
    if (!server_->ok()) throw std::runtime_error("loopback server: " + server_->error());
    const std::string lines = "display_name=Tap Brevix Test\n"
                              "development_host=127.0.0.1\n"
                              "socket_port=" +
                              std::to_string(server_->port()) + "\n" +
                              "tunnel_port=" + std::to_string(server_->http_port()) + "\n" +
                              "crash_host=127.0.0.1\n"
                              "crash_port=" +
                              std::to_string(server_->http_port()) + "\n" + settings;
    // The platform gets plain pointers while this object keeps ownership, so both backends must
    // stay alive as long as the client uses them.
    client_ = std::make_unique<TestClient>(lines, 768, 1024, [this](rt::Platform& p) {
        p.sockets = counting_.get();
        p.http = http_.get();
    });
}

void NetTestClient::boot() {
    t().write_consent();
    t().start();
    t().run_until(7);
}

void NetTestClient::boot_quiet() {
    boot();
    c().goto_room("no_internet");
    step();
}

// A time-out of the wait is not reported: the controller is returned either way, so a test that
// depends on the connection must check it.
obj_network_controller* NetTestClient::connect() {
    // Counted first: the server may accept the new connection before create() returns.
    const int before = server_->connection_count();
    c().world.create<obj_network_controller>(0, 0);
    server_->wait_for_connections(before + 1, kWait);
    return controller();
}

bool NetTestClient::connect_over_socket() {
    boot_quiet();
    // Set before connect(), because the server sends the greeting at the moment it accepts a
    // client.
    server_->set_greeting("bhv_SetClass,a#");
    connect();
    return step_until([this] { return controller() && controller()->connected == 1; }, 25);
}

void NetTestClient::step() {
    sockets_->poll(c());
    http_->poll(c());
    c().step();
}

void NetTestClient::steps(int n) {
    for (int i = 0; i < n; ++i)
        step();
}

void NetTestClient::run_until(long long step_number) {
    while (c().step_number() < step_number)
        step();
}

// The condition is tested once more after the deadline, so a change during the last sleep still
// counts.
bool NetTestClient::wait(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < until) {
        sockets_->poll(c());
        http_->poll(c());
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

// Polls for at least 20 ms whatever arrives, leaving new events queued for a later step.
void NetTestClient::settle() {
    for (int i = 0; i < 20; ++i) {
        sockets_->poll(c());
        http_->poll(c());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool NetTestClient::await_event() {
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < until) {
        sockets_->poll(c());
        http_->poll(c());
        if (c().pending_events() > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// After sends of 5 and 7 bytes on one socket, this waits until the newest connection's stream
// holds 12.
bool NetTestClient::await_delivery() {
    return wait([this] { return server_->stream().size() >= *sent_bytes_; });
}

// Steps even when no event came within the time-out.
void NetTestClient::take() {
    await_event();
    step();
}

bool NetTestClient::step_until(const std::function<bool()>& condition, int max_steps) {
    for (int i = 0; i < max_steps; ++i) {
        if (condition()) return true;
        // Gives the network up to five polls, about 1 ms or more, before each step; an event
        // already pending skips the delay.
        for (int k = 0; k < 5 && c().pending_events() == 0; ++k) {
            sockets_->poll(c());
            http_->poll(c());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        step();
    }
    return condition();
}

} // namespace test
