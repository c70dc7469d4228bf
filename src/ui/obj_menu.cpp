/*
 * Runs a menu screen from opening to closing. Creation closes the dialogs, picks the background
 * sprites and makes a close button aimed at the menu controller type, whose "close" action
 * destroys the menus. Each step then fades the flash, advances the pulse and either moves the
 * screen up or, once it has arrived, builds the contents a single time, guarded by `extended`.
 * Drawing layers the background, the flash, the title plate and the title from those same fields.
 */
#include "ui/obj_menu.h"

#include <cmath>

#include "runtime/context.h"
#include "ui/button_fields.h"
#include "ui/obj_menu_controller.h"
#include "ui/obj_modal_dialog.h"
#include "ui/obj_tappable_panel.h"
#include "ui/ui_look.h"

void close_every_menu(rt::Context& c) {
    c.world.destroy_all<obj_menu>();
}

bool any_menu_open(rt::Context& c) {
    return c.world.any(obj_menu::kTypeName);
}

void obj_menu::on_create(rt::Context& c) {
    close_every_dialog(c);
    obj_gui_basis::on_create(c);
    const double vw = ui::view_width(c);
    width = vw;
    bg_fixed = c.assets.sprite(ui::kMenuBgFixed);
    bg_slider = c.assets.sprite(ui::kMenuBgSlider);
    or_base = ui::kPulseCrimson;
    // `close_button` is set when a button was really made and otherwise stays 0. The 38 wide
    // button at x + vw - 88 leaves 50 units free on its right.
    if (auto* b = ui::make_button(c, {.x = x + vw - 88,
                                      .y = y + 38,
                                      .width = 38,
                                      .height = 38,
                                      .the_object = c.types.find(obj_menu_controller::kTypeName),
                                      .action = "close",
                                      .label = "",
                                      .picture = ui::kMenuClose,
                                      .font = ui::kMenuBarFont,
                                      .draw_style = 0,
                                      .draw_color = rt::c_black,
                                      .depth = -100,
                                      .uiTextValue = "Arms",
                                      .uiControlName = "close"}))
        close_button = b->id();
}

void obj_menu::on_destroy(rt::Context& c) {
    // The button is an instance of its own, so without this it would outlive the screen.
    c.world.destroy(c.world.find(close_button));
}

void obj_menu::on_step(rt::Context& c) {
    // A flash that starts at 1 is gone after about 40 steps.
    if (fade_remaining > 0) fade_remaining -= 0.025;
    color_merge = ui::advance_pulse(color_merge);
    or_color = rt::merge_color(rt::c_white, or_base, color_merge);
    // From 576 to 256 at 32 a step takes 10 steps. The arriving step returns too, so the build
    // runs on the step after it.
    if (y > final_y) {
        y -= open_speed;
        if (rt::Instance* b = c.world.find(close_button)) b->y -= open_speed;
        return;
    }
    if (extended != 0) return;
    // Set before the operations run, so that the build is started once.
    extended = 1;
    on_operation(c, kBuildFirstOp, nullptr);
    // The first operation may have destroyed this screen; the second part and the layout must not
    // run then.
    if (!alive()) return;
    on_operation(c, kBuildSecondOp, nullptr);
    // Started after both operations, so that panels made in either one are laid out.
    c.world.for_each(obj_tappable_panel::kTypeName,
                     [](rt::Instance& panel) { panel.set_timer(obj_tappable_panel::kLayoutTimer, 1); });
}

void obj_menu::draw_menu(rt::Context& c) {
    const double vw = ui::view_width(c);
    c.draw.set_alpha(1);
    c.draw.sprite(bg_fixed, menu_frame, x, y);
    // Views wider than both pieces together get the inside of the left piece repeated between them.
    if (const rt::SpriteInfo* left = c.assets.sprite_info(bg_fixed)) {
        const rt::SpriteInfo* right = c.assets.sprite_info(bg_slider);
        const double right_w = right ? right->width : 0;
        // The repeated part is the right half of the left piece. With a left piece of 1000, a
        // right piece of 400 and a view of 2000 from x 0, copies go to 1000 and 1500. The test on
        // `half` keeps the loop from standing still on a sprite under 2 units wide.
        const double half = std::floor(left->width / 2.0);
        if (half > 0)
            for (double gx = x + left->width; gx < vw - right_w; gx += half)
                c.draw.sprite_part(bg_fixed, menu_frame, left->width - half, 0, half, left->height, gx, y);
    }
    c.draw.sprite(bg_slider, menu_frame, vw, y);
    // Drawn after the background and before the plate, so the flash whitens the background while
    // plate and title stay readable.
    if (fade_remaining > 0)
        c.draw.rect_colored(x, y, x + width, y + height, false, rt::c_white, fade_remaining);
    c.draw.sprite(c.assets.sprite(ui::kMenuNameplate), nameplate_sprite, x + width / 2, y + 28);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::make_color(0xBD, 0xFF, 0xFB),
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top});
    c.draw.text(x + width / 2, y + 62, menu_title);
}

void obj_menu::on_draw(rt::Context& c) {
    draw_menu(c);
}
