/*
 * Runs the bot as a one-way sequence, Waiting, Out, Back, Done, advanced by on_step, while a timer
 * that rearms itself flips the picture independently of the walk. The two meet in `carrying`,
 * which picks the pair of frames. Each step first asks for an active controller, so without one
 * the bot halts wherever it is.
 */
#include "screens/progression/carrier/obj_prestige_bot.h"

#include <cmath>

#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"

namespace {

// One step of a walk from `from` towards `to`, landing on it exactly.
double walk(double from, double to, double step) {
    // With 3 units left and a step of 5 this returns `to` itself, so the callers' exact == tests
    // on doubles succeed; without it x could swing round the target.
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

} // namespace

void obj_prestige_bot::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(carrier::kBotSprite);
    image_speed = 0;
    image_index = 0;
    set_timer(kAnimateTimer, kAnimateSteps);
}

void obj_prestige_bot::on_timer(rt::Context&, int timer) {
    if (timer != kAnimateTimer) return;
    const int base = carrying ? 2 : 0;
    image_index = image_index == base ? base + 1 : base;
    set_timer(kAnimateTimer, kAnimateSteps);
}

void obj_prestige_bot::on_step(rt::Context& c) {
    auto* controller = c.world.first_as<obj_carrier_landing_controller>();
    if (!controller || !controller->active()) return;
    switch (leg) {
    case Leg::Waiting: {
        const auto* ship = c.world.first_as<obj_landing_ship>();
        if (!ship || ship->speed() != 0 || controller->is_landing != 0) return;
        // The post is taken as the bot sets out, so a position given after on_create still counts.
        post_x_ = x;
        leg = Leg::Out;
        break;
    }
    case Leg::Out: {
        const double end = post_x_ + path_dx;
        x = walk(x, end, kWalkSpeed);
        if (x == end) {
            leg = Leg::Back;
            carrying = true;
            image_index = 2;
            // The leg has already changed to Back, so the refit is asked for once per walk.
            c.world.call(controller->id(), obj_carrier_landing_controller::kRefitOp, this);
        }
        break;
    }
    case Leg::Back:
        x = walk(x, post_x_, kWalkSpeed);
        if (x == post_x_) leg = Leg::Done;
        break;
    case Leg::Done:
        break;
    }
}
