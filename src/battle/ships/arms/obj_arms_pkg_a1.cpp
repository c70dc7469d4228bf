#include "battle/ships/arms/obj_arms_pkg_a1.h"

// Placeholder until the package is built.
void obj_arms_pkg_a1::on_create(rt::Context&) {}

void obj_arms_pkg_a1::on_step(rt::Context&) {}

void obj_arms_pkg_a1::on_destroy(rt::Context&) {}

void obj_arms_pkg_a1::on_operation(rt::Context&, int, rt::Instance*) {}
