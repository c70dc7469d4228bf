// The fields of every enemy that the ships read: hit points and the hit flash for the damage rules, the
// two cross-attack stacks, the formation cell and its row's y, the coin's value, the shadow frame, whether
// the kill is shared, and whether a boss module is dead.
//
// The ships' code may not include the enemies' classes, so it reads an enemy only through this mixin,
// found with `dynamic_cast`; the enemy base class inherits it next to its runtime base. The ships make
// the kill's explosion and test for enemies by the type names below.
#pragma once

#include "runtime/types.h"

// The enemy family: every plain enemy, powerup enemy, boss module and mini-boss turret.
inline constexpr const char* kEnemyFamilyType = "obj_enemy_base";
// The explosion a kill leaves where the enemy stood.
inline constexpr const char* kKillExplosionType = "obj_master_explosion";

class EnemyFields {
public:
    virtual ~EnemyFields() = default;
    double _hp = 0, _hp_max = 0; // set by the creator
    int emp_stax = 0;            // hits of the local player's shots, 0 to 120
    int bleed_stax = 0;          // hits of any other player's shots, 0 to 120
    int _flash_ticks = 0;        // steps left of the hit flash; 0 not flashing
    int column = -1, row = 0;    // formation cell; column -1 for none
    double target_y = 0;         // y of its row, set by the creator; the enemy stops there
    double gold_val = 0;         // the value of the coin its removal drops
    int shadow = 0;              // frame of its shadow picture: the variant, 10 for powerup enemies
    int dont_share = 0;          // 1: its removal shares no kill (a wave's own clean-up)
    int is_boss_module = 0;
    int is_dead_module = 0;
    // Read and written only by the older damage path: a broken armour raises the critical chance, and
    // the last ship that hurt the enemy is remembered.
    int _armor_broke = 0;
    rt::InstanceId dps_ship = 0;
};
