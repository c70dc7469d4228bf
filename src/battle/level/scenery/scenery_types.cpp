/*
 * Defines the scenery classes in the context's type table, under which the room tables ask for
 * pieces by name. Base classes stand before the classes derived from them. A new kind of piece
 * needs its line here as well as a row in a room's table.
 */
#include "battle/level/scenery/scenery_types.h"

#include "battle/level/scenery/obj_doodads.h"
#include "battle/level/scenery/obj_new_scroller_controller.h"
#include "battle/level/scenery/obj_ocean_doodads.h"

void define_scenery_types(rt::Context& c) {
    c.types.define<obj_doodad_base>();
    c.types.define<obj_doodad_no_flip_no_x>();
    c.types.define<obj_doodad_base_no_x>();
    c.types.define<obj_desert_plateau_l>();
    c.types.define<obj_desert_plateau_r>();
    c.types.define<obj_vulcan_mid>();
    c.types.define<obj_cloud_station>();
    c.types.define<obj_b_board_right>();
    c.types.define<obj_cloud>();
    c.types.define<obj_med_pond>();
    c.types.define<obj_house_small>();
    c.types.define<obj_house_destroyed>();
    c.types.define<obj_bg_dark_planets>();
    c.types.define<obj_base_ext_left_doodad>();
    c.types.define<obj_base_ext_right_doodad>();
    c.types.define<obj_base_side_fixed>();
    c.types.define<obj_base_side_slider>();
    c.types.define<obj_ocean_doodad_top>();
    c.types.define<obj_ocean_doodad_bottom>();
    c.types.define<obj_new_scroller_controller>();
}
