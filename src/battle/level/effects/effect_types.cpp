/*
 * Binds the two explosion classes and the four background controllers to the context's type
 * registry, so each object type gets its behaviour from its own class.
 */
#include "battle/level/effects/effect_types.h"

#include "battle/level/effects/background_fx.h"
#include "battle/level/effects/obj_master_explosion.h"
#include "battle/level/effects/obj_px_explosion.h"

void define_effect_types(rt::Context& c) {
    c.types.define<obj_px_explosion>();
    c.types.define<obj_master_explosion>();
    c.types.define<obj_background_fx_control_water>();
    c.types.define<obj_background_fx_control_core>();
    c.types.define<obj_background_fx_control_approach>();
    c.types.define<obj_background_fx_control_TheCore>();
}
