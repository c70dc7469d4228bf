/*
 * Shows one weapon, and turns a press on its buttons into the next view of the weapon screen. The
 * layout timer first places the columns, then sets the name plate and builds the buttons, which
 * report back through on_operation. Buy and help both remove the cards of this type, including the
 * one running, and then work only through the screen and a saved weapon id. Buy checks gold alone
 * and opens the confirmation; no payment is made here. A my_arms below 0 marks an empty card,
 * which draws nothing and gets no buttons.
 */
#include "screens/loadout/arms/obj_weapon_card.h"

#include <algorithm>

#include "base/number.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/drawing.h"
#include "ui/obj_branching_menu.h"
#include "ui/ui_look.h"

namespace {

// The price column starts at 65% of the width but never left of 218, which keeps it clear of the
// figures on narrow cards. The least value applies below a width of about 335.
constexpr double kMidpointShare = 0.65;
constexpr double kMidpointLeast = 218;
constexpr double kPictureScale = 1.5;
constexpr double kSmallShift = 64; // the stats card's picture, figures and prices sit this much further left
constexpr double kFigureGap = 34;
constexpr double kIconRoom = 20; // a stat icon before each figure line
constexpr double kIconScale = 0.5;
constexpr int kButtonDepth = -180;
// Frames of the HUD's powerup icons.
constexpr int kArmsPowerupIcon = 0;
constexpr int kMissilePowerupIcon = 1;

// Takes the id by reference and sets it to 0, this card's mark for no button, so that a later step
// does not treat a destroyed button as present.
void remove(rt::Context& c, rt::InstanceId& id) {
    c.world.destroy(c.world.find(id));
    id = 0;
}

} // namespace

void obj_weapon_card::on_create(rt::Context& c) {
    obj_tappable_panel::on_create(c);
    name_font = c.assets.font("fnt_title_medium");
}

// The buttons are separate instances and have to be removed along with the card.
void obj_weapon_card::on_destroy(rt::Context& c) {
    remove(c, buy_button);
    remove(c, help_button);
}

void obj_weapon_card::on_step(rt::Context& c) {
    if (zazz_time > 0) --zazz_time;
    // The screen can empty a card after its buttons were made; without this the buy button would
    // stay on a card that no longer draws.
    if (my_arms < 0 && buy_button != 0) remove(c, buy_button);
}

void obj_weapon_card::on_timer(rt::Context& c, int timer) {
    if (timer != kLayoutTimer) return;
    // The layout has to come first because make_buttons places the buy button by midpoint. It runs
    // for an empty card too, so the columns are right if a weapon is filled in later.
    on_operation(c, kLayoutOp, nullptr);
    if (my_arms < 0) return;
    // A screen can forbid buttons through no_buttons. The name plate is skipped as well, so
    // draw_name then keeps whatever was set from outside.
    if (const auto* screen = c.world.first_as<obj_branching_menu>(); screen && screen->no_buttons == 1)
        return;
    set_name_plate(c, arms_name);
    make_buttons(c);
}

void obj_weapon_card::make_buttons(rt::Context& c) {
    // Centred in the price column, 50 being half the button's width. A card 400 wide has its
    // midpoint at 260 and a column of 140, so the button runs from 280 to 380.
    if (auto* b = ui::make_button(c, {.x = x + midpoint + (width - midpoint) / 2 - 50,
                                      .y = y + height - 48,
                                      .width = 100,
                                      .height = 36,
                                      .the_object = id(),
                                      .action = "buy",
                                      .label = "",
                                      .picture = kBuyPicture,
                                      .draw_style = is_missile() ? 2 : 0,
                                      .depth = kButtonDepth}))
        buy_button = b->id();
    // The "?" sits in the picture frame's top right corner, clear of the figures at every width.
    if (auto* b = make_upgrade_help_button(c, x + x_start + 72, y + 62, id(), kButtonDepth))
        help_button = b->id();
}

void obj_weapon_card::buy(rt::Context& c) {
    if (my_arms < 0) return;
    const base::Table& t = is_missile() ? c.g->missile_data : c.g->arms_data;
    // The gold price is read from the table, not from the text on the card. Exactly enough gold
    // passes; a refusal only starts the shake and leaves the cards in place.
    if (weapons::cell_number(t, my_arms, weapons::kGoldPrice) > c.g->gold) {
        zazz_time = kShakeSteps;
        zazz_gold = 1;
        return;
    }
    // Saved because the next line destroys this card together with its siblings, and the screen
    // needs the id afterwards.
    const double chosen = my_arms;
    c.world.destroy_all(type_name());
    auto* screen = c.world.first_as<obj_weapon_menu>();
    if (!screen) return;
    // The mode and the weapon are set before the two operations, so that these already work with
    // the new choice.
    screen->menu_mode = 1;
    screen->current_arms = chosen;
    screen->on_operation(c, obj_weapon_menu::kStatsOp, nullptr);
    screen->on_operation(c, obj_weapon_menu::kConfirmOp, nullptr);
    // The id is cleared along with the button, so the screen does not hold on to an instance that
    // is gone.
    c.world.destroy(c.world.find(screen->help_button));
    screen->help_button = 0;
}

// Swaps the choice cards for the detail view of this weapon, with a back panel as the way out.
void obj_weapon_card::help(rt::Context& c) {
    const double chosen = my_arms;
    c.world.destroy_all(type_name());
    auto* screen = c.world.first_as<obj_weapon_menu>();
    if (!screen) return;
    // The 80 is half the back panel's width of 160, which centres it: on a screen 640 wide it runs
    // from 240 to 400. The panel's fields can be filled after creation because it first looks at
    // them one step later.
    if (auto* back = c.world.create_as<obj_upgrade_confirm_panel>(obj_upgrade_confirm_panel::kTypeName,
                                                                  screen->width / 2 - 80,
                                                                  screen->y + (is_missile() ? 480 : 400))) {
        back->menu_choice = obj_upgrade_confirm_panel::kBack;
        back->my_upgrade_type = screen->upgrade_type();
        back->width = 160;
        back->height = 52;
    }
    // The loop goes over pointers to the screen's own ids so that it can zero them, not just
    // copies of them.
    for (rt::InstanceId* b : {&screen->tree_button, &screen->help_button}) {
        c.world.destroy(c.world.find(*b));
        *b = 0;
    }
    // As in buy, the screen gets its weapon and mode before the operations that build the view.
    screen->current_arms = chosen;
    screen->menu_mode = 2;
    screen->on_operation(c, obj_weapon_menu::kDetailsSecondOp, nullptr);
    screen->on_operation(c, obj_weapon_menu::kDetailsFirstOp, nullptr);
    screen->on_operation(c, obj_weapon_menu::kStatsOp, nullptr);
}

void obj_weapon_card::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    // The result depends on the width alone, so repeating the layout is harmless, and a changed
    // width needs it again. The code is shared with the tap operation, so a tap also lands here. A
    // width of 300 gives 195 and is raised to 218; 400 gives 260.
    if (op == kLayoutOp) midpoint = std::max(kMidpointShare * width, kMidpointLeast);
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    if (action == "buy")
        buy(c);
    else if (action == "help")
        help(c);
}

void obj_weapon_card::set_name_plate(rt::Context& c, const std::string& name) {
    draw_name = name;
    // text_width measures in the current font, so the medium font has to be set before the test.
    c.draw.set_font(c.assets.font("fnt_title_medium"));
    // The 48 is the plate's padding and the 32 leaves 16 units free on each side. On a card 300
    // wide the limit is 268, so a name up to 220 wide keeps the medium font.
    const bool long_name = c.draw.text_width(name) + 48 > width - 32;
    name_font = c.assets.font(long_name ? ui::kSmallTitleFont : "fnt_title_medium");
}

std::string obj_weapon_card::second_figure() const {
    // At 30 steps to the second, 45 steps between missiles are 1.5 seconds. For arms the field
    // counts extra taps, so 0 is shown as one tap.
    if (is_missile()) return base::format_number(arms_critical_chance / 30) + "secs";
    return base::format_number(arms_critical_chance + 1) + "taps";
}

std::string obj_weapon_card::third_figure() const {
    return base::format_number(arms_critical_mult) + "x";
}

void obj_weapon_card::on_draw(rt::Context& c) {
    if (my_arms < 0) return;
    if (draw_border == 1)
        draw_sprite_rectangle(c, draw_image, scroller_style, x, y, x + width, y + height, draw_size,
                              draw_size, draw_size, draw_size);
    if (no_name == 0 && !draw_name.empty()) {
        c.draw.set_text_style({.font = name_font,
                               .color = rt::c_white,
                               .halign = rt::HAlign::Center,
                               .valign = rt::VAlign::Middle,
                               .alpha = 1});
        // Measured again in the font actually chosen, and capped for names that are too long even
        // in the small one. A name 150 wide gets a plate of 198; the text itself is not shortened
        // by the cap.
        const double plate_w = std::min(width - 32, c.draw.text_width(draw_name) + 48);
        draw_sprite_rectangle(c, c.assets.sprite(ui::kNamePlate), 0, x + width / 2 - plate_w / 2, y + 10,
                              x + width / 2 + plate_w / 2, y + 50, 12, 12, 12, 12);
        draw_text_outline(c, x + width / 2, y + 30, draw_name, 2, rt::c_black);
    }
    // The large name frame stops here, leaving its middle free for the view in front.
    if (name_only == 1) return;
    const double left = x + (draw_small == 1 ? x_start - kSmallShift : x_start);
    if (draw_viewport == 1)
        draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, left, y + 58, left + 96, y + 154, 24,
                              24, 24, 24);
    const double cx = left + 48, cy = y + 106;
    // The missile test comes first, so arms_type matters only for arms. Beams take every second
    // frame, so arms_sprite 3 draws frame 6; missiles and shots use the number directly.
    if (is_missile())
        c.draw.sprite_ext(c.assets.sprite("spr_missiles"), arms_sprite, cx, cy, kPictureScale, kPictureScale,
                          0, rt::c_white, 1);
    else if (arms_type == 0)
        c.draw.sprite_ext(c.assets.sprite("spr_beams"), arms_sprite * 2, cx, cy, kPictureScale, kPictureScale,
                          0, rt::c_white, 1);
    else
        c.draw.sprite_ext(c.assets.sprite("spr_shots"), arms_sprite, cx, cy, kPictureScale, kPictureScale, 0,
                          rt::c_white, 1);
    // The same shift as for the picture above, so that picture, figures and prices keep their
    // distances on the small card.
    const double shift = draw_small == 1 ? kSmallShift : 0;
    draw_figures(c, x + 132 - shift);
    draw_prices(c, x + midpoint - shift);
}

void obj_weapon_card::draw_figures(rt::Context& c, double left) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    // The order has to match the frames of the icon sheets, because one index picks both the text
    // and its icon.
    const std::string lines[] = {arms_damage_string, second_figure(), third_figure()};
    const rt::SpriteId icons = c.assets.sprite(is_missile() ? "spr_missile_stats" : "spr_weapon_stats");
    for (int i = 0; i < 3; ++i) {
        // The lines lie at 72, 106 and 140, so the middle one is level with the picture's centre.
        const double line_y = y + 72 + i * kFigureGap;
        c.draw.sprite_ext(icons, i, left + 8, line_y, 0.75, 0.75, 0, rt::c_white, 1);
        draw_text_outline(c, left + kIconRoom, line_y, lines[i], 2, rt::c_black);
    }
}

void obj_weapon_card::draw_prices(rt::Context& c, double left) {
    c.draw.set_color(rt::c_white);
    c.draw.line(left, y + 60, left, y + height - 24, 2);
    // The count runs down from 35, so the price jumps 4 units right on odd steps and back on even
    // ones. The colour below tests the count itself and therefore holds steady through the whole
    // shake.
    const double shake = zazz_time > 0 && zazz_gold == 1 ? 4.0 * (zazz_time % 2) : 0;
    int gold_color = rt::c_white;
    if (zazz_time > 0 && zazz_gold == 1)
        if (const auto* screen = c.world.first_as<obj_branching_menu>()) gold_color = screen->or_color;
    c.draw.sprite_ext(c.assets.sprite("spr_hud_gold"), 0, left + 12 + shake, y + 58, kIconScale, kIconScale,
                      0, rt::c_white, 1);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = gold_color,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    // The text takes the same shift as the gold icon. The powerup price below has none, since buy
    // never refuses over powerups.
    draw_text_outline(c, left + 42 + shake, y + 70, arms_cost_string, 2, rt::c_black);
    c.draw.sprite_ext(c.assets.sprite("spr_hud_powerups"),
                      is_missile() ? kMissilePowerupIcon : kArmsPowerupIcon, left + 24, y + 112, kIconScale,
                      kIconScale, 0, rt::c_white, 1);
    c.draw.set_color(rt::c_white);
    draw_text_outline(c, left + 42, y + 112, base::format_number(arms_powerups) + "x", 2, rt::c_black);
}
