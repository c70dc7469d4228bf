/*
 * Makes the ship and weapon types and the server commands known to the runtime. The type
 * declarations go in first, then the built classes one by one, then the drones through their own
 * function. The command table is handed over last, in a single call.
 */
#include "battle/ships/register.h"

#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/commands/missile_commands.h"
#include "battle/ships/commands/partner_commands.h"
#include "battle/ships/declarations.h"
#include "battle/ships/drones/drone_register.h"
#include "battle/ships/drops/obj_drops.h"
#include "battle/ships/drops/obj_loot_base.h"
#include "battle/ships/input/obj_swipe_ship_controller.h"
#include "battle/ships/munitions/obj_barrage_creator.h"
#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/munitions/obj_munition_base.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/munitions/obj_shot_base.h"
#include "battle/ships/obj_ship_a1.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/obj_ship_shadow.h"
#include "battle/ships/player_base.h"
#include "battle/ships/texts/obj_damage_number.h"
#include "battle/ships/texts/obj_gold_number.h"
#include "battle/ships/texts/obj_pulsing_texts.h"
#include "runtime/scripts.h"

void register_ships(rt::Context& c) {
    declare_ships_types(c.types);
    // Each class is passed as a template argument, so a new entry also needs its header included
    // above. player_base, the parent of the ships, is listed ahead of them.
    c.types.define<player_base>();
    c.types.define<obj_ship_base>();
    c.types.define<obj_ship_a1>();
    c.types.define<obj_ship_shadow>();
    c.types.define<obj_arms_pkg_a1>();
    c.types.define<obj_arms_universal>();
    c.types.define<obj_munition_base>();
    c.types.define<obj_shot_base>();
    c.types.define<obj_shot>();
    c.types.define<obj_beam>();
    c.types.define<obj_missile>();
    c.types.define<obj_test_missile>();
    c.types.define<obj_barrage_creator>();
    c.types.define<obj_swipe_ship_controller>();
    c.types.define<obj_damage_number>();
    c.types.define<obj_loot_base>();
    c.types.define<obj_gold_new>();
    c.types.define<obj_prestige_drop>();
    c.types.define<obj_gun_drop>();
    c.types.define<obj_missile_drop>();
    c.types.define<obj_drone_drop>();
    c.types.define<obj_fighter_drop>();
    c.types.define<obj_gold_drop>();
    c.types.define<obj_gold_number>();
    c.types.define<obj_powerup_text>();
    c.types.define<obj_missile_overflow>();
    c.types.define<obj_swipe_text>();
    c.types.define<obj_tap_text>();
    c.types.define<obj_auto_off>();
    // The drones register themselves here, which is why none of their classes appear in the list
    // above.
    register_drones(c);

    // The array takes its size from its entries and is passed on whole, so a new command needs
    // only its own line here and a header that declares it.
    const rt::ScriptEntry commands[] = {
        // Barrages: a launcher's, relayed or our own, and the server's timed barrage.
        TB_SCRIPT(bhv_mCrt),
        TB_SCRIPT(bhv_mBarrage),

        // The partners' relayed shots and rank changes, and orders to ships in general.
        TB_SCRIPT(bhv_autoAttackButton),
        TB_SCRIPT(bhv_afC),
        TB_SCRIPT(bhv_sub),
        TB_SCRIPT(bhv_prom),
        TB_SCRIPT(bhv_shieldImpacted),
        TB_SCRIPT(bhv_resPlayer),
        TB_SCRIPT(bhv_setwmt),
        TB_SCRIPT(bhv_resetShip),
        TB_SCRIPT(bhv_FinishEntry),
        TB_SCRIPT(bhv_playerDead),
        TB_SCRIPT(bhv_clearShips),
    };
    c.scripts.add(commands);
}
