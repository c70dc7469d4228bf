// A port on 127.0.0.1 where a connection attempt neither succeeds nor fails: for connect time-outs.
//
// Off the loopback interface a time-out is easy to get (an address that drops SYNs); on it every port
// answers at once, with a connection or a refusal. So this listener never accepts, and its accept queue
// (made as short as the system allows) is filled by connections of its own; the kernel then drops the
// SYN of the next client, whose connect stays pending until that client gives up.
#pragma once

#include <vector>

namespace test {

class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    // False when the queue could not be seen to fill; a test should then skip, not fail.
    [[nodiscard]] bool ok() const { return stalled_; }
    [[nodiscard]] int port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    bool stalled_ = false;
    std::vector<int> fillers_;
};

} // namespace test
