/*
 * Runs the screen from two timers: one builds the controls once, the other keeps refreshing the
 * name and looks. The controls are instances of their own, held by id, so on_step moves them by
 * the distance the menu itself moved and on_destroy removes them. Button presses come back through
 * on_operation as action names for act, while the pictures and the auto-fire box are drawn
 * directly and the box is tested in on_global_press.
 */
#include "screens/progression/character/obj_character_menu.h"

#include <algorithm>

#include "base/number.h"
#include "battle/level/flow/obj_music_controller.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/progression/character/character_look.h"
#include "screens/progression/character/character_stats.h"
#include "screens/progression/character/obj_cosmetic_dialog.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "screens/progression/character/obj_sell_dialog.h"
#include "screens/progression/character/obj_stats_dialog.h"
#include "screens/progression/character/obj_text_modal.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr double kButtonHeight = 40, kSide = 24, kGap = 12, kPilotTop = 100, kPilotSize = 128;

} // namespace

void obj_character_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    final_y = kRestY;
    gNetworkInput(c, "sm_ui,h#");
    read_copies(c);
    avatar_before = player_avatar;
    // Also tells build whether to make "Enter Name" (0) or "Sell" (1).
    ship_shown = character::is_unchosen_name(c.g->username) ? 0 : 1;
    set_timer(kBuildTimer, 1);
    set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_character_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    // An id in this list can be stale: refresh destroys the name button but leaves its id here.
    // Whoever walks the list has to go through find.
    for (rt::InstanceId b : my_buttons)
        c.world.destroy(c.world.find(b));
    c.world.destroy(c.world.find(inventory_panel));
    // The screen keeps no ids of these dialogs, so they are removed by type.
    c.world.destroy_all<obj_cosmetic_dialog>();
}

// Relative to the screen's x. The layout, the press test and the drawing all use it, which keeps
// the box's picture and its press region together.
double obj_character_menu::box_left() const {
    return width - kBoxFromRight;
}

rt::InstanceId obj_character_menu::add_button(rt::Context& c, double left, double top, double w,
                                              std::string_view label, std::string_view act_name,
                                              bool to_music) {
    return character::add_screen_button(c, id(), my_buttons,
                                        {left, top, w, kButtonHeight, label, act_name, to_music});
}

void obj_character_menu::build(rt::Context& c) {
    menu_title = c.g->username;
    // The switches and the name or Sell stand at the right of the pictures; Change Avatar and Stats left
    // of the auto-fire box.
    const double w = box_left() - kSide - kGap, left = x + kSide, top = y + kBoxTop;
    const double sw = 110, right = x + width - kSide - sw;
    // The switches carry only their icons, side by side; a blank label keeps the button face stretched
    // to the switch (an empty one would draw the face at its own size).
    const double switch_w = (sw - 6) / 2;
    character::add_screen_button(c, id(), my_buttons,
                                 {right, y + kPilotTop, switch_w, kButtonHeight, " ", "sound", true,
                                  character::kAudioIcons, character::kSoundIcon});
    character::add_screen_button(c, id(), my_buttons,
                                 {right + switch_w + 6, y + kPilotTop, switch_w, kButtonHeight, " ", "music",
                                  true, character::kAudioIcons, character::kMusicIcon});
    const double second = y + kPilotTop + kButtonHeight + 4;
    // "Enter Name" and "Sell" share this place; ship_shown lets only one of them be made.
    if (ship_shown == 0) name_button = add_button(c, right, second, sw, "Enter Name", "name");
    avatar_button = add_button(c, left, top, w, "Change Avatar", "avatar");
    add_button(c, left, top + kButtonHeight + 4, w, "Stats", "stats");
    if (ship_shown == 1) add_button(c, right, second, sw, "Sell", "sell");
    if (auto* p = c.world.create<obj_inventory_panel>(x + kPanelLeft, y + kPanelTop)) {
        // Leaves 54 units at each side of the view when the menu's x is 0.
        p->width = ui::view_width(c) - 2 * kPanelLeft;
        p->height = kPanelHeight;
        p->inventory_type = obj_inventory_panel::kItems;
        p->draw_viewport = 0;
        inventory_panel = p->id();
    }
}

// The build timer is not set again, so the controls are made once; the refresh timer is rearmed at
// each firing.
void obj_character_menu::on_timer(rt::Context& c, int timer) {
    if (timer == kBuildTimer) build(c);
    if (timer != kRefreshTimer) return;
    refresh(c);
    set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_character_menu::refresh(rt::Context& c) {
    if (!character::is_unchosen_name(c.g->username)) {
        c.world.destroy(c.world.find(name_button));
        name_button = 0;
        ship_shown = 1;
    }
    menu_title = c.g->username;
    // This compares the copies of earlier refreshes, before read_copies below fetches new ones, so
    // a new face counts one refresh after it was read. If the face goes from 3 to 7, the refresh
    // that reads 7 leaves avatar_before at 3, and the next finds 7 != 3 and enables the button.
    // The first refresh enables it in any case.
    if (!refreshed || player_avatar != avatar_before)
        if (auto* b = c.world.find_as<obj_kd_button>(avatar_button)) b->enabled = 1;
    refreshed = true;
    // Has to stand between the test and read_copies: set after the read it would equal
    // player_avatar, and no change would be noticed.
    avatar_before = player_avatar;
    read_copies(c);
}

void obj_character_menu::on_step(rt::Context& c) {
    const double before = y;
    obj_menu::on_step(c);
    // The base step is what moves y. A menu that is no longer alive after it, or that stood still,
    // has nothing to carry along.
    if (!alive() || y == before) return;
    const double dy = y - before;
    for (rt::InstanceId b : my_buttons)
        if (rt::Instance* i = c.world.find(b)) i->y += dy;
    if (rt::Instance* p = c.world.find(inventory_panel)) p->y += dy;
    // A dialog opened on the panel while the screen slides goes with it; its buttons would else end
    // below the view.
    c.world.for_each(obj_cosmetic_dialog::kTypeName, [&](rt::Instance& i) {
        if (auto* d = dynamic_cast<obj_cosmetic_dialog*>(&i)) d->shift(c, dy);
    });
}

void obj_character_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == rt::kActionOp) act(c, caller_text(caller, "action"));
}

void obj_character_menu::act(rt::Context& c, const std::string& action) {
    if (action == "name") {
        open_name_entry(c, id());
    } else if (action == "avatar") {
        gNetworkInput(c, "sm_changeAvatar#");
        // Stops a second request while the first is open; refresh enables the button again once it
        // sees the face change.
        if (auto* b = c.world.find_as<obj_kd_button>(avatar_button)) b->enabled = 0;
    } else if (action == "sell") {
        // The menus are closed before the dialog opens, so the closing cannot take the new dialog
        // with it. "stats" below keeps the same order.
        close_every_menu(c);
        open_sell_dialog(c);
    } else if (action == "stats") {
        close_every_menu(c);
        open_stats_dialog(c);
    }
}

void obj_character_menu::on_global_hold(rt::Context&, double px, double py) {
    pointer_x = px;
    pointer_y = py;
}

void obj_character_menu::on_global_press(rt::Context& c, double px, double py) {
    pointer_x = px;
    pointer_y = py;
    // Without this test a press on a dialog lying over the box would also change the auto-fire
    // mode beneath it. The pointer is stored first, so the readout follows even then.
    if (c.world.any(obj_modal_dialog::kTypeName)) return;
    if (character::in_auto_fire_box(px, py, x + box_left(), y + kBoxTop))
        character::press_auto_fire_box(c, autofire_index);
}

void obj_character_menu::on_draw(rt::Context& c) {
    draw_menu(c);
    // PilotLooks takes avatar, mask, hat, while CharacterCopies declares the hat before the mask;
    // all are doubles, so a swap would compile unnoticed.
    character::draw_pilot_picture(c, {player_avatar, avatar_mask, avatar_hat}, x + kSide, y + kPilotTop,
                                  kPilotSize);
    if (ship_shown == 1)
        character::draw_ship_picture(c, ship_skin, x + kSide + kPilotSize + kGap, y + kPilotTop, kPilotSize,
                                     kPilotSize);
    character::draw_auto_fire_box(c, x + box_left(), y + kBoxTop, autofire_index);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    // The position is relative to the menu's corner: with the menu at y 128, a pointer at y 400
    // reads 272.
    c.draw.text(x + kSide, y + kPilotTop - 22,
                base::format_number(pointer_x - x) + "x" + base::format_number(pointer_y - y));
}
