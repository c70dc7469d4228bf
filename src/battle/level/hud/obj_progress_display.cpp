/*
 * Shows the level's progress as a bar with a prebuilt overlay on top. The refresh timer copies the
 * level, the marker place and the lesson flags into fields; drawing picks the bar's frame and lets
 * `bake` rebuild the overlay sprite if those fields differ from the ones it was built for. The
 * sprite belongs to the display and is freed when replaced or when the display is destroyed.
 */
#include "battle/level/hud/obj_progress_display.h"

#include "battle/level/commands/level_formulas.h"
#include "battle/level/hud/hud_rules.h"
#include "battle/level/story/story_types.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

void obj_progress_display::on_create(rt::Context& c) {
    scale_factor = progress_scale(ui::view_width(c));
    // This override replaces the family's `on_create`, so it has to start the refresh timer
    // itself.
    set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_progress_display::on_destroy(rt::Context& c) {
    c.draw.free_sprite(baked_);
    baked_ = rt::kNone;
}

void obj_progress_display::refresh(rt::Context& c) {
    test_level = c.g->level;
    const double lessons = getPlayerStat(c, "t_prg", "self");
    // A count of 2 hides the first marker, and 3 hides both; the refresh never turns a flag back
    // on.
    if (lessons >= 2) draw_hef = 0;
    if (lessons >= 3) draw_distress = 0;
    if (const auto marker = progress_marker(test_level, level_bands(c))) progress_y = *marker;
    start_story_segment(c);
}

void obj_progress_display::bake(rt::Context& c) {
    const Shown now{progress_y, test_level, draw_hef, draw_distress};
    if (baked_ != rt::kNone && now == baked_for_) return;
    const rt::SurfaceId surface = c.draw.create_surface(kSurfaceWidth, kSurfaceHeight);
    // Without a surface the old sprite and its key stay as they were, so the next drawing tries
    // again.
    if (!c.draw.surface_exists(surface)) return;
    c.draw.push_target(surface);
    c.draw.clear(rt::c_black, 0);
    // The 32 added here leaves room left of place 0 for the marker's picture and the number.
    // `on_draw` takes it back: at scale 1, place 100 is 132 on the surface and x - 28 in the view.
    c.draw.sprite(picture(c, "spr_progress_marker"), 0, progress_y + 32, 18);
    if (draw_hef == 1) c.draw.sprite(picture(c, "spr_hef_icon"), 0, 132, 6);
    if (draw_distress == 1) c.draw.sprite(picture(c, "spr_distress_marker"), 0, 237, 0);
    c.draw.set_text_style({.font = c.assets.font("fnt_number_smallest"),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    draw_text_outline(c, progress_y + 32, 14, getNumberString(test_level), 4, rt::c_black);
    // The alignment goes back to top-left, because the bake runs in the middle of a drawing.
    c.draw.set_text_style({.halign = rt::HAlign::Left, .valign = rt::VAlign::Top});
    c.draw.pop_target();
    c.draw.free_sprite(baked_);
    baked_ = c.draw.sprite_from_surface(surface, 0, 0, kSurfaceWidth, kShownHeight, 0, 0);
    c.draw.free_surface(surface);
    // The key is stored last, once the new sprite has replaced the old one.
    baked_for_ = now;
}

void obj_progress_display::on_draw(rt::Context& c) {
    const char* bar = scale_factor == 1 ? "spr_progress_bar" : "spr_progress_bar_narrow";
    // The bar is not stretched: a narrower picture is chosen, and its offset alone is scaled. The
    // overlay is stretched by the same factor, so the marker keeps its place along the bar.
    c.draw.sprite(picture(c, bar), progress_bar_frame(test_level), x - 127 * scale_factor, y + 20);
    bake(c);
    c.draw.sprite_ext(baked_, 0, x - 160 * scale_factor, y, scale_factor, 1, 0, rt::c_white, 1);
}
