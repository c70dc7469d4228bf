/*
 * Holds the ship's look and its motion, while the controller decides when it climbs or stops. Each
 * change of the climb goes through climb(), which keeps the direction upward, so speed() is what
 * the controller and the beams can read as the vertical speed.
 */
#include "screens/progression/carrier/obj_landing_ship.h"

#include "battle/ships/ship_looks.h"
#include "runtime/context.h"
#include "runtime/input.h"

namespace {
constexpr double kUp = 90;
} // namespace

void obj_landing_ship::on_create(rt::Context& c) {
    // A basic look to start with; the room and the refit replace it.
    take_look(c, rt::kNone);
    image_speed = 0;
    image_index = 0;
}

void obj_landing_ship::take_look(rt::Context& c, rt::SpriteId look) {
    sprite_index = look != rt::kNone ? look : tier_ship_look(c, 1);
}

void obj_landing_ship::climb(double units) {
    set_motion(kUp, units);
}

void obj_landing_ship::on_step(rt::Context&) {
    // Swaps frames 0 and 1 by hand, which is why creation sets image_speed to 0.
    image_index = image_index == 0 ? 1 : 0;
    x += sideways;
}

void obj_landing_ship::on_key(rt::Context&, int code) {
    switch (code) {
    case rt::key::up:
        climb(speed() + kKeySpeedStep);
        break;
    case rt::key::down:
        climb(speed() - kKeySpeedStep);
        break;
    case rt::key::left:
        sideways -= 1;
        break;
    case rt::key::right:
        sideways += 1;
        break;
    default:
        break;
    }
}
