/*
 * Speeds up scenery, ground, ships and drones by one tick per call. Nothing is stored here, so the
 * gain builds up in the instances themselves: ten calls with an accel of 0.5 add 5 to a ship's
 * speed.
 */
#include "battle/level/effects/fly_off.h"

#include "battle/level/flow/level_rooms.h"
#include "battle/level/scenery/obj_doodads.h"
#include "battle/ships/obj_ship_base.h"

namespace {

constexpr const char* kDroneType = "obj_drone";
constexpr double kUp = 90;
constexpr double kSceneryRaise = 2;

} // namespace

void push_ships_up(rt::Context& c, double accel) {
    for (const char* family : {obj_ship_base::kTypeName, kDroneType})
        c.world.for_each(family, [accel](rt::Instance& i) {
            i.set_direction(kUp);
            i.set_speed(i.speed() + accel);
        });
}

void fly_out_tick(rt::Context& c, double accel) {
    const double scenery = raise_doodad_speed(c, kSceneryRaise);
    if (rt::Layer* ground = c.layer(kLevelGroundLayer)) ground->vspeed = scenery;
    push_ships_up(c, accel);
}
