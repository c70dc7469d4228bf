/*
 * Defines the hangar's nine own instance types and then builds the room definition that places
 * them. The room refers to its instances by type name and looks up the controller type when a
 * button is made, so each type has to be defined before the room is entered.
 */
#include "screens/progression/carrier/carrier_types.h"

#include "screens/progression/carrier/lvl_carrier.h"
#include "screens/progression/carrier/obj_buy_sign.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"
#include "screens/progression/carrier/obj_launch_sign.h"
#include "screens/progression/carrier/obj_overhead_beam.h"
#include "screens/progression/carrier/obj_prestige_bot.h"
#include "screens/progression/carrier/obj_resource_sign.h"
#include "screens/progression/carrier/obj_ships_sign.h"
#include "screens/progression/carrier/obj_showroom_ship.h"

void register_carrier(rt::Context& c) {
    c.types.define<obj_carrier_landing_controller>();
    c.types.define<obj_landing_ship>();
    c.types.define<obj_prestige_bot>();
    c.types.define<obj_showroom_ship>();
    c.types.define<obj_buy_sign>();
    c.types.define<obj_resource_sign>();
    c.types.define<obj_ships_sign>();
    c.types.define<obj_launch_sign>();
    c.types.define<obj_overhead_beam>();
    // Declares the room only; its pictures and its controller wait for the room's set-up.
    carrier::build_carrier_room(c);
}
