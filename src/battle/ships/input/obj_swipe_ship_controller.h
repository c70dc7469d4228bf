// The play tap of a level, the shared beam frame and the level's debug keys.
//
// One controller lives in every level room. The first step of a press in the play band fires the local
// ship with a rolled critical level and sends the tap to the server (the rules are in `tap_rules.h`); a
// press fires at most once, and the next shot needs a release. Drags are the ship's own business: the
// same press may also start one. Every 3 steps the controller flips the frame offset that every beam
// picture adds. Its keys work in every build: Space switches debug auto-fire (a tap every 3 steps,
// whatever the band or the screens say, with one last shot after it is switched off), the arrows step
// the local ship one lane, Q clears the wave and opens the checkpoint screen, and X jumps to the carrier
// room.
#pragma once

#include "runtime/instance.h"

class obj_swipe_ship_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_swipe_ship_controller";
    static constexpr int kDebugShotTimer = 2; // one debug auto-fire shot
    static constexpr int kBeamFrameTimer = 5; // flips the shared beam frame

    int clicked_up = 1; // 1 when the next press may fire
    int auto_fire = 0;  // debug auto-fire switched on

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_hold(rt::Context& c, double press_x, double press_y) override;
    void on_global_release(rt::Context& c, double press_x, double press_y) override;
    void on_key(rt::Context& c, int code) override;

private:
    void debug_shot(rt::Context& c);
    void debug_lane_step(rt::Context& c, int direction);
};
