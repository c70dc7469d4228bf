/*
 * Ties the drone code to the runtime: it defines the drone, its shadow and the evangel bit as
 * types, then adds both burst commands to the scripts.
 */
#include "battle/ships/drones/drone_register.h"

#include "battle/ships/drones/drone_commands.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drones/obj_drone_shadow.h"
#include "battle/ships/drones/obj_evangel_bit.h"
#include "runtime/scripts.h"

void register_drones(rt::Context& c) {
    c.types.define<obj_drone>();
    c.types.define<obj_drone_shadow>();
    c.types.define<obj_evangel_bit>();
    const rt::ScriptEntry commands[] = {
        TB_SCRIPT(s_dC),
        TB_SCRIPT(s_df),
    };
    c.scripts.add(commands);
}
