// The white flash a boss or the mini boss leaves when it dies: it brightens one step at a time to full
// white, then falls four times as fast to nothing, and is removed 200 steps after it was made.
//
// It draws at depth 1, in front of the scenery and behind the ships, enemies and everything else nearer.
#pragma once

#include "runtime/instance.h"

class obj_white_fade : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_white_fade";
    static constexpr int kEndTimer = 0;
    static constexpr int kLifeSteps = 200;
    static constexpr int kFullTicks = 150; // ticks at full white
    static constexpr int kRise = 1;
    static constexpr int kFall = -4;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;

    int alpha_ticks = 0;
    int tick_delta = kRise;
};
