/*
 * Checks the seeded generator: the seed alone fixes the sequence, draws() counts the numbers taken
 * from it, and the ranged calls stay within their bounds.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<std::uint64_t> first_draws(base::Random& r, int n) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.next());
    return out;
}

TEST(Random, SameSeedSameSequence) {
    base::Random a(42);
    base::Random b(42);
    base::Random c(43);
    const auto seq = first_draws(a, 8);
    EXPECT_EQ(seq, first_draws(b, 8));
    EXPECT_NE(seq, first_draws(c, 8));
    // c has already drawn eight numbers, so this shows that a new seed starts the sequence over
    // whatever came before.
    c.seed(42);
    EXPECT_EQ(seq, first_draws(c, 8));
    // Seed 0 is as good as any.
    base::Random z(0);
    EXPECT_NE(z.next(), 0u);
}

TEST(Random, DrawsCountsEveryNumberDrawn) {
    base::Random r(7);
    EXPECT_EQ(r.draws(), 0u);
    (void)r.next();
    (void)r.uniform(0.9, 1.1);
    (void)r.irandom(3);
    (void)r.random(10);
    // One call of each kind makes 4 in all; a call that drew again inside itself would raise the
    // count.
    EXPECT_EQ(r.draws(), 4u);
}

TEST(Random, RangesHold) {
    base::Random r(99);
    std::set<long long> seen;
    for (int i = 0; i < 1000; ++i) {
        const long long k = r.irandom(3);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 3);
        seen.insert(k);
        const double u = r.uniform(0.8, 1.2);
        ASSERT_GE(u, 0.8);
        // The upper end is left out here, unlike irandom, where n itself can come up.
        ASSERT_LT(u, 1.2);
        const double x = r.random(5);
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 5.0);
    }
    EXPECT_EQ(seen.size(), 4u); // both ends of 0..n are reachable
    EXPECT_EQ(r.irandom(0), 0);
    EXPECT_EQ(r.irandom(-5), 0);
}

} // namespace
