#include "battle/level/register.h"

#include "battle/level/declarations.h"
#include "battle/level/effects/obj_fade_in.h"
#include "battle/level/effects/obj_leave_game.h"
#include "battle/level/effects/obj_master_explosion.h"
#include "battle/level/effects/obj_white_fade.h"
#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/level/flow/obj_music_controller.h"

void register_level(rt::Context& c) {
    declare_level_types(c.types);
    declare_level_rooms(c.rooms);

    c.types.define<obj_enemy_base>();
    c.types.define<obj_master_explosion>();
    c.types.define<obj_leave_game>();
    c.types.define<obj_fade_in>();
    c.types.define<obj_white_fade>();
    c.types.define<obj_music_controller>();
}
