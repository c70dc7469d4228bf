#include "battle/ships/arms/deal_damage.h"

// Placeholder until the damage routine is built.
void dealDamageXY(rt::Context&, obj_munition_base&, rt::Instance&, std::string_view, double, double) {}
