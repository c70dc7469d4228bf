// A bare headless context with one instance that keeps every async event it is given.
//
// For tests of the network backends and other event sources without the game: the backends poll into
// context(), step() delivers what they posted, and events() holds it all in delivery order. pump_until()
// is the loop such tests need: poll, step, then wait briefly on the other side (the loopback server)
// until a condition holds or the time-out passes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/async.h"
#include "runtime/context.h"

namespace test {

class AsyncProbe {
public:
    // Null backends keep the headless platform's own (which never answer).
    explicit AsyncProbe(rt::SocketFactory* sockets = nullptr, rt::HttpClient* http = nullptr);
    ~AsyncProbe();
    AsyncProbe(const AsyncProbe&) = delete;
    AsyncProbe& operator=(const AsyncProbe&) = delete;

    [[nodiscard]] rt::Context& context() { return *context_; }
    void step() { context_->step(); }
    [[nodiscard]] const std::vector<rt::AsyncEvent>& events() const;
    // The events of one kind whose `key` has `value` (every event of the kind when `key` is empty).
    [[nodiscard]] std::vector<rt::AsyncEvent> events_where(rt::AsyncKind kind, const std::string& key = {},
                                                           const std::string& value = {}) const;
    void clear_events();

private:
    platform::HeadlessPlatform headless_;
    std::unique_ptr<rt::Context> context_;
    rt::InstanceId probe_ = 0;
};

// Runs `pump` (poll the backends, step the context) and then `settle` (a short wait on the far side,
// a millisecond's pause by default) until `done` holds or `timeout` has passed. Returns whether `done` held.
bool pump_until(const std::function<void()>& pump, const std::function<bool()>& done,
                std::chrono::milliseconds timeout, const std::function<void()>& settle = {});

} // namespace test
