/*
 * Gives each new tree node the depth that nodes share.
 */
#include "ui/obj_tree_item.h"

void obj_tree_item::on_create(rt::Context&) {
    depth = kDepth;
}
