/*
 * Builds a sea piece from two linked instances. The top one scrolls as a doodad, creates the
 * bottom one and gives it its owner id; the bottom one then looks that id up each step and copies
 * position and mirroring.
 */
#include "battle/level/scenery/obj_ocean_doodads.h"

#include <string>

#include "runtime/context.h"

void obj_ocean_doodad_top::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    style = static_cast<int>(c.random.irandom(kLastStyle));
    std::string top_sprite = "spr_ocean_marker";
    std::string bottom_sprite = "spr_ocean_marker_bottom";
    if (style != kMarkerStyle) {
        // Sprite names count from 1 while styles count from 0, so style 4 uses the sprite ending
        // in 5.
        top_sprite = "spr_ocean_caps_" + std::to_string(style + 1);
        bottom_sprite = "spr_ocean_caps_bottom_" + std::to_string(style + 1);
        image_speed = 0;
        image_index = static_cast<double>(c.random.irandom(1));
    }
    sprite_index = c.assets.sprite(top_sprite);
    auto* under = c.world.create<obj_ocean_doodad_bottom>(x, y);
    // If no bottom piece was made, the top carries on alone and `bottom` stays 0.
    if (!under) return;
    under->owner = id();
    under->sprite_index = c.assets.sprite(bottom_sprite);
    if (style == 0) {
        under->image_speed = 0;
        under->image_index = static_cast<double>(c.random.irandom(1));
    }
    bottom = under->id();
}

void obj_ocean_doodad_bottom::on_create(rt::Context&) {
    depth = kDepth;
}

void obj_ocean_doodad_bottom::on_step(rt::Context& c) {
    rt::Instance* top = c.world.find(owner);
    if (!top) {
        c.world.destroy(this);
        return;
    }
    // It would move and wrap as a doodad does, but it ends each step on its top piece all the same.
    x = top->x;
    y = top->y;
    image_xscale = top->image_xscale;
}
