/*
 * Shows one weapon's picture, figures and prices above the upgrade tree, and leads from there into
 * the screen's detail view. It draws texts handed to it and works out none of them, so its creator
 * must fill the fields before it is drawn. The "help" action passes current_arms to the open
 * branching screen, has that screen build its detail cards, and then removes the tree and the
 * dialogs. Other actions go to the modal base.
 */
#include "screens/loadout/arms/obj_weapon_tree_dialog.h"

#include "runtime/context.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "ui/drawing.h"
#include "ui/obj_branching_menu.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_tree_view.h"
#include "ui/ui_look.h"

namespace {

constexpr int kButtonDepth = -380;
constexpr double kPictureLeft = 24, kPictureTop = 84, kPictureSize = 96;
constexpr double kPictureScale = 1.5;
// Inside a frame of 96 this leaves a border of (96 - 88) / 2 = 4 on each side, which the frame
// covers.
constexpr double kPictureInside = 88; // the frame's clear middle
constexpr double kFiguresLeft = 140;
constexpr double kFigureGap = 34;
constexpr double kIconScale = 0.5;
// Frames of the HUD's powerup icons.
constexpr int kArmsPowerupIcon = 0;
constexpr int kMissilePowerupIcon = 1;

// The picture at 1.5 times, centred on (cx, cy) by its origin and cut to the square that reaches `reach`
// each way, so a long beam runs through the frame instead of over the title and the prices.
void draw_framed_picture(rt::Context& c, rt::SpriteId sprite, double frame, double cx, double cy,
                         double reach) {
    const rt::SpriteInfo* info = c.assets.sprite_info(sprite);
    if (!info) return;
    // Converts the reach on screen into sprite pixels. A reach of 44 at scale 1.5 takes 29.3
    // pixels each way from the origin, and that square is drawn 88 wide.
    const double half = reach / kPictureScale;
    c.draw.sprite_part(sprite, frame, info->origin_x - half, info->origin_y - half, 2 * half, 2 * half,
                       cx - reach, cy - reach, kPictureScale, kPictureScale, rt::c_white, 1);
}

} // namespace

void obj_weapon_tree_dialog::build_buttons(rt::Context& c) {
    obj_modal_dialog::build_buttons(c);
    if (auto* b = make_upgrade_help_button(c, x + kHelpLeft, y + kHelpTop, id(), kButtonDepth))
        help_button = b->id();
}

void obj_weapon_tree_dialog::on_destroy(rt::Context& c) {
    obj_modal_dialog::on_destroy(c);
    // The "?" is an instance of its own, known by the id kept here, so it would stay on the screen
    // if the dialog went without it.
    c.world.destroy(c.world.find(help_button));
}

void obj_weapon_tree_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "help")
        open_details(c);
    else
        obj_modal_dialog::handle_action(c, caller_action);
}

void obj_weapon_tree_dialog::open_details(rt::Context& c) {
    if (auto* screen = c.world.first_as<obj_branching_menu>()) {
        // Pointers to the screen's own id fields let one loop both destroy each button and clear
        // its id. The back button is then made anew at the lower place; the help button stays
        // away.
        for (rt::InstanceId* b : {&screen->back_button, &screen->help_button}) {
            c.world.destroy(c.world.find(*b));
            *b = 0;
        }
        screen->back_button = screen->make_back_button(c, kBackTop);
        // Has to be set before the operations below, which read current_arms to fill the cards and
        // work out the figures. Without it they would describe the weapon the screen showed
        // before.
        screen->current_arms = current_arms;
        screen->menu_mode = 2;
        screen->on_operation(c, obj_branching_menu::kDetailsSecondOp, nullptr);
        screen->on_operation(c, obj_branching_menu::kDetailsFirstOp, nullptr);
        screen->on_operation(c, obj_branching_menu::kStatsOp, nullptr);
    }
    // Destroying a tree view removes its nodes and every dialog, this one included.
    c.world.destroy_all<obj_tree_view>();
    // Comes last because it destroys this very dialog, whose current_arms was still needed above.
    // Both removals also run when no screen was found.
    c.world.destroy_all<obj_weapon_tree_dialog>();
}

void obj_weapon_tree_dialog::on_draw(rt::Context& c) {
    obj_modal_dialog::on_draw(c);
    const double left = x + kPictureLeft, top = y + kPictureTop;
    // The frame goes over the picture, which it leaves clear in its middle.
    const char* sheet = beam == "Missile" ? "spr_missiles" : beam == "Beam" ? "spr_beams" : "spr_shots";
    // weapon_index is the frame within the chosen sheet. A beam text other than "Missile" or
    // "Beam" falls back to the shots.
    draw_framed_picture(c, c.assets.sprite(sheet), weapon_index, left + kPictureSize / 2,
                        top + kPictureSize / 2, kPictureInside / 2);
    draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, left, top, left + kPictureSize,
                          top + kPictureSize, 24, 24, 24, 24);
    draw_figures(c);
    draw_prices(c);
}

void obj_weapon_tree_dialog::draw_figures(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    const rt::SpriteId icons = c.assets.sprite(beam == "Missile" ? "spr_missile_stats" : "spr_weapon_stats");
    // The order must match the icon sheet, since row i uses frame i. The rows lie at 98, 132 and
    // 166 below the dialog's top.
    const std::string* lines[] = {&damage_string, &critical_string, &multiplier_string};
    for (int i = 0; i < 3; ++i) {
        const double line_y = y + kPictureTop + 14 + i * kFigureGap;
        c.draw.sprite_ext(icons, i, x + kFiguresLeft + 8, line_y, 0.75, 0.75, 0, rt::c_white, 1);
        draw_text_outline(c, x + kFiguresLeft + 24, line_y, *lines[i], 2, rt::c_black);
    }
}

void obj_weapon_tree_dialog::draw_prices(rt::Context& c) {
    // Measured from the bottom edge, so the prices follow the dialog's height: at 254 the line
    // lies 218 below the top.
    const double line_y = y + height - 36;
    c.draw.sprite_ext(c.assets.sprite("spr_hud_gold"), 0, x + 24, line_y - 12, kIconScale, kIconScale, 0,
                      rt::c_white, 1);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    draw_text_outline(c, x + 54, line_y, gold_cost_string, 2, rt::c_black);
    const double right = x + width - 24;
    const std::string powerups = powerup_cost_string + "x";
    // Measured after the number font is set, as the width depends on the current font. With the
    // dialog 322 wide and text 40 wide, the text starts at 298 - 40 = 258 and the icon is placed
    // at 240, which keeps the right edge fixed however long the number is.
    const double text_w = c.draw.text_width(powerups);
    c.draw.sprite_ext(c.assets.sprite("spr_hud_powerups"),
                      beam == "Missile" ? kMissilePowerupIcon : kArmsPowerupIcon, right - text_w - 18, line_y,
                      kIconScale, kIconScale, 0, rt::c_white, 1);
    draw_text_outline(c, right - text_w, line_y, powerups, 2, rt::c_black);
}
