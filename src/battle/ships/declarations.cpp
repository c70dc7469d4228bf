#include "battle/ships/declarations.h"

void declare_ships_types(rt::TypeRegistry& types) {
    // Ship family: every flying ship, the AI fighter and the evangel bits; drones are not ships.
    types.declare("player_base");
    types.declare("obj_ship_base", "player_base");
    types.declare("obj_ship_a1", "obj_ship_base");
    types.declare("obj_devastator", "obj_ship_base");
    types.declare("obj_xtype", "obj_ship_base");
    types.declare("obj_evangel", "obj_ship_base");
    types.declare("obj_xtype_eform", "obj_ship_base");
    types.declare("obj_fighter", "obj_ship_base");
    types.declare("obj_evangel_bit", "obj_ship_base");
    types.declare("obj_drone", "player_base");

    // Shadows drawn behind the ships and drones.
    types.declare("obj_ship_shadow", {}, 1);
    types.declare("obj_drone_shadow", {}, 1);

    // Tap and drag input of the local ship.
    types.declare("obj_swipe_ship_controller");

    // Arms packages and their guns: the centre gun, the fighter's gun and the premium pods.
    types.declare("obj_arms_pkg_a1");
    types.declare("obj_fighter_package", "obj_arms_pkg_a1");
    types.declare("obj_arms_universal");
    types.declare("obj_fighter_arms", "obj_arms_universal");
    types.declare("obj_arms_premium", "obj_arms_universal", -5);

    // Munition family: everything that deals damage on contact with an enemy.
    types.declare("obj_munition_base", {}, 6);
    types.declare("obj_shot_base", "obj_munition_base");
    types.declare("obj_shot", "obj_shot_base");
    types.declare("obj_missile", "obj_shot_base");
    types.declare("obj_beam", "obj_munition_base");
    types.declare("obj_test_missile", "obj_munition_base");

    // The timed barrage that fires a ship's missiles for 30 seconds.
    types.declare("obj_barrage_creator");

    // Drops: falling pick-ups left by removed enemies, credited to the local player.
    types.declare("obj_loot_base");
    types.declare("obj_gold_new", "obj_loot_base");
    types.declare("obj_prestige_drop", "obj_loot_base");
    types.declare("obj_gun_drop", "obj_loot_base");
    types.declare("obj_missile_drop", "obj_loot_base");
    types.declare("obj_drone_drop", "obj_loot_base");
    types.declare("obj_fighter_drop", "obj_loot_base");
    types.declare("obj_gold_drop", "obj_loot_base");

    // Floating battle texts: damage and gold numbers, and the pulsing powerup, overflow and hint texts.
    types.declare("obj_damage_number");
    types.declare("obj_gold_number");
    types.declare("obj_powerup_text", {}, -5);
    types.declare("obj_missile_overflow", {}, -5);
    types.declare("obj_swipe_text", {}, -5);
    types.declare("obj_tap_text", {}, -5);
    types.declare("obj_auto_off", {}, -5);
}
