// The local random generator.
//
// Every random draw that need not agree between the clients of one game (pitch jitter, sparks, local
// rolls) comes from one of these, owned by the game context. It is seeded from the clock at start-up and
// by tests with a fixed value. Anything all clients must build alike uses the server's seed instead.
#pragma once

#include <cstdint>

namespace base {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { this->seed(seed); }

    void seed(std::uint64_t s) {
        // splitmix64 spreads any seed (0 included) over the whole state.
        for (auto& word : state_) {
            s += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = s;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    // xoshiro256**.
    [[nodiscard]] std::uint64_t next() {
        ++draws_;
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // Uniform in [0, 1).
    [[nodiscard]] double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Uniform in [0, n).
    [[nodiscard]] double random(double n) { return unit() * n; }
    // Uniform in [lo, hi).
    [[nodiscard]] double uniform(double lo, double hi) { return lo + unit() * (hi - lo); }
    // A whole number from 0 to n inclusive; 0 for n <= 0.
    [[nodiscard]] long long irandom(long long n) {
        if (n <= 0) {
            ++draws_;
            return 0;
        }
        return static_cast<long long>(next() % (static_cast<std::uint64_t>(n) + 1));
    }

    // How many numbers have been drawn since construction.
    [[nodiscard]] std::uint64_t draws() const { return draws_; }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4]{};
    std::uint64_t draws_ = 0;
};

} // namespace base
