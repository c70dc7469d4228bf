/*
 * Moves the scenery pieces through the room and brings them back at the top. A step normally goes
 * through scroll, which asks step_distance how far to move and calls on_wrap once the piece has
 * passed its limit, so a kind changes its behaviour by overriding those hooks. A derived on_create
 * calls its parent's first, because that sets depth, speed, original_x and sprite, and then
 * replaces what is its own. The wall pieces bypass scroll with their own on_step and share a frame
 * counter in the global state.
 */
#include "battle/level/scenery/obj_doodads.h"

#include <array>
#include <utility>

#include "core/state/globals.h"
#include "runtime/context.h"
#include "runtime/draw.h"
#include "ui/ui_look.h"

namespace {

// The pieces whose look is their own; the generic ones get theirs where they are placed.
constexpr std::array<std::pair<std::string_view, const char*>, 14> kOwnSprites = {{
    {"obj_desert_plateau_l", "spr_desert_plateau"},
    {"obj_desert_plateau_r", "spr_desert_plateau"},
    {"obj_vulcan_mid", "spr_vulcan_mid"},
    {"obj_cloud_station", "spr_cloud_station"},
    {"obj_b_board_right", "spr_b_board_right"},
    {"obj_cloud", "spr_cloud"},
    {"obj_med_pond", "spr_med_pond"},
    {"obj_house_small", "spr_house_small"},
    {"obj_house_destroyed", "spr_house_destroyed"},
    {"obj_bg_dark_planets", "spr_bg_dark_planets"},
    {"obj_base_ext_left_doodad", "spr_base_ext_left"},
    {"obj_base_ext_right_doodad", "spr_base_ext_right"},
    {"obj_base_side_fixed", "spr_base_side"},
    {"obj_base_side_slider", "spr_base_side"},
}};

} // namespace

const char* doodad_sprite_of(std::string_view type_name) {
    // A plain scan in table order; the result points to a string literal, so callers may keep it.
    for (const auto& [type, sprite] : kOwnSprites)
        if (type == type_name) return sprite;
    return "";
}

void set_doodad_speed(rt::Context& c, double speed) {
    c.world.for_each(obj_doodad_base::kTypeName, [speed](rt::Instance& i) {
        // Assigns rather than adds, so kinds with a speed of their own, such as the outworks at 5,
        // lose it.
        if (auto* piece = dynamic_cast<obj_doodad_base*>(&i)) piece->scroll_speed = speed;
    });
}

double raise_doodad_speed(rt::Context& c, double by) {
    double last = 0;
    c.world.for_each(obj_doodad_base::kTypeName, [by, &last](rt::Instance& i) {
        if (auto* piece = dynamic_cast<obj_doodad_base*>(&i)) {
            // Adding keeps the differences between kinds: raising by 2 takes 10 to 12 and 5 to 7.
            // The value returned therefore depends on which piece is visited last.
            piece->scroll_speed += by;
            last = piece->scroll_speed;
        }
    });
    return last;
}

// --- the family ---------------------------------------------------------------------------------------

void obj_doodad_base::on_create(rt::Context& c) {
    // This names the base's kDepth (50) even for a derived piece that declares its own, which is
    // why those pieces assign depth again afterwards.
    depth = kDepth;
    scroll_speed = kDefaultSpeed;
    original_x = x;
    // A generic piece gets an empty string here and keeps its sprite_index, which the placing code
    // sets later.
    if (const char* own = doodad_sprite_of(type_name()); *own) sprite_index = c.assets.sprite(own);
}

void obj_doodad_base::on_step(rt::Context& c) {
    scroll(c);
}

void obj_doodad_base::scroll(rt::Context& c) {
    y += step_distance();
    // Read afresh each step, since a generic piece receives its sprite only after on_create. In a
    // room 1000 high, a piece 200 high that moves from 795 to 805 has passed 800 and goes to -200.
    const double h = sprite_height(c);
    if (y > c.room().height - h) {
        y = -h;
        on_wrap(c);
    }
}

void obj_doodad_base::on_wrap(rt::Context& c) {
    // The draw includes both ends: for a view 360 wide it gives 0 to 424, and taking off 32 leaves
    // -32 to 392.
    x = static_cast<double>(c.random.irandom(static_cast<long long>(ui::view_width(c)) + 2 * kEdgeSpill) -
                            kEdgeSpill);
}

void obj_doodad_base::draw_first_frame(rt::Context& c) {
    c.draw.sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend,
                      image_alpha);
}

double obj_doodad_base::sprite_height(rt::Context& c) const {
    const rt::SpriteInfo* s = c.assets.sprite_info(sprite_index);
    // Without sprite info the height counts as 0, so such a piece wraps at the room's full height.
    // Scaling is not taken into account.
    return s ? s->height : 0;
}

double obj_doodad_base::sprite_width(rt::Context& c) const {
    const rt::SpriteInfo* s = c.assets.sprite_info(sprite_index);
    return s ? s->width : 0;
}

void obj_doodad_base::still_random_frame(rt::Context& c, long long last) {
    image_speed = 0;
    // `last` is the highest frame index, not the number of frames, because irandom can return its
    // upper bound.
    image_index = static_cast<double>(c.random.irandom(last));
}

void obj_doodad_base_no_x::on_wrap(rt::Context& c) {
    if (c.random.irandom(1) == 0) {
        x = ui::view_width(c);
        image_xscale = -1;
    } else {
        // Both x and the scale have to be restored, since the previous wrap may have left the
        // piece mirrored at the right edge.
        x = original_x;
        image_xscale = 1;
    }
}

// --- the pieces ---------------------------------------------------------------------------------------

void obj_desert_plateau_l::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    image_speed = 0;
}

void obj_desert_plateau_l::on_wrap(rt::Context& c) {
    // Replaces the family's random x, so the piece stays on the left edge and only its frame
    // changes, to one of 0 to 4.
    x = 0;
    image_index = static_cast<double>(c.random.irandom(kLastFrame));
}

void obj_desert_plateau_r::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    image_speed = 0;
    image_xscale = -1;
}

void obj_desert_plateau_r::on_wrap(rt::Context& c) {
    x = ui::view_width(c);
    image_index = static_cast<double>(c.random.irandom(kLastFrame));
}

void obj_vulcan_mid::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    still_random_frame(c, kLastFrame);
}

void obj_vulcan_mid::on_wrap(rt::Context& c) {
    // x is left alone: the piece returns in its own column with a newly drawn frame.
    image_index = static_cast<double>(c.random.irandom(kLastFrame));
}

void obj_cloud_station::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    still_random_frame(c, kLastFrame);
    // Here kDepth is this class's 60, and it must come after the base call, which sets 50.
    depth = kDepth;
}

void obj_b_board_right::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    still_random_frame(c, kLastFrame);
}

void obj_cloud::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    still_random_frame(c, kLastFrame);
}

void obj_house_destroyed::on_step(rt::Context& c) {
    // Tested before the addition, so the step that turns the fade also carries it back towards the
    // range. At 0.05 a step, one way takes about 20 steps.
    if (fade > 1 || fade < 0) fade_delta = -fade_delta;
    fade += fade_delta;
    // This on_step replaces the base's, so without this call the house would stand still.
    scroll(c);
}

void obj_house_destroyed::on_draw(rt::Context& c) {
    draw_first_frame(c);
    // The fade runs a step past either end before it turns; the smoke is drawn within 0..1.
    const double alpha = fade < 0 ? 0 : (fade > 1 ? 1 : fade);
    c.draw.sprite_ext(c.assets.sprite(kSmokeSprite), 0, x + kSmokeDx, y + kSmokeDy, 1, 1, 0, rt::c_white,
                      alpha);
}

void obj_bg_dark_planets::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    image_speed = 0;
    scroll_speed = kDriftSpeed;
    depth = kDepth;
}

void obj_base_ext_left_doodad::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    depth = kDepth;
    scroll_speed = kSpeed;
}

void obj_base_ext_right_doodad::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    // Overrides the placed x. The base call must come first, as the width is that of the sprite it
    // sets: in a view 360 wide, a sprite 100 wide lands between 170 and 260.
    x = ui::view_width(c) - sprite_width(c) - static_cast<double>(c.random.irandom(kMaxInset));
    original_x = x;
    depth = kDepth;
    scroll_speed = kSpeed;
}

void obj_base_side_fixed::on_create(rt::Context& c) {
    obj_doodad_base::on_create(c);
    image_speed = 0;
    // Takes the shared index and moves it on for the next wall piece, left or right, giving 0, 1,
    // 2, 3, 0 and so on.
    image_index = c.g->space_wall_index;
    c.g->space_wall_index = (c.g->space_wall_index + 1) % kWallFrames;
}

void obj_base_side_fixed::on_step(rt::Context& c) {
    const double h = sprite_height(c);
    // Wraps instead of moving in that step, and does not call on_wrap, so x and frame stay. With a
    // height of 200 the piece returns at -190, its lowest 10 units showing.
    if (y >= c.room().height - h)
        y = kWrapTop - h;
    else
        y += scroll_speed;
}

void obj_base_side_slider::on_create(rt::Context& c) {
    // The parent's call also takes a frame from the shared count, so both walls draw on one
    // sequence.
    obj_base_side_fixed::on_create(c);
    depth = kDepth;
    x = ui::view_width(c) - sprite_width(c);
    original_x = x;
}
