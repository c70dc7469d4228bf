#include "platform/net/asio_socket_factory.h"

#include <asio.hpp>

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/async.h"
#include "runtime/context.h"

namespace platform {

struct AsioSocketFactory::Core {
    // Declared before the io_context so it outlives the handlers the io_context destroys.
    std::vector<rt::AsyncEvent> events;
    asio::io_context io;
    int next_id = 1;

    void emit(int socket, const char* type, std::string data = {}) {
        std::map<std::string, std::string> m;
        m["socket"] = std::to_string(socket);
        m["type"] = type;
        if (!data.empty()) m["data"] = std::move(data);
        events.push_back(rt::AsyncEvent{rt::AsyncKind::Networking, std::move(m)});
    }
};

namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 64 * 1024;
// Emptied send buffers kept for the next sends; a burst of more sends than this allocates again.
constexpr std::size_t kSpareBuffers = 8;

// Everything one connection needs, kept alive by the socket object and by every handler in flight.
// Handlers only run inside poll(), while the core exists; a handler destroyed unrun (the io_context
// going away) touches nothing.
struct Connection : std::enable_shared_from_this<Connection> {
    enum class Phase { Idle, Connecting, Connected, Ended };

    Connection(AsioSocketFactory::Core& c, int socket_id)
        : core(&c), id(socket_id), socket(c.io), resolver(c.io), timer(c.io), buffer(kReadSize) {}

    AsioSocketFactory::Core* core;
    int id;
    tcp::socket socket;
    tcp::resolver resolver;
    asio::steady_timer timer;
    std::vector<char> buffer;
    // The sends waiting for the write in flight, each written on its own; `head` is the next one.
    // Buffers come back from finished writes to `spare`, so a steady stream of sends allocates nothing.
    std::vector<std::shared_ptr<std::string>> outbox;
    std::size_t head = 0;
    std::vector<std::shared_ptr<std::string>> spare;
    bool writing = false;
    Phase phase = Phase::Idle;
    // Bumped whenever the connection is torn down, so handlers of an earlier attempt know they are
    // stale and stay silent.
    unsigned generation = 0;

    [[nodiscard]] bool current(unsigned g) const { return g == generation && phase != Phase::Ended; }

    void tear_down() {
        ++generation;
        asio::error_code ignored;
        resolver.cancel();
        timer.cancel();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        drop_outbox();
        writing = false;
    }

    void drop_outbox() {
        for (std::size_t k = head; k < outbox.size(); ++k)
            recycle(std::move(outbox[k]));
        outbox.clear();
        head = 0;
    }

    void recycle(std::shared_ptr<std::string> bytes) {
        if (spare.size() >= kSpareBuffers) return;
        bytes->clear();
        spare.push_back(std::move(bytes));
    }

    void end(const char* type) {
        tear_down();
        phase = Phase::Ended;
        core->emit(id, type);
    }

    void connect(const std::string& host, int port, int timeout_ms) {
        if (phase != Phase::Idle) tear_down();
        phase = Phase::Connecting;
        const unsigned g = ++generation;
        auto self = shared_from_this();

        if (port < 1 || port > 65535 || host.empty()) {
            // Reported through the io_context like any other outcome, so it arrives with the next poll.
            asio::post(core->io, [self, g] {
                if (self->current(g)) self->end("failed");
            });
            return;
        }
        if (timeout_ms > 0) {
            timer.expires_after(std::chrono::milliseconds(timeout_ms));
            timer.async_wait([self, g](const asio::error_code& ec) {
                if (!ec && self->current(g) && self->phase == Phase::Connecting) self->end("failed");
            });
        }

        // A numeric address needs no lookup (and so none of the resolver's helper thread).
        asio::error_code ec;
        const asio::ip::address address = asio::ip::make_address(host, ec);
        if (!ec) {
            socket.async_connect(tcp::endpoint(address, static_cast<unsigned short>(port)),
                                 [self, g](const asio::error_code& e) { self->connected(g, e); });
            return;
        }
        resolver.async_resolve(
            host, std::to_string(port), tcp::resolver::numeric_service,
            [self, g](const asio::error_code& e, const tcp::resolver::results_type& results) {
                if (!self->current(g)) return;
                if (e || results.empty()) {
                    self->end("failed");
                    return;
                }
                asio::async_connect(
                    self->socket, results,
                    [self, g](const asio::error_code& e2, const tcp::endpoint&) { self->connected(g, e2); });
            });
    }

    void connected(unsigned g, const asio::error_code& ec) {
        if (!current(g)) return;
        if (ec) {
            end("failed");
            return;
        }
        timer.cancel();
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        phase = Phase::Connected;
        core->emit(id, "connected");
        read(g);
        write_next(g);
    }

    void read(unsigned g) {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(buffer), [self, g](const asio::error_code& ec, std::size_t n) {
            if (!self->current(g)) return;
            if (n > 0) self->core->emit(self->id, "data", std::string(self->buffer.data(), n));
            if (ec) {
                self->end("closed");
                return;
            }
            self->read(g);
        });
    }

    void send(std::string_view bytes) {
        if (bytes.empty()) return;
        if (phase != Phase::Connecting && phase != Phase::Connected) return;
        std::shared_ptr<std::string> copy;
        if (spare.empty()) {
            copy = std::make_shared<std::string>();
        } else {
            copy = std::move(spare.back());
            spare.pop_back();
        }
        copy->assign(bytes);
        outbox.push_back(std::move(copy));
        if (phase == Phase::Connected) write_next(generation);
    }

    void write_next(unsigned g) {
        if (writing || head == outbox.size()) return;
        writing = true;
        // The handler shares the bytes in flight, so a tear-down that clears the queue cannot pull them
        // out from under the write.
        std::shared_ptr<std::string> data = std::move(outbox[head]);
        if (++head == outbox.size()) {
            outbox.clear();
            head = 0;
        }
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(*data),
                          [self, g, data](const asio::error_code& ec, std::size_t) {
                              if (!self->current(g)) return;
                              self->writing = false;
                              if (ec) {
                                  self->end("closed");
                                  return;
                              }
                              self->recycle(data);
                              self->write_next(g);
                          });
    }

    void close() {
        tear_down();
        phase = Phase::Ended;
    }
};

class AsioSocket final : public rt::Socket {
public:
    AsioSocket(std::shared_ptr<AsioSocketFactory::Core> core, int socket_id)
        : core_(std::move(core)), connection_(std::make_shared<Connection>(*core_, socket_id)) {}
    ~AsioSocket() override { connection_->close(); }
    AsioSocket(const AsioSocket&) = delete;
    AsioSocket& operator=(const AsioSocket&) = delete;

    [[nodiscard]] int id() const override { return connection_->id; }
    void connect(const std::string& host, int port, int timeout_ms) override {
        connection_->connect(host, port, timeout_ms);
    }
    void send(std::string_view bytes) override { connection_->send(bytes); }
    void close() override { connection_->close(); }

private:
    // The core goes last: the connection's asio objects need its io_context.
    std::shared_ptr<AsioSocketFactory::Core> core_;
    std::shared_ptr<Connection> connection_;
};

} // namespace

AsioSocketFactory::AsioSocketFactory() : core_(std::make_shared<Core>()) {}

AsioSocketFactory::~AsioSocketFactory() = default;

std::unique_ptr<rt::Socket> AsioSocketFactory::make_socket() {
    return std::make_unique<AsioSocket>(core_, core_->next_id++);
}

void AsioSocketFactory::poll(rt::Context& context) {
    try {
        // poll() leaves the io_context stopped whenever it runs out of work; it must be restarted
        // before it can run anything again.
        if (core_->io.stopped()) core_->io.restart();
        core_->io.poll();
    } catch (const std::exception& e) {
        context.log(std::string("socket poll error: ") + e.what());
    }
    for (auto& event : core_->events)
        context.post(std::move(event));
    core_->events.clear();
}

} // namespace platform
