#include "battle/ships/register.h"

#include "battle/ships/declarations.h"
#include "battle/ships/input/obj_swipe_ship_controller.h"
#include "battle/ships/texts/obj_damage_number.h"

void register_ships(rt::Context& c) {
    declare_ships_types(c.types);

    c.types.define<obj_swipe_ship_controller>();
    c.types.define<obj_damage_number>();
}
