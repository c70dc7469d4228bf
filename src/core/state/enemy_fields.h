// The fields of every enemy that the ships read: hit points and the hit flash for the damage rules, the
// two cross-attack stacks, the formation cell, and whether a boss module is dead.
//
// The ships' code may not include the enemies' classes, so it reads an enemy only through this mixin,
// found with `dynamic_cast`; the enemy base class inherits it next to its runtime base.
#pragma once

class EnemyFields {
public:
    virtual ~EnemyFields() = default;
    double _hp = 0, _hp_max = 0; // set by the creator
    int emp_stax = 0;            // hits of the local player's shots, 0 to 120
    int bleed_stax = 0;          // hits of any other player's shots, 0 to 120
    int _flash_ticks = 0;        // steps left of the hit flash; 0 not flashing
    int column = -1, row = 0;    // formation cell; column -1 for none
    int is_boss_module = 0;
    int is_dead_module = 0;
};
