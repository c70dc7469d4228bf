/*
 * Shows one computer's level, damage and next price, and sends the request to buy that next level.
 * A step after creation the first timer reads the level and builds the buttons; their presses come
 * back through on_operation, which switches between the two views or calls buy. on_step refreshes
 * the displayed strings from the player's stats and the cost table, and the draw methods only
 * print them. The cached computer_level, refreshed by a timer, is what buy prices from. The slot
 * panel is hidden while the purchase view is open, so whoever closes that view must also show it
 * again.
 */
#include "screens/loadout/drones/obj_computer_panel.h"

#include "base/number.h"
#include "base/whole.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/purchase.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "screens/loadout/drones/drone_rules.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "screens/loadout/drones/slot_picker.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kUpgradeLook = "spr_computer_upgrade_button";
// Frames of the buy picture in the DRONE screens' green.
constexpr int kDroneBuyStyle = 4;
constexpr double kUpgradeWidth = 141, kUpgradeHeight = 29, kUpgradeAboveBottom = 33, kUpgradeLeftOfCentre = 8;
constexpr double kCancelWidth = 240, kCancelHeight = 58, kCancelAboveBottom = 64;
constexpr double kBuyWidth = 100, kBuyHeight = 36, kBuyTop = 260, kBuyPowerupsLeft = 116, kBuyGemsRight = 16;
constexpr double kIconScale = 0.5;

// Falls back as computer_of does: any stat but "f_cmp" means the drone, so the table and the
// record always belong to the same computer.
const base::Table& cost_table(rt::Context& c, std::string_view stat) {
    return stat == "f_cmp" ? c.g->fighter_cost_data : c.g->drone_cost_data;
}

} // namespace

void show_slot_panel(rt::Context& c, std::string_view level_stat, bool show) {
    // The panel is found by type name and driven through the SlotPicker interface, so one function
    // serves both the drone and the fighter panel.
    c.world.for_each(drones::computer_of(level_stat).slot_panel, [&](rt::Instance& i) {
        if (auto* p = dynamic_cast<drones::SlotPicker*>(&i); p && i.alive()) p->show(c, show);
    });
}

void obj_computer_panel::on_create(rt::Context& c) {
    obj_tappable_panel::on_create(c);
    draw_viewport = 0;
    // The build waits a step because it depends on computer_stat: a value assigned right after
    // creation is then in place, where building here would use the "d_cmp" default.
    set_timer(kFirstBuildTimer, 1);
    set_timer(kReadTimer, kReadSteps);
}

void obj_computer_panel::on_destroy(rt::Context& c) {
    remove_controls(c);
}

void obj_computer_panel::read_level(rt::Context& c) {
    // Keeps a copy of the level for buy and for the purchase view's maximum test. The drawing and
    // on_step read the stat afresh, so the copy can trail them by up to kReadSteps.
    const drones::Computer& k = drones::computer_of(computer_stat);
    computer_level = getPlayerStat(c, k.level_stat, "self");
    max_computer_level = k.max_level;
}

void obj_computer_panel::on_timer(rt::Context& c, int timer) {
    if (timer == kFirstBuildTimer) {
        read_level(c);
        build_controls(c);
    } else if (timer == kReadTimer) {
        read_level(c);
        // Each firing sets the timer again; without this the level would be read once more and
        // then stay fixed.
        set_timer(kReadTimer, kReadSteps);
    }
}

void obj_computer_panel::on_step(rt::Context& c) {
    if (zazz_time > 0) --zazz_time;
    if (all_zazz_time > 0) {
        --all_zazz_time;
        if (all_zazz_time > 0)
            if (rt::Instance* b = c.world.find(ok_button)) b->x += all_zazz_time % 2 == 0 ? 5 : -5;
    }
    const drones::Computer& k = drones::computer_of(computer_stat);
    const double level = getPlayerStat(c, k.level_stat, "self");
    const base::Table& t = cost_table(c, computer_stat);
    if (level < k.max_level) {
        // Level 3 is row 4 and its next level row 5. With no computer, -1 gives next row 1, and
        // the row before it is no level, hence the literal "0" for the current damage.
        const long long next = base::to_whole(level) + 2;
        next_damage_string = getNumberString(base::to_number(t.at(next, 3)));
        arms_cost_string = getNumberString(base::to_number(t.at(next, 0)));
        // Kept as the table's own text, not shortened like the gold, because draw_purchase turns
        // it back into a number to work out the gem price.
        arms_powerups = t.at(next, 1);
        current_damage_string = level < 0 ? "0" : getNumberString(base::to_number(t.at(next - 1, 3)));
    } else {
        // The two price strings keep their last values here; draw_normal leaves them out at the
        // maximum.
        current_damage_string = "MAX";
        next_damage_string.clear();
    }
}

void obj_computer_panel::build_controls(rt::Context& c) {
    // Clearing first lets this run at any time, also from kBuildControlsOp, without leaving a
    // second set of buttons whose ids are lost.
    remove_controls(c);
    const double level = getPlayerStat(c, drones::computer_of(computer_stat).level_stat, "self");
    const double centre = x + width / 2;
    if (panel_mode == kNormalView) {
        if (level >= drones::computer_of(computer_stat).max_level) return;
        ok_button = drones::make_panel_button(c, id(), centre - kUpgradeLeftOfCentre,
                                              y + height - kUpgradeAboveBottom, kUpgradeWidth, kUpgradeHeight,
                                              "upgrade", kUpgradeLook);
        return;
    }
    // Fresh buy buttons come with a fresh right to send one request; this is the only place that
    // lifts the block set by buy.
    requested = 0;
    cancel_button =
        drones::make_panel_button(c, id(), centre - kCancelWidth / 2, y + height - kCancelAboveBottom,
                                  kCancelWidth, kCancelHeight, "cancel", kCancelPicture);
    const auto buy_button = [&](double left, const char* action) {
        return drones::make_panel_button(c, id(), left, y + kBuyTop, kBuyWidth, kBuyHeight, action,
                                         kBuyPicture, kDroneBuyStyle);
    };
    buy_powerups_button = buy_button(centre - kBuyPowerupsLeft, "buy_powerups");
    buy_gems_button = buy_button(centre + kBuyGemsRight, "buy_gems");
}

void obj_computer_panel::remove_controls(rt::Context& c) {
    for (rt::InstanceId* b : {&ok_button, &cancel_button, &buy_powerups_button, &buy_gems_button}) {
        // The ids go back to -1 so that a second call, or a lookup in buy, does not reach for a
        // button already destroyed.
        c.world.destroy(c.world.find(*b));
        *b = -1;
    }
}

void obj_computer_panel::enter_purchase_view(rt::Context& c) {
    // The buttons are placed from y, height and panel_mode, so they are removed before these
    // change and built after. The panel grows upwards with its bottom edge fixed: y 400 and height
    // 120 become y 162 and height 358, both ending at 520.
    remove_controls(c);
    panel_mode = kPurchaseView;
    y -= kPurchaseGrowth;
    height += kPurchaseGrowth;
    build_controls(c);
    show_slot_panel(c, computer_stat, false);
}

void obj_computer_panel::leave_purchase_view(rt::Context& c) {
    // Without this test a second call, say an acknowledgement after "cancel", would push the panel
    // down and shrink it by another 238. The slot panel is left to the callers, which show it
    // themselves.
    if (panel_mode != kPurchaseView) return;
    remove_controls(c);
    panel_mode = kNormalView;
    y += kPurchaseGrowth;
    height -= kPurchaseGrowth;
    build_controls(c);
}

void obj_computer_panel::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildControlsOp) build_controls(c);
    if (op == kRemoveControlsOp) remove_controls(c);
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    // After the switch the code runs on into the purchase tests below, where "upgrade" matches no
    // action. The buy and cancel actions count only while the purchase view is open.
    if (action == "upgrade" && panel_mode == kNormalView) enter_purchase_view(c);
    if (panel_mode != kPurchaseView) return;
    if (action == "cancel") {
        leave_purchase_view(c);
        show_slot_panel(c, computer_stat, true);
    }
    if (action == "buy_powerups") buy(c, false);
    if (action == "buy_gems") buy(c, true);
}

// Checks the price against the player's gold and the chosen second currency, then either starts
// the shake or sends one request. No stat is changed here.
void obj_computer_panel::buy(rt::Context& c, bool gems) {
    if (requested == 1) return;
    const drones::Computer& k = drones::computer_of(computer_stat);
    const base::Table& t = cost_table(c, computer_stat);
    const long long row = base::to_whole(computer_level) + 2;
    // At the maximum, or past the table's last level, there is nothing to buy.
    if (computer_level >= k.max_level || row < 1 || static_cast<std::size_t>(row) >= t.rows()) return;
    const double gold_price = base::to_number(t.at(row, 0));
    const double powerup_price = base::to_number(t.at(row, 1));
    zazz_type = gems ? 1 : 0;
    // The old refusal is wiped first, so zazz_time above 0 further down can only come from this
    // attempt.
    zazz_time = zazz_gold = zazz_powerups = 0;
    if (gold_price > c.g->gold) {
        zazz_time = kShakeSteps;
        zazz_gold = 1;
    }
    // The table prices the level in powerups. For gems that figure is converted by scr_getGemCost
    // and compared with the "c_pm" stat instead of the computer's own powerup stat.
    const double paid = gems ? weapons::scr_getGemCost(powerup_price) : powerup_price;
    const double held = getPlayerStat(c, gems ? "c_pm" : k.powerup_stat, "self");
    if (paid > held) {
        zazz_time = kShakeSteps;
        zazz_powerups = 1;
    }
    // Both prices are tested before leaving, so a player short of gold and powerups sees both
    // figures shake together.
    if (zazz_time > 0) return;
    purchase::send_buy_upgrade(c, gems ? "G" : "P", "-2", k.kind, "-1");
    requested = 1;
    // The buttons stay visible but disabled; the next build_controls replaces them with new ones.
    for (rt::InstanceId b : {buy_powerups_button, buy_gems_button})
        if (auto* button = c.world.find_as<obj_kd_button>(b)) button->enabled = 0;
}

void obj_computer_panel::on_draw(rt::Context& c) {
    if (hide == 1) return;
    draw_panel(c);
    if (panel_mode == kNormalView)
        draw_normal(c);
    else
        draw_purchase(c);
}

void obj_computer_panel::draw_picture(rt::Context& c, double level, double left, double top) {
    draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, left, top, left + 96, top + 96, 24, 24,
                          24, 24);
    // The level is used directly as the picture's frame, so with no computer (-1) only the empty
    // frame is drawn.
    if (level < 0) return;
    c.draw.sprite_ext(c.assets.sprite(computer_sprite), level, left + 48, top + 48, 1, 1, 0, rt::c_white, 1);
}

void obj_computer_panel::draw_normal(rt::Context& c) {
    const double level = getPlayerStat(c, drones::computer_of(computer_stat).level_stat, "self");
    draw_picture(c, level, x + 12, y + 16);
    drones::draw_panel_title(c, x + 108, y, width - 108, computer_name);
    const double left = x + 118;
    if (level < drones::computer_of(computer_stat).max_level) {
        drones::draw_icon_text(c, drones::kGoldIcon, 0, left, y + 50, kIconScale, arms_cost_string,
                               rt::c_white);
        drones::draw_icon_text(c, drones::kPowerupIcons, powerup_type, left + 96, y + 50, kIconScale,
                               arms_powerups + "x", rt::c_white);
    }
    drones::draw_icon_text(c, drones::kDamageIcon, 0, left, y + 76, kIconScale, current_damage_string,
                           rt::c_white);
}

void obj_computer_panel::draw_purchase(rt::Context& c) {
    drones::draw_panel_title(c, x, y, width, "Upgrade Computer");
    const double centre = x + width / 2;
    int shake_color = rt::c_white;
    // The refused figures take the open menu's or_color; with no menu in the room they stay white
    // and only shake.
    if (const auto* screen = c.world.first_as<obj_menu>()) shake_color = screen->or_color;
    const std::string gem_price =
        base::format_number(weapons::scr_getGemCost(base::to_number(arms_powerups))) + "x";
    for (int column = 0; column < 2; ++column) {
        const double left = column == 0 ? centre - kBuyPowerupsLeft : centre + kBuyGemsRight;
        // Column 0 is powerups and column 1 gems, the same numbering buy stores in zazz_type, so
        // only the column that was pressed reacts.
        const bool tried = zazz_time > 0 && zazz_type == column;
        // The offset alternates with the countdown: 4 units at 33 steps left, 0 at 32.
        const double shake = tried ? 4.0 * (zazz_time % 2) : 0;
        c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                               .color = rt::c_white,
                               .halign = rt::HAlign::Left,
                               .valign = rt::VAlign::Middle,
                               .alpha = 1});
        draw_text_outline(c, left, y + 60, "Purchase with", 2, rt::c_black);
        const bool gold_refused = tried && zazz_gold == 1, price_refused = tried && zazz_powerups == 1;
        drones::draw_icon_text(c, drones::kGoldIcon, 0, left + (gold_refused ? shake : 0), y + 76, kIconScale,
                               arms_cost_string, gold_refused ? shake_color : rt::c_white);
        if (column == 0)
            drones::draw_icon_text(c, drones::kPowerupIcons, powerup_type, left + (price_refused ? shake : 0),
                                   y + 106, kIconScale, arms_powerups + "x",
                                   price_refused ? shake_color : rt::c_white);
        else
            drones::draw_icon_text(c, drones::kGemIcon, 0, left + (price_refused ? shake : 0), y + 106,
                                   kIconScale, gem_price, price_refused ? shake_color : rt::c_white);
    }
    const double level = getPlayerStat(c, drones::computer_of(computer_stat).level_stat, "self");
    const double left = centre - kBuyPowerupsLeft;
    drones::draw_icon_text(c, drones::kDamageIcon, 0, left, y + 136, kIconScale, current_damage_string,
                           rt::c_white);
    draw_picture(c, level, left, y + 158);
    // At the maximum there is no next level to show on the right. The second test keeps the 0 that
    // max_computer_level holds before the first read from counting as a maximum.
    if (computer_level >= max_computer_level && max_computer_level > 0) return;
    const double right = centre + kBuyGemsRight;
    drones::draw_icon_text(c, drones::kDamageIcon, 0, right, y + 136, kIconScale, next_damage_string,
                           rt::c_white);
    draw_picture(c, level + 1, right, y + 158);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    draw_text_outline(c, (left + 96 + right) / 2, y + 206, "--into->", 2, rt::c_black);
}

void return_computer_panels(rt::Context& c, std::string_view level_stat) {
    c.world.for_each(obj_computer_panel::kTypeName, [&](rt::Instance& i) {
        auto* p = dynamic_cast<obj_computer_panel*>(&i);
        // Only a panel of this stat with its purchase view open is touched, so an acknowledgement
        // for the drone computer leaves a fighter panel as it is, and a panel already cancelled
        // does not move.
        if (!p || !p->alive() || p->computer_stat != level_stat ||
            p->panel_mode != obj_computer_panel::kPurchaseView)
            return;
        p->leave_purchase_view(c);
        show_slot_panel(c, level_stat, true);
    });
}
