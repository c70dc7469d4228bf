// The explosion a kill, a lost ship or a burning boss leaves at a point.
//
// At set-up it draws one of nine cases: six in nine make one default burst somewhere within 20 units of
// it after a short random delay (none at all when the delay drawn is 0) and end 16 steps later; two in
// nine make one large burst on the spot and end at once; one in nine is a streak that flies off at
// speed 20 in a random whole-degree direction and leaves a small burst every step, ten in all. It is a
// look only: nothing in the game state depends on it.
#pragma once

#include <string_view>

#include "core/state/enemy_fields.h"
#include "runtime/instance.h"

class obj_master_explosion : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_master_explosion";
    static constexpr int kBurstTimer = 0;
    static constexpr int kEndTimer = 1;
    // The draw: 0 to 5 one delayed burst, 6 and 7 a large one, 8 a streak.
    static constexpr long long kCases = 8;
    static constexpr long long kLastDelayedCase = 5;
    static constexpr long long kStreakCase = 8;
    static constexpr long long kMaxDelay = 15;
    static constexpr int kDelayedLifeSteps = 16;
    static constexpr double kScatter = 20;
    static constexpr double kStreakSpeed = 20;
    static constexpr int kStreakBursts = 10;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;

    int streak = 0;
    int bursts = kStreakBursts;
};

static_assert(std::string_view(obj_master_explosion::kTypeName) == kKillExplosionType);
