// Every hit of a munition on an enemy: `dealDamageXY` turns the munition's base damage into the damage
// dealt (critical multiple, cross-attack multiplier), lowers the enemy's hit points, starts its flash,
// kills it at zero and shows a floating damage number at (x, y).
#pragma once

#include <string_view>

#include "runtime/context.h"

class obj_munition_base;

void dealDamageXY(rt::Context& c, obj_munition_base& munition, rt::Instance& enemy, std::string_view kind,
                  double x, double y);
