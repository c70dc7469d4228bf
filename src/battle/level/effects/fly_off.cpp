#include "battle/level/effects/fly_off.h"

#include "battle/ships/obj_ship_base.h"

namespace {

constexpr const char* kDroneType = "obj_drone";
constexpr double kUp = 90;

} // namespace

void push_ships_up(rt::Context& c, double accel) {
    for (const char* family : {obj_ship_base::kTypeName, kDroneType})
        c.world.for_each(family, [accel](rt::Instance& i) {
            i.set_direction(kUp);
            i.set_speed(i.speed() + accel);
        });
}
