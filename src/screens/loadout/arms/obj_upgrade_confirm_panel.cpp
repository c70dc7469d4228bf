/*
 * Takes a purchase from the chosen means of payment to the finished order, or puts the upgrade
 * screen up again for cancel and back. menu_choice decides the course: cancel and back react to
 * presses on themselves, while the payment kinds wait for the button that the timer builds. The
 * resulting operation runs pay, and after_purchase follows only when pay accepts. A refusal leaves
 * the panel standing and starts a countdown that on_step lowers and draw_prices shows as a shake.
 * The creator has to fill the fields before the timer fires, because the button's place and style
 * come from them.
 */
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"

#include "base/number.h"
#include "base/whole.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/loadout/arms/purchase.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/obj_branching_menu.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

// Hands back the result of make_button and keeps no record of it. A caller that wants the button
// to go when it goes has to store the id and destroy it itself.
obj_kd_button* make_upgrade_help_button(rt::Context& c, double x, double y, rt::InstanceId target,
                                        int depth) {
    return ui::make_button(c, {.x = x,
                               .y = y,
                               .width = 20,
                               .height = 20,
                               .the_object = target,
                               .action = "help",
                               .label = "",
                               .picture = kHelpPicture,
                               .depth = depth});
}

namespace {

constexpr double kBuyWidth = 100, kBuyHeight = 36;
constexpr int kButtonDepth = -180;

// The buy button's frame for each upgrade type: one colour per screen.
int buy_style(std::string_view type) {
    // The frames are even because the odd frame after each is its pressed look, so a Missile
    // button takes 2 and 3. "Arms" and any unlisted type fall through to 0.
    if (type == "Missile") return 2;
    if (type == "Drone") return 4;
    if (type == "Fighter") return 6;
    return 0;
}

// Picks the icon frame for a powerup price; "Arms" and unlisted types get frame 0.
int powerup_icon(std::string_view type) {
    if (type == "Missile") return 1;
    if (type == "Drone") return 2;
    if (type == "Fighter") return 3;
    return 0;
}

// Every open screen turns to its after-purchase view.
void show_after_purchase(rt::Context& c, rt::Instance& panel) {
    // The panel goes along as the caller, so this has to run while the panel still exists, before
    // after_purchase destroys it.
    c.world.for_each(obj_menu::kTypeName,
                     [&](rt::Instance& m) { m.on_operation(c, obj_menu::kAfterPurchaseOp, &panel); });
}

} // namespace

void obj_upgrade_confirm_panel::on_create(rt::Context& c) {
    obj_tappable_panel::on_create(c);
    draw_viewport = 0;
    // The creator sets the kind, size and type after creation returns, and until then menu_choice
    // is still kCancel. Waiting one step lets on_timer see the real values.
    set_timer(kBuyButtonTimer, 1);
}

void obj_upgrade_confirm_panel::on_destroy(rt::Context& c) {
    // The button is an instance of its own and would outlive the panel without this. Here -1 means
    // no button, so 0 counts as a usable id.
    if (buy_button >= 0) c.world.destroy(c.world.find(buy_button));
}

void obj_upgrade_confirm_panel::on_step(rt::Context&) {
    // zazz_gems and zazz_powerups stay at 1 when the count reaches 0; they have an effect only
    // while it is above 0.
    if (zazz_time > 0) --zazz_time;
}

void obj_upgrade_confirm_panel::on_timer(rt::Context& c, int timer) {
    if (timer != kBuyButtonTimer || menu_choice == kCancel || menu_choice == kBack) return;
    // The button is centred and ends 4 units above the panel's lower edge, being 36 high and
    // starting 40 up. In a panel 160 wide it runs from 80 - 50 = 30 to 130.
    if (auto* b = ui::make_button(c, {.x = x + width / 2 - kBuyWidth / 2,
                                      .y = y + height - 40,
                                      .width = kBuyWidth,
                                      .height = kBuyHeight,
                                      .the_object = id(),
                                      .action = "buy",
                                      .label = "",
                                      .picture = kBuyPicture,
                                      .draw_style = buy_style(my_upgrade_type),
                                      .depth = kButtonDepth}))
        buy_button = b->id();
}

void obj_upgrade_confirm_panel::on_global_press(rt::Context& c, double px, double py) {
    // Only the cancel and back panels act on a press; the payment panels buy through their button.
    if ((menu_choice == kCancel || menu_choice == kBack) && contains(px, py))
        on_operation(c, kActOp, nullptr);
}

void obj_upgrade_confirm_panel::on_operation(rt::Context& c, int op, rt::Instance*) {
    // The buy button reports with the general action operation, which is treated as the panel's
    // own. The action text is not examined, as the panel builds just this one button.
    if (op == rt::kActionOp) op = kActOp;
    if (op != kActOp) return;
    if (menu_choice == kCancel || menu_choice == kBack) {
        reopen_screen(c);
        return;
    }
    // A successful payment ends with this panel destroyed, so nothing that reads its fields may
    // follow.
    if (pay(c)) after_purchase(c);
}

// Closes the screen that belongs to my_upgrade_type and builds it afresh, which drops whatever
// view it had reached. A type outside the table changes nothing.
void obj_upgrade_confirm_panel::reopen_screen(rt::Context& c) {
    struct Screen {
        const char* type_name;
        const char* screen;
        const char* title;
        double top;
    };
    for (const Screen s :
         {Screen{"Arms", "obj_arms_menu", "ARMS", 576}, Screen{"Missile", "obj_missile_menu", "MISSILE", 576},
          Screen{"Drone", "obj_drone_menu", "DRONE", 128},
          Screen{"Fighter", "obj_fighter_menu", "FIGHTER", 128}}) {
        if (my_upgrade_type != s.type_name) continue;
        // The old screen goes first because destroy_all works by type name and would take the new
        // one with it.
        c.world.destroy_all(s.screen);
        if (auto* menu = c.world.create_as<obj_menu>(s.screen, 0, s.top)) menu->menu_title = s.title;
        return;
    }
}

bool obj_upgrade_confirm_panel::pay(rt::Context& c) {
    // my_arms is one above the item number that is sent: a my_arms of 5 sends "4".
    const std::string item = base::format_number(my_arms - 1);
    const std::string slot_text = base::format_number(slot);
    if (menu_choice == kGems) {
        // The comparison is strict, so holding exactly the price is enough: a price of 3 passes
        // with 3 gems and is refused with 2.
        if (arms_powerups > getPlayerStat(c, "c_pm", "self")) {
            zazz_time = kShakeSteps;
            zazz_gems = 1;
            return false;
        }
        show_after_purchase(c, *this);
        play_sound(c, c.assets.sound("snd_buy_gems"));
        purchase::send_buy_upgrade(c, "G", item, my_upgrade_type, slot_text);
        return true;
    }
    // Only kPowerups is tested against the stat of its type; kUntested skips the test and
    // continues with the same powerup order.
    if (menu_choice == kPowerups &&
        arms_powerups > getPlayerStat(c, purchase::powerup_stat(my_upgrade_type), "self")) {
        zazz_time = kShakeSteps;
        zazz_powerups = 1;
        return false;
    }
    show_after_purchase(c, *this);
    play_sound(c, c.assets.sound("snd_buy_powerups"));
    // The powerup path also calls scr_setUpgrade before it sends the order, while the gem path
    // only sends. Both use the same item and slot texts and differ in the letter "G" or "P".
    scr_setUpgrade(c, my_upgrade_type, item);
    purchase::send_buy_upgrade(c, "P", item, my_upgrade_type, slot_text);
    return true;
}

void obj_upgrade_confirm_panel::after_purchase(rt::Context& c) {
    // These copies are taken before destroy_all removes the panels, this one included, because the
    // branches below still need the values.
    const std::string type = my_upgrade_type;
    const double price = arms_powerups, bought = my_arms;
    c.world.destroy_all(kTypeName);
    if (type == "Arms" || type == "Missile") {
        c.world.for_each(obj_branching_menu::kTypeName,
                         [&](rt::Instance& m) { m.on_operation(c, obj_branching_menu::kStatsOp, nullptr); });
    } else if (type == "Drone") {
        c.world.destroy_all("obj_drone_upgrade_panel");
        // The local write of a drone bought here follows with the older DRONE screen.
        c.world.for_each("obj_drone_menu", [](rt::Instance& m) {
            if (auto* menu = dynamic_cast<obj_menu*>(&m)) menu->menu_mode = 0;
        });
    } else if (type == "Fighter") {
        c.world.destroy_all("obj_fighter_upgrade_panel");
        // A price equal to this cell leads to the fly-in and closes the FIGHTER screen; other
        // prices keep the screen and return it to mode 0. The row for the fly-in is my_arms
        // itself, not the reduced item number: with my_arms 3 it reads row 3, although "2" was
        // sent.
        if (price == base::to_number(c.g->fighter_cost_data.at(1, 1))) {
            gNetworkInput(c, "sm_ui,f#");
            start_fighter_fly_in(c, base::to_number(c.g->fighter_data.at(base::to_whole(bought), 1)));
            c.world.destroy_all("obj_fighter_menu");
        } else {
            c.world.for_each("obj_fighter_menu", [](rt::Instance& m) {
                if (auto* menu = dynamic_cast<obj_menu*>(&m)) menu->menu_mode = 0;
            });
        }
    }
}

void obj_upgrade_confirm_panel::on_draw(rt::Context& c) {
    if (menu_choice == kCancel || menu_choice == kBack) {
        // The cancel and back pictures carry their captions; wider panels stretch them.
        const rt::SpriteId picture = c.assets.sprite(menu_choice == kCancel ? kCancelPicture : kBackPicture);
        draw_sprite_rectangle(c, picture, 0, x, y, x + width, y + height, 16, 16, 16, 16);
        return;
    }
    draw_panel(c);
    draw_prices(c);
}

void obj_upgrade_confirm_panel::draw_prices(rt::Context& c) {
    const auto* screen = c.world.first_as<obj_menu>();
    // The refusal colour comes from the first open menu, with white as the fallback when there is
    // none.
    const int pulse = screen ? screen->or_color : rt::c_white;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    draw_text_outline(c, x + width / 2, y + 12, "Purchase with", 2, rt::c_black);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle});
    if (!arms_cost_string.empty()) {
        c.draw.sprite_ext(c.assets.sprite("spr_hud_gold"), 0, x + 20, y + 44, 0.5, 0.5, 0, rt::c_white, 1);
        draw_text_outline(c, x + 52, y + 56, arms_cost_string, 2, rt::c_black);
    }
    const bool gems = menu_choice == kGems;
    const double dx = shake(gems ? zazz_gems : zazz_powerups);
    // The shift is 0 on even counts, so dx alone would make the colour flicker. At count 35 dx is
    // 4, at 34 it is 0, and the second test keeps refused true for both.
    const bool refused = dx > 0 || (zazz_time > 0 && (gems ? zazz_gems : zazz_powerups) == 1);
    if (gems)
        c.draw.sprite_ext(c.assets.sprite("spr_hud_gems"), 0, x + 20 + dx, y + 80, 0.5, 0.5, 0, rt::c_white,
                          1);
    else
        c.draw.sprite_ext(c.assets.sprite("spr_hud_powerups"), powerup_icon(my_upgrade_type), x + 32 + dx,
                          y + 104, 0.5, 0.5, 0, rt::c_white, 1);
    // Icon and number share dx and so move together, but only the number changes colour.
    c.draw.set_color(refused ? pulse : rt::c_white);
    draw_text_outline(c, x + 52 + dx, y + 104, base::format_number(arms_powerups) + "x", 2, rt::c_black);
    if (gems) {
        // On the older FIGHTER screen the note takes the gem price's colour.
        const bool fighter_screen = c.world.any("obj_fighter_menu");
        c.draw.set_color(fighter_screen && !refused ? rt::c_white : pulse);
        draw_text_outline(c, x + 16, y + 124, "Keep Powerups!", 2, rt::c_black);
    }
}
