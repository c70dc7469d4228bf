// The fade-in every level room starts with: a black cover over the whole view that thins out over
// twenty steps and then removes itself.
//
// It draws at depth -90 (set where the level's types are declared): in front of the ships, the HUD
// displays (-40) and the screens (-45), behind the debug readout and the notices (-100 and nearer), so
// a dialog the room opens at once is not hidden by the fade.
#pragma once

#include "runtime/instance.h"

class obj_fade_in : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_fade_in";
    static constexpr int kTicks = 20;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    int ttl_start = kTicks;
    int ttl = kTicks; // ticks left; removed once below 0
};
