// The desktop TCP socket, on asio.
//
// The factory owns one io_context that carries every socket it makes. It never runs on a thread of its
// own: the loop calls poll() once before each step, which runs the handlers that are ready and posts
// what they found out as Networking events into the context. So a step never sees a result arrive
// half-way through, and the order of events is the order in which poll() met them.
//
// A socket looks its host up and connects without blocking, gives up after the connect time-out
// ("failed"), turns Nagle's algorithm off (a tap is one byte and must not wait for company), keeps
// sends in order and finishes partial writes, and delivers every read as one "data" event with the
// bytes exactly as they came, zero bytes included. Bytes sent while the connection is still being made
// wait for it and go out first once it stands; they are dropped if it fails. After close() (or once the
// socket object is gone) nothing more is delivered for it. A connection the peer ends, or a read or
// write error, gives one "closed" event.
#pragma once

#include <memory>

#include "runtime/net.h"

namespace rt {
class Context;
}

namespace platform {

class AsioSocketFactory final : public rt::SocketFactory {
public:
    AsioSocketFactory();
    ~AsioSocketFactory() override;
    AsioSocketFactory(const AsioSocketFactory&) = delete;
    AsioSocketFactory& operator=(const AsioSocketFactory&) = delete;

    [[nodiscard]] std::unique_ptr<rt::Socket> make_socket() override;

    // Runs the ready handlers and posts their events into the context. Never blocks.
    void poll(rt::Context& context);

    struct Core; // the io_context and the events waiting for poll(); shared with the sockets

private:
    std::shared_ptr<Core> core_;
};

} // namespace platform
