/*
 * Reads the steady clock for elapsed time and the system clock for wall time, both cut down to
 * whole milliseconds.
 */
#include "runtime/clock.h"

#include <chrono>

namespace rt {

std::int64_t SteadyClock::now_ms() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SteadyClock::wall_ms() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace rt
