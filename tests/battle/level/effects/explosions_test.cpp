// The explosions: the three cases of a master explosion drawn from a seeded generator, the bursts
// they leave (where, which animation, how many) and the sound each burst makes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/random.h"
#include "battle/level/effects/obj_master_explosion.h"
#include "battle/level/effects/obj_px_explosion.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/test_client.h"

namespace {

enum class Case { Delayed, Silent, Large, Streak };

// The case a master explosion made right after seeding with `seed` takes: the first draw picks the case,
// the second (for the delayed ones) the delay.
Case case_of_seed(std::uint64_t seed) {
    base::Random probe(seed);
    const long long r = probe.irandom(obj_master_explosion::kCases);
    if (r == obj_master_explosion::kStreakCase) return Case::Streak;
    if (r > obj_master_explosion::kLastDelayedCase) return Case::Large;
    return probe.irandom(obj_master_explosion::kMaxDelay) == 0 ? Case::Silent : Case::Delayed;
}

std::uint64_t seed_for(Case wanted) {
    for (std::uint64_t seed = 1;; ++seed)
        if (case_of_seed(seed) == wanted) return seed;
}

struct Burst {
    double x, y;
    rt::SpriteId sprite;
    long long step;
};

// A parked client that makes one master explosion at (200, 400) from a seeded generator and records
// every burst it leaves, step by step, until nothing of it is left.
struct Blast {
    explicit Blast(Case wanted) {
        t.write_consent();
        t.start();
        t.run_until(7);
        t.c().goto_room("no_internet");
        t.run_steps(1);
        t.g().play_sounds = 1;
        t.platform().audio.clear();
        t.c().random.seed(seed_for(wanted));
        rt::Context& c = t.c();
        // Made between steps: the step about to run is its first, as for one made by a kill in it.
        const long long made = c.step_number();
        master = c.world.create<obj_master_explosion>(200, 400)->id();
        record(made);
        for (int n = 0; n < 40 && c.world.exists(master); ++n) {
            t.run_steps(1);
            record(c.step_number());
            if (!c.world.exists(master)) life = static_cast<int>(c.step_number() - 1 - made);
        }
    }
    void record(long long step) {
        t.c().world.for_each(obj_px_explosion::kTypeName, [&](rt::Instance& e) {
            for (const Burst& b : bursts)
                if (b.step <= step && b.x == e.x && b.y == e.y && b.sprite == e.sprite_index) return;
            bursts.push_back({e.x, e.y, e.sprite_index, step});
        });
    }
    [[nodiscard]] int sounds() {
        int n = 0;
        for (const char* name : obj_px_explosion::kSounds)
            n += t.platform().audio.plays_of(t.c().assets.sound(name));
        return n;
    }
    test::TestClient t;
    rt::InstanceId master = 0;
    int life = 0;
    std::vector<Burst> bursts;
};

TEST(Explosions, MostMasterExplosionsMakeOneDefaultBurstNearThemAndEndSixteenStepsOn) {
    Blast b(Case::Delayed);
    ASSERT_EQ(b.bursts.size(), 1u);
    const Burst& burst = b.bursts.front();
    EXPECT_EQ(burst.sprite, b.t.c().assets.sprite(obj_px_explosion::kDefaultSprite));
    EXPECT_LE(std::fabs(burst.x - 200), 20);
    EXPECT_LE(std::fabs(burst.y - 400), 20);
    EXPECT_EQ(burst.x, std::floor(burst.x)) << "whole units off its centre";
    EXPECT_EQ(b.life, obj_master_explosion::kDelayedLifeSteps);
    EXPECT_EQ(b.sounds(), 1);
}

TEST(Explosions, ADelayOfNothingDrawnMakesNoBurstAtAll) {
    Blast b(Case::Silent);
    EXPECT_TRUE(b.bursts.empty());
    EXPECT_EQ(b.life, obj_master_explosion::kDelayedLifeSteps);
    EXPECT_EQ(b.sounds(), 0);
}

TEST(Explosions, TwoInNineMakeOneLargeBurstOnTheSpotAndEndAtOnce) {
    Blast b(Case::Large);
    ASSERT_EQ(b.bursts.size(), 1u);
    EXPECT_EQ(b.bursts.front().sprite, b.t.c().assets.sprite(obj_px_explosion::kLargeSprite));
    EXPECT_EQ(b.bursts.front().x, 200);
    EXPECT_EQ(b.bursts.front().y, 400);
    EXPECT_FALSE(b.t.c().world.exists(b.master));
    EXPECT_EQ(b.life, 0);
    EXPECT_EQ(b.sounds(), 1);
}

TEST(Explosions, AStreakFliesStraightAtTwentyAStepLeavingTenSmallBursts) {
    Blast b(Case::Streak);
    ASSERT_EQ(b.bursts.size(), 10u);
    const rt::SpriteId small = b.t.c().assets.sprite(obj_px_explosion::kSmallSprite);
    EXPECT_EQ(b.bursts.front().x, 200);
    EXPECT_EQ(b.bursts.front().y, 400);
    const double dx = b.bursts[1].x - b.bursts[0].x, dy = b.bursts[1].y - b.bursts[0].y;
    EXPECT_NEAR(std::hypot(dx, dy), 20, 1e-9);
    // Counter-clockwise with y down, in whole degrees.
    const double degrees = std::atan2(-dy, dx) * 180 / 3.14159265358979323846;
    EXPECT_NEAR(degrees, std::round(degrees), 1e-6);
    for (std::size_t k = 0; k < b.bursts.size(); ++k) {
        EXPECT_EQ(b.bursts[k].sprite, small);
        EXPECT_NEAR(b.bursts[k].x, 200 + dx * static_cast<double>(k), 1e-6);
        EXPECT_NEAR(b.bursts[k].y, 400 + dy * static_cast<double>(k), 1e-6);
    }
    EXPECT_FALSE(b.t.c().world.exists(b.master));
    EXPECT_EQ(b.sounds(), 10) << "each burst its own bang";
}

TEST(Explosions, ABurstIsGoneWhenItsAnimationEnds) {
    Blast b(Case::Large);
    rt::Context& c = b.t.c();
    const auto* info = c.assets.sprite_info(c.assets.sprite(obj_px_explosion::kLargeSprite));
    ASSERT_NE(info, nullptr);
    const int steps = static_cast<int>(std::ceil(info->frames / obj_px_explosion::kFrameSpeed));
    b.t.run_steps(steps - 2);
    EXPECT_EQ(c.world.count(obj_px_explosion::kTypeName), 1);
    b.t.run_steps(3);
    EXPECT_EQ(c.world.count(obj_px_explosion::kTypeName), 0);
}

} // namespace
