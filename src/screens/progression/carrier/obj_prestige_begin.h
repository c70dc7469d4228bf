// The fly-off of a prestige run: the scenery speeds up, the ships fly off upward, the view fades to
// black and the game goes to the carrier room.
//
// The confirmed prestige makes it, and so may the server (by naming it in "open menu"). At once it marks
// the battle as in transition, so the partners' relayed actions wait, and clears every screen, HUD
// display and gun. Its timer fires 1 step later and then every 5: each firing counts down from 20 and
// runs the same fly-out tick as the checkpoint screen, the push growing by one each time (2, 3, ...).
// The 21st firing, 101 steps after it was made, clears the shots, drones, ships and guns, sets
// `enemy_level` to -1 and goes to `lvl_carrier`. Every step the local ship shows the look it had before
// the prestige (`prestige_ship_sprite`), after the ship's own picture refresh; -1 (a fly-off the
// server made) leaves the ship's own picture. The black cover darkens by a twentieth each firing, in
// front of everything (its depth is set where the type is declared).
//
// There is one at a time: one made while another runs traces and removes itself at once. While one
// exists the guns remove themselves, missiles stop wrapping round, the bottom bar hides its badges and
// the connection watchdog waits.
#pragma once

#include "runtime/instance.h"

class obj_prestige_begin : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_prestige_begin";
    static constexpr int kTickTimer = 0;
    static constexpr int kFirstTickSteps = 1;
    static constexpr int kTickSteps = 5;
    static constexpr int kTicks = 20;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;

    int countdown = kTicks;
    double acceleration = 1;

private:
    void tick(rt::Context& c);
    void arrive(rt::Context& c);
};
