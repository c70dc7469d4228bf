#include "support/stalled_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace test {

namespace {

constexpr int kMaxFillers = 16;
// How long a filler's connect must stay pending before the queue counts as full. A connect to a
// listener with room completes at once on loopback; one that is dropped waits a second for its retry.
constexpr int kPendingMs = 100;

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

} // namespace

StalledListener::StalledListener() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return;
    sockaddr_in a = loopback(0);
    auto* sa = reinterpret_cast<sockaddr*>(&a);
    if (::bind(listener_, sa, sizeof a) != 0 || ::listen(listener_, 0) != 0) return;
    socklen_t len = sizeof a;
    ::getsockname(listener_, sa, &len);
    port_ = ntohs(a.sin_port);

    for (int k = 0; k < kMaxFillers && !stalled_; ++k) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        fillers_.push_back(fd);
        sockaddr_in to = loopback(port_);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) continue;
        if (errno != EINPROGRESS) return;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, kPendingMs) == 0) stalled_ = true;
    }
}

StalledListener::~StalledListener() {
    for (int fd : fillers_)
        ::close(fd);
    if (listener_ >= 0) ::close(listener_);
}

} // namespace test
