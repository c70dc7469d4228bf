#include "store/register.h"

#include "store/obj_monetization_controller.h"

void register_store(rt::Context& c) {
    c.types.define<obj_monetization_controller>(obj_monetization_controller::kTypeName);
}
