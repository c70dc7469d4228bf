// The leave-game fly-off: the player's ships and drones fly off upward while the view darkens.
//
// Only the server makes it (by naming it in "open menu"). At once it marks the battle as in transition,
// so the partners' relayed actions wait, and clears the screens, name plates, HUD displays and guns.
// Every five steps the cover darkens by a twentieth, the ships and drones head straight up a little
// faster than before, and the enemies and their shadows are hidden (not removed, the server still
// counts them). After 15 steps the relayed actions play again; after 40 it removes itself, at opacity
// 0.4, and the ships keep their upward speed.
//
// It draws at depth -90 (set where the level's types are declared), in front of everything of the
// battle, as the fade-in does.
#pragma once

#include "runtime/instance.h"

class obj_leave_game : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_leave_game";
    static constexpr int kTickTimer = 0;       // darkening and the fly-off push
    static constexpr int kTransitionTimer = 1; // relayed actions play again
    static constexpr int kEndTimer = 2;
    static constexpr int kFirstTickSteps = 1;
    static constexpr int kTickSteps = 5;
    static constexpr int kTransitionSteps = 15;
    static constexpr int kEndSteps = 40;
    static constexpr int kTicks = 20;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;

    int ttl_start = kTicks;
    int ttl = kTicks; // ticks left
    double ship_accel = 1;

private:
    void tick(rt::Context& c);
};
