// The milliseconds clock.
//
// Only two things in the game read real time: the suspension test of the connection and fighter mission
// timers. Everything else counts steps. The clock is monotonic; tests inject a fake they move by hand.
#pragma once

#include <cstdint>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed point, never going backwards.
    [[nodiscard]] virtual std::int64_t now_ms() const = 0;
    // Wall-clock milliseconds, only for seeding the local random generator.
    [[nodiscard]] virtual std::int64_t wall_ms() const = 0;
};

class SteadyClock final : public Clock {
public:
    [[nodiscard]] std::int64_t now_ms() const override;
    [[nodiscard]] std::int64_t wall_ms() const override;
};

class FakeClock final : public Clock {
public:
    [[nodiscard]] std::int64_t now_ms() const override { return now_; }
    [[nodiscard]] std::int64_t wall_ms() const override { return 1700000000000 + now_; }
    void advance(std::int64_t ms) { now_ += ms; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

} // namespace rt
