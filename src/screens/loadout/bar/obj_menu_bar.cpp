/*
 * Runs the row of six buttons along the bottom of the view and the badges drawn over it. The
 * buttons are separate instances whose ids the bar keeps, so it must remove them itself. A
 * repeating refresh recomputes the badges and rewrites each lockable button's action and picture.
 * A press comes back through handle_action, where that action text decides between opening a
 * screen and showing the locked notice.
 */
#include "screens/loadout/bar/obj_menu_bar.h"

#include <cmath>
#include <string>

#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/level/flow/obj_checkpoint_transition.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "runtime/input.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

// Falls back to the surface height while the view has no camera height.
double view_height(rt::Context& c) {
    return c.view(0).cam_h > 0 ? c.view(0).cam_h : c.surface_height();
}

} // namespace

void obj_menu_bar::on_create(rt::Context& c) {
    // A view 512 wide gives buttons of 85, six of them filling 510. This must be set before
    // build_bar, which uses it for positions and for the choice of pictures.
    button_width = 85 * ui::view_width(c) / 512;
    depth = -200;
    build_bar(c);
    new_arms = new_missile = new_drone = new_fighter = new_harvest = 0;
    // The badges start dark, and the first refresh one step later fills them in.
    set_timer(kRefreshTimer, 1);
    new_scale = 1;
    scale_delta = 0.1;
}

void obj_menu_bar::on_destroy(rt::Context& c) {
    // The buttons would otherwise outlive the bar they report to.
    remove_bar(c);
}

void obj_menu_bar::on_step(rt::Context&) {
    // The offset swings between -1 and 1, a full swing taking about 63 steps.
    y_bounce = std::sin(cyclic);
    cyclic += 0.1;
    // The scale runs 1.1, 1.2, 1.3 and then turns, down to about 0.7 and back. One step of 0.1
    // returns it inside the limits, so the sign does not flip again on the next step.
    if (new_scale > 1.25 || new_scale < 0.75) scale_delta = -scale_delta;
    new_scale += scale_delta;
}

void obj_menu_bar::on_timer(rt::Context& c, int timer) {
    if (timer == kRefreshTimer) refresh(c);
}

void obj_menu_bar::refresh(rt::Context& c) {
    const auto badges = bar::upgrade_badges(c);
    new_arms = badges[0];
    new_missile = badges[1];
    new_drone = badges[2];
    new_fighter = badges[3];
    // Runs before the lock states are set, so a shop unlocked now shows as open in this same
    // refresh.
    shop_unlock(c);
    // ARMS is left out because it has no lock.
    for (int index : {bar::kShop, bar::kSpace, bar::kFighter, bar::kDrone, bar::kMissile})
        if (obj_kd_button* b = button(c, index)) set_lock_state(c, *b, index);
    new_harvest = bar::harvest_badge(c);
    // Each refresh schedules the next one.
    set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_menu_bar::shop_unlock(rt::Context& c) {
    // The stat is raised to 4 below, so this test also keeps the dialog from appearing at every
    // refresh.
    if (!c.g || getPlayerStat(c, "u_p", "self") >= 4) return;
    // A shop level the server has not sent yet (0 or below) unlocks nothing: it would open the shop,
    // and its dialog, in the first room of every new player.
    const double shop_level = getBalanceStat(c, "shp_u");
    if (shop_level <= 0 || c.g->level < shop_level) return;
    bhv_sps(c, "u_p", 4.0, "setup"); // kept locally: nothing goes to the server
    open_information_box(c, {0, ui::view_width(c), "Shop Unlocked",
                             "Buy powerful tools and support the game in the Shop menu.",
                             c.assets.sprite("spr_notice_shop"), 0, false});
}

obj_kd_button* obj_menu_bar::button(rt::Context& c, int index) const {
    // The index is checked before it is used on the array; callers must expect null.
    if (index < 0 || index >= bar::kButtons) return nullptr;
    return c.world.find_as<obj_kd_button>(buttons[static_cast<std::size_t>(index)]);
}

// Writes the action that handle_action later branches on: "open" ends in toggle, "unlock_alert" in
// unlock_notice, which reads the three unlock fields set here.
void obj_menu_bar::set_lock_state(rt::Context& c, obj_kd_button& b, int index) {
    const bar::ButtonRow& row = bar::kRows[static_cast<std::size_t>(index)];
    const bool wide = bar::wide_pictures(button_width);
    if (bar::button_open(c, index)) {
        b.action = "open";
        b.draw_spr = c.assets.sprite(wide ? row.wide : row.narrow);
        return;
    }
    b.action = "unlock_alert";
    b.draw_spr = c.assets.sprite(wide ? bar::kLockedWide : bar::kLocked);
    b.unlockName = row.unlock_name;
    b.unlockLevel = row.unlock_level;
    b.unlockThing = c.assets.sprite(row.notice);
}

void obj_menu_bar::build_bar(rt::Context& c) {
    // Clearing first lets the bar be built again without leaving a second set of buttons behind.
    remove_bar(c);
    const double top = view_height(c) - kButtonHeight;
    const bool wide = bar::wide_pictures(button_width);
    for (int i = 0; i < bar::kButtons; ++i) {
        const bar::ButtonRow& row = bar::kRows[static_cast<std::size_t>(i)];
        obj_kd_button* b = ui::make_button(c, {.x = i * button_width,
                                               .y = top,
                                               .width = button_width,
                                               .height = kButtonHeight,
                                               .the_object = id(),
                                               .action = "open",
                                               .label = wide ? " " : "",
                                               .picture = wide ? row.wide : row.narrow,
                                               .depth = kButtonDepth,
                                               .uiTextValue = row.title});
        if (!b) continue;
        // Locked buttons are enabled too, since pressing one brings up its notice.
        b->enabled = 1;
        b->menu_to_open = c.types.find(row.screen);
        // Replaces the "open" action and picture given above when the button is locked.
        set_lock_state(c, *b, i);
        buttons[static_cast<std::size_t>(i)] = b->id();
    }
}

// Buttons that are already gone are skipped, and zeroing the ids makes a repeated call harmless.
// The destroy event, the remove operation and every rebuild rely on that.
void obj_menu_bar::remove_bar(rt::Context& c) {
    for (rt::InstanceId& b : buttons) {
        if (rt::Instance* i = c.world.find(b)) c.world.destroy(i);
        b = 0;
    }
}

void obj_menu_bar::on_draw(rt::Context& c) {
    // Any one of these screens hides all the badges; the buttons are not affected.
    for (const char* screen : {"obj_prestige_menu", "obj_premium_menu", "obj_prestige_begin"})
        if (c.world.count(screen) > 0) return;
    const double badge_y = view_height(c) - 40 + y_bounce;
    const rt::SpriteId badge = c.assets.sprite("spr_new_upgrade");
    const std::array<int, 4> flags{new_arms, new_missile, new_drone, new_fighter};
    // Each badge sits on the right edge of its button: with a width of 85, ARMS at 85 and MISSILE
    // at 170.
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            c.draw.sprite_ext(badge, 0, static_cast<double>(i + 1) * button_width, badge_y, new_scale,
                              new_scale, 0, rt::c_white, 1);
    // Shares the FIGHTER button with its upgrade badge but stands 20 further left, at 320 against
    // 340 for a width of 85.
    if (new_harvest)
        c.draw.sprite_ext(c.assets.sprite("spr_returned_harvest"), 0, 4 * button_width - 20, badge_y,
                          new_scale, new_scale, 0, rt::c_white, 1);
}

void obj_menu_bar::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case kToggleOp:
        if (caller_text(caller, "uiControlName") == "close")
            close_every_menu(c);
        else
            toggle(c, caller, 128);
        return;
    case kRemoveOp:
        remove_bar(c);
        return;
    case kBuildOp:
        build_bar(c);
        return;
    default:
        obj_menu_controller::on_operation(c, op, caller);
    }
}

bool obj_menu_bar::handle_action(rt::Context& c, rt::Instance* caller) {
    const std::string action = caller_text(caller, "action");
    // Only "close" is left to the base class. Any action not named below is treated as a request
    // to toggle a screen.
    if (action == "close") return obj_menu_controller::handle_action(c, caller);
    if (action == "unlock_alert")
        unlock_notice(c, caller);
    else if (action == "enter_grind")
        enter_grind(c);
    else if (action == "open_rating")
        open_rating(c, caller);
    else
        toggle(c, caller, kScreenY);
    return true;
}

void obj_menu_bar::toggle(rt::Context& c, rt::Instance* caller, double screen_y) {
    const rt::Target screen = caller_target(caller, "menu_to_open");
    // Only a type may pass: values from kFirstInstanceId upward are instances, and zero or less
    // names nothing.
    if (screen <= 0 || screen >= rt::kFirstInstanceId || !c.types.valid(static_cast<rt::TypeId>(screen)))
        return;
    const auto type = static_cast<rt::TypeId>(screen);
    // A second press on the same button closes the screen instead of opening another.
    if (c.world.count(type) > 0) {
        c.world.destroy(screen);
        return;
    }
    auto* menu = dynamic_cast<obj_menu*>(c.world.create(type, 0, screen_y));
    if (!menu) return;
    const std::string title = caller_text(caller, "uiTextValue");
    menu->menu_title = title;
    // The nameplate follows the title's row, so "MISSILE" gives 1. SHOP lies past the end of this
    // loop, and it and unknown titles keep the menu's own value.
    for (int i = 0; i <= bar::kSpace; ++i)
        if (bar::kRows[static_cast<std::size_t>(i)].title == title) menu->nameplate_sprite = i;
}

void obj_menu_bar::unlock_notice(rt::Context& c, rt::Instance* caller) {
    close_every_menu(c);
    const std::string name = caller_text(caller, "unlockName");
    bool shown = false;
    // Dialogs are matched by title, so a notice for another button does not count as this one
    // being shown.
    c.world.for_each(obj_modal_dialog::kTypeName, [&](rt::Instance& i) {
        if (auto* d = dynamic_cast<obj_modal_dialog*>(&i); d && d->title_string == name) shown = true;
    });
    if (shown) {
        close_every_dialog(c); // the second press takes the notice away
        return;
    }
    const std::string level = caller_text(caller, "unlockLevel");
    // A level of "20" reads "Unlocked at level 20", while "-1" marks the button that opens by
    // prestige.
    const std::string body = level == "-1" ? "Unlocked after first prestige." : "Unlocked at level " + level;
    const auto picture = static_cast<rt::SpriteId>(caller_number(caller, "unlockThing", rt::kNone));
    // The box is inset by 32 on both sides: a view 512 wide leaves 448.
    open_information_box(c, {32, ui::view_width(c) - 64, name, body, picture, 0, true});
}

void obj_menu_bar::enter_grind(rt::Context& c) {
    // The bosses end quietly; the AI fighter in the third partner slot leaves, and the grind alert goes.
    end_bosses_quietly(c, this);
    if (c.g) {
        // A slot without a living ship is passed over, and the message to the server still goes
        // out.
        if (rt::Instance* fighter = c.world.find(c.g->network_ship[2])) c.world.destroy(fighter);
    }
    gNetworkInput(c, "sm_GrindMode");
    remove_alerts(c, kGrindAlertKind);
    close_every_dialog(c);
}

void obj_menu_bar::open_rating(rt::Context& c, rt::Instance* caller) {
    // Dialogs close in every case, even when the press only shuts the rating screen or opens
    // nothing.
    close_every_dialog(c);
    if (c.world.count("obj_rate_menu") > 0) {
        c.world.destroy_all("obj_rate_menu");
        return;
    }
    // Without a wingmate class there is nobody to rate, so no screen opens.
    if (!c.g || c.g->wingmate_class.empty()) return;
    if (auto* menu = dynamic_cast<obj_menu*>(c.world.create("obj_rate_menu", 0, 108)))
        menu->menu_title = caller_text(caller, "uiTextValue");
}

void obj_menu_bar::on_key(rt::Context& c, int code) {
    // The base class handles the key first, whatever it is.
    obj_menu_controller::on_key(c, code);
    if (code == 'A') open_checkpoint(c);
}

void obj_menu_bar::open_checkpoint(rt::Context& c) {
    Globals& g = *c.g;
    // Enemies are only hidden here, not destroyed.
    c.world.for_each(obj_enemy_base::kTypeName, [](rt::Instance& enemy) { enemy.visible = false; });
    rt::SpriteId partner = rt::kNone;
    // Later slots overwrite earlier ones: the partner sprite comes from the last ship found that
    // is not the local one, and wing_x from the last ship found at all. With no ship found,
    // was_auto and wing_x keep their former values.
    for (const rt::InstanceId slot : g.network_ship) {
        rt::Instance* ship = c.world.find(slot);
        if (!ship) continue;
        if (ship->id() != g.local_ship) partner = ship->sprite_index;
        if (const auto* carrier = dynamic_cast<const ShotCarrier*>(ship)) g.was_auto = carrier->is_auto;
        g.wing_x = ship->x;
    }
    auto* screen = c.world.create<obj_checkpoint_transition>(0, 0);
    if (!screen) return;
    const rt::Instance* local = c.world.find(g.local_ship);
    // Either wing may have no sprite, when the local ship is gone or no partner was found.
    screen->left_wing_sprite = local ? local->sprite_index : rt::kNone;
    screen->right_wing_sprite = partner;
    screen->is_auto = g.was_auto;
}
