#include "battle/ships/drops/loot_rules.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kAttractionOffset = 0.5;
constexpr double kBobStep = std::numbers::pi / 10;

} // namespace

double drop_acceleration(double highest_l_f) {
    // A value that is no number at all attracts nothing; the drop then rises away.
    if (!std::isfinite(highest_l_f)) return 0;
    return highest_l_f - kAttractionOffset;
}

bool step_drop(DropMotion& m, const DropStepInput& in) {
    if (in.slow)
        m.vspeed = kDropSlowSpeed;
    else
        m.vspeed += in.acceleration;
    if (m.y > in.view_height) return false;
    // Never falling (or a runaway value): gone once wholly above the view.
    const bool never_falls = !in.slow && !(in.acceleration > 0);
    if (never_falls && m.y < -in.own_height) return false;
    if (m.y > kDropParkY) {
        m.y = kDropParkY;
        m.vspeed = kDropSlowSpeed;
        m.bob = std::cos(m.phase) * kDropBob;
        m.phase += kBobStep;
    }
    return true;
}
