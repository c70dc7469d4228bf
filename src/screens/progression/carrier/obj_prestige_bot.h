// A refit bot of the carrier bay. It waits at its post until it first sees the landing ship standing,
// then walks its path (to `path_dx` from its post) at 5 units a step; at the far end it starts carrying
// and the controller refits the ship, then it walks back and stops at its post.
//
// Frames: 0 and 1 walking, 2 and 3 carrying, changing every 5 steps. The room's creation function gives
// each bot its own path; a bot without a controller in the room only stands.
#pragma once

#include "runtime/instance.h"

class obj_prestige_bot : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_prestige_bot";
    static constexpr int kAnimateTimer = 0;
    static constexpr int kAnimateSteps = 5;
    static constexpr double kWalkSpeed = 5;

    enum class Leg { Waiting, Out, Back, Done };

    double path_dx = 0; // the path's far end, from the post
    Leg leg = Leg::Waiting;
    bool carrying = false;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;

private:
    double post_x_ = 0;
};
