// Every hit of a munition on an enemy, and the critical roll of a shot.
//
// `scr_rollCritical` turns a critical chance in percent into the critical level a ship keeps in its
// `_critical` before it fires (a tap or an auto-fire shot); every bullet and beam segment copies it.
// `dealDamageXY` turns the munition's base damage into the damage dealt (critical multiple, cross-attack
// multiplier), lowers the enemy's hit points, starts its flash, kills it at zero and shows a floating
// damage number at (x, y). The arithmetic lives in `damage_rules.h` and `critical_rules.h`; these wire it
// to the munition, the enemy and the game.
#pragma once

#include <string_view>

#include "core/state/enemy_fields.h"
#include "runtime/context.h"

class obj_munition_base;

// The critical level of one shot, with exactly one draw from the context's generator.
[[nodiscard]] int scr_rollCritical(rt::Context& c, double chance);

// A hit of `munition` on `enemy`. `kind` names the damage stat ("s_dmg") and changes nothing. An enemy
// already killed (or one that is no enemy) takes nothing, so a kill happens once.
void dealDamageXY(rt::Context& c, obj_munition_base& munition, rt::Instance& enemy, std::string_view kind,
                  double x, double y);

// What both damage paths do once the damage is known: hit points fall, a flash starts unless one runs,
// and at 0 or less the enemy dies, leaving an explosion at (explosion_x, explosion_y) and, when
// `adds_bits`, one more bit to every evangel. Returns whether it died.
bool land_hit(rt::Context& c, rt::Instance& enemy, EnemyFields& fields, double damage, double explosion_x,
              double explosion_y, bool adds_bits);

// A floating damage number at (x, y), counted in `numbers_count`.
void show_damage_number(rt::Context& c, double x, double y, int crit, double damage);
