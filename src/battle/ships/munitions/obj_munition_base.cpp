#include "battle/ships/munitions/obj_munition_base.h"

// Placeholder until the munitions are built: nothing moves, nothing hits.
void obj_munition_base::on_create(rt::Context&) {}

void obj_munition_base::on_step(rt::Context&) {}

void obj_munition_base::on_contact(rt::Context&, rt::Instance&) {}
