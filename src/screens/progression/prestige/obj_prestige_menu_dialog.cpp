/*
 * Handles the dialogs over the upgrade trees: one for a prestige node, one for a premium node, and
 * the confirmation of the prestige itself. A node dialog copies texts and prices from its node
 * with take_node, but looks the node up again by id whenever it needs or changes the status.
 * Prestige picks change only local state, namely the node's status, the screen's letter table and
 * its two totals, which must stay in step. Premium purchases go to the server at once. Every
 * dialog disables its screen's buttons when it is made and enables them when it goes.
 */
#include "screens/progression/prestige/obj_prestige_menu_dialog.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "battle/level/hud/obj_prestige_resource_display.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/prestige/upgrade_look.h"
#include "screens/progression/prestige/upgrade_rules.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/obj_kd_image_button.h"
#include "ui/ui_look.h"

namespace {

// Far below the screens' own -110, and a lower depth is drawn nearer the front.
constexpr int kButtonDepth = -380; // the dialogs' buttons
constexpr double kMargin = 16, kRow = 80, kPriceButtonWidth = 128, kSideButtonWidth = 192;
constexpr double kIconBox = 96;

} // namespace

// Must come before build_buttons and the first draw, which rely on these copies. Prices and texts
// are fixed from here on; later changes to the node do not reach the dialog, apart from its
// status, which is read live.
void obj_upgrade_node_dialog::take_node(const obj_upgrade_tree_item& from) {
    node = from.id();
    icon = static_cast<int>(from.icon);
    icon_index = from.icon_index;
    children = from.children;
    title_string = from.name_string;
    body_string = from.description_string;
    prestige_cost = from.prestige_cost;
    premium_cost = from.premium_cost;
    req_targ = from.req_targ;
    card = from.card;
}

// Names the screen that the disable and enable calls go to, so both dialogs can share one
// on_create and on_destroy.
const char* obj_upgrade_node_dialog::screen_type() const {
    return premium ? obj_premium_menu::kTypeName : obj_prestige_menu::kTypeName;
}

void obj_upgrade_node_dialog::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    draw_things = 0;
    c.world.call(c.types.find(screen_type()), obj_upgrade_screen::kDisableOp, this);
}

void obj_upgrade_node_dialog::on_destroy(rt::Context& c) {
    obj_modal_dialog::on_destroy(c);
    for (rt::InstanceId b : {close_text_button, side_button, gem_button, stardust_button})
        c.world.destroy(c.world.find(b));
    // Undoes the disabling in on_create. Without it the screen's buttons would stay dead after the
    // dialog has gone.
    c.world.call(c.types.find(screen_type()), obj_upgrade_screen::kEnableOp, this);
}

// Counts the shake down by one a step and stops at 0, where draw_prices shows the row at rest.
void obj_upgrade_node_dialog::on_step(rt::Context&) {
    if (zazz_time > 0) zazz_time -= 1;
}

// Null when the dialog was opened without a node or the node has since been removed, so callers
// test the result.
obj_upgrade_tree_item* obj_upgrade_node_dialog::own_node(rt::Context& c) const {
    return node == 0 ? nullptr : c.world.find_as<obj_upgrade_tree_item>(node);
}

void obj_upgrade_node_dialog::build_buttons(rt::Context& c) {
    build_corner_close(c, x + width - 32, y - 2);
    if (auto* b = ui::make_button(c, {.x = x + kMargin,
                                      .y = y + height - kRow,
                                      .width = 128,
                                      .height = 64,
                                      .the_object = id(),
                                      .action = "close",
                                      .label = "Close",
                                      .picture = ui::kLargeButtonWindow,
                                      .font = ui::kButtonFont,
                                      .depth = kButtonDepth}))
        close_text_button = b->id();
    // Without a living node there is nothing to buy, and the dialog keeps only its two ways to
    // close.
    const obj_upgrade_tree_item* n = own_node(c);
    if (!n) return;
    const int status = n->status(c);
    // Status 1 is what a completed premium purchase sets, so such a node offers no price buttons.
    // The derived dialogs decide what the other statuses show.
    if (status != 1) build_price_buttons(c, status);
}

// The drop is measured upwards from the dialog's lower edge. draw_prices uses the same drops,
// which keeps each button level with its price. The result is 0 if no button was made.
rt::InstanceId obj_upgrade_node_dialog::price_button(rt::Context& c, double drop, const std::string& what,
                                                     const std::string& label) {
    auto* b = ui::make_button(c, {.x = x + width - kMargin - kPriceButtonWidth,
                                  .y = y + height - drop,
                                  .width = kPriceButtonWidth,
                                  .height = 64,
                                  .the_object = id(),
                                  .action = what,
                                  .label = label,
                                  .picture = ui::kLargeButtonWindow,
                                  .font = ui::kButtonFont,
                                  .depth = kButtonDepth});
    return b ? b->id() : 0;
}

namespace {

// Unlike price_button, it takes its left edge from the caller, since the two node dialogs put it
// on different sides.
rt::InstanceId side_picture_button(rt::Context& c, rt::InstanceId target, double left, double top,
                                   std::string_view action, std::string_view label, std::string_view icon) {
    auto* b = ui::make_button<obj_kd_image_button>(c, {.x = left,
                                                       .y = top,
                                                       .width = kSideButtonWidth,
                                                       .height = 64,
                                                       .the_object = target,
                                                       .action = action,
                                                       .label = label,
                                                       .picture = ui::kLargeButtonWindow,
                                                       .font = upgrade_look::kLabelFont,
                                                       .icon = icon,
                                                       .depth = kButtonDepth});
    return b ? b->id() : 0;
}

} // namespace

// True means the purchase must stop. Any status but 0 satisfies the requirement, so a node that is
// merely picked is enough. A missing prerequisite, or one that points at the node itself, refuses
// nothing.
bool obj_upgrade_node_dialog::prerequisite_refuses(rt::Context& c) {
    auto* before = c.world.find_as<obj_upgrade_tree_item>(req_targ);
    if (!before || before->id() == node || before->status(c) != 0) return false;
    // The shake is given to the required node in the tree, and the dialogs close so that it can be
    // seen. This dialog is among them, so callers return at once.
    before->zazz_time = upgrades::kShakeSteps;
    close_every_dialog(c);
    return true;
}

// Starts the countdown that on_step runs down and draw_prices reads. A further refusal during a
// shake starts it afresh.
void obj_upgrade_node_dialog::shake_price(bool gems) {
    zazz_time = upgrades::kShakeSteps;
    if (gems) {
        zazz_premium = 1;
        zazz_prestige = 0;
    } else {
        zazz_prestige = 1;
    }
}

void obj_upgrade_node_dialog::on_draw(rt::Context& c) {
    // The base's frame, but the title stands left of the icon box and the body wraps short of the view's
    // right edge, so that neither runs under the box on a narrow view.
    c.draw.set_alpha(1);
    draw_sprite_rectangle(c, c.assets.sprite(ui::kDialogWindow), 0, x, y, x + width, y + height, 38, 38, 38,
                          38);
    // With x 16 and width 448 the box starts at 352, so the title is centred on (16 + 352) / 2 =
    // 184. The box ends 120 below the dialog's top and the body starts at 160, clear of it.
    const double box_left = x + width - kIconBox - kMargin, box_top = y + 24;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top});
    // Measured after the title font is set, because the width depends on the current font. The
    // name plate is then drawn 16 wider on each side.
    const double title_w = c.draw.text_width(title_string);
    const double mid = (x + box_left) / 2;
    draw_sprite_rectangle(c, c.assets.sprite(ui::kNamePlate), 0, mid - title_w / 2 - 16, y + 31,
                          mid + title_w / 2 + 16, y + 70, 18, 18, 18, 18);
    c.draw.text(mid, y + 35, title_string);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont), .halign = rt::HAlign::Left});
    draw_text_outline_ext(c, x + kMargin, y + 160, body_string, 2, rt::c_black, 24, ui::view_width(c) - 120);
    c.draw.sprite_stretched(c.assets.sprite(upgrade_look::kIconBox), 0, box_left, box_top, kIconBox,
                            kIconBox);
    if (node != 0) {
        const auto icons = premium ? upgrade_look::kPremiumIcons : upgrade_look::kPrestigeIcons;
        // The index is text. If it does not give a finite number, frame 0 is drawn.
        const double frame = base::to_number(icon_index);
        const double scale = premium ? 1.5 : 2.5;
        c.draw.sprite_ext(c.assets.sprite(icons), std::isfinite(frame) ? frame : 0, box_left + kIconBox / 2,
                          box_top + kIconBox / 2, scale, scale, 0, rt::c_white, 1);
    }
    draw_prices(c);
}

void obj_upgrade_node_dialog::draw_prices(rt::Context& c) {
    // Odd steps move a shaking row 4 to the right and even ones put it back: a count of 3, 2, 1, 0
    // draws shifts of 4, 0, 4, 0.
    const bool odd = static_cast<long long>(zazz_time) % 2 != 0;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle});
    // Draws one price line. The text is centred at 32 below the row's top, half the height of the
    // 64 high button beside it.
    auto row = [&](double drop, std::string_view picture, double price, bool shaking) {
        const double shift = shaking && odd ? 4 : 0;
        const double top = y + height - drop;
        c.draw.sprite(c.assets.sprite(picture), 0, x + kMargin + 8 + shift, top + 8);
        draw_text_outline_ext(c, x + kMargin + 68 + shift, top + 32, base::format_number(price), 2,
                              rt::c_black, 24, width);
    };
    if (prestige_cost > 0)
        row(kStardustRowDrop, upgrade_look::kStardustIcon, prestige_cost, zazz_prestige == 1);
    if (premium_cost > 0) row(kGemRowDrop, upgrade_look::kGemIcon, premium_cost, zazz_premium == 1);
    // Only needed when there is a choice of currency. The stardust row ends at its drop less 64
    // and the gem row begins at its own drop, so the average is the middle of the gap. With drops
    // of 160 and 80, say, that is (96 + 80) / 2 = 88 above the lower edge.
    if (prestige_cost > 0 && premium_cost > 0)
        c.draw.sprite(c.assets.sprite(upgrade_look::kOrDivider), 0, x + width / 2,
                      y + height - (kStardustRowDrop - 64 + kGemRowDrop) / 2);
    c.draw.set_alpha(1);
}

// --- the prestige node dialog -----------------------------------------------------------------------

void obj_prestige_menu_dialog::build_price_buttons(rt::Context& c, int status) {
    // The rules choose the buttons from the status, both prices and the icon index; this method
    // only places them.
    const upgrades::DialogButtons shown =
        upgrades::prestige_dialog_buttons(status, prestige_cost, premium_cost, icon_index);
    const std::string label = shown.unbuy ? "Unbuy" : "Buy";
    if (shown.gold_ship)
        side_button = side_picture_button(c, id(), x + kMargin + 128 + 8, y + height - kRow, "gold_fighter",
                                          "Gold Ship", upgrade_look::kGoldShipIcon);
    // When giving back, both buttons send the same "cancel". The currency is not taken from the
    // button but from the letter stored when the node was picked.
    if (shown.gem) gem_button = price_button(c, kGemRowDrop, shown.unbuy ? "cancel" : "ok_prem", label);
    if (shown.stardust)
        stardust_button = price_button(c, kStardustRowDrop, shown.unbuy ? "cancel" : "ok", label);
}

void obj_prestige_menu_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "close") {
        close_every_dialog(c);
    } else if (caller_action == "gold_fighter") {
        // The opener is looked up by name. If none is registered, the dialog simply closes. Only
        // this dialog is removed, so the offer just opened is left alone.
        if (rt::Script open = c.g->offer_openers.find("open_gold_ship_offer")) open(c, {});
        c.world.destroy(this);
    } else if (caller_action == "ok_prem" || caller_action == "ok") {
        pick(c, caller_action == "ok_prem");
    } else if (caller_action == "cancel") {
        unbuy(c);
    }
}

// Nothing is changed until every check has passed, so a refused pick leaves the status, the letter
// and the totals as they were.
void obj_prestige_menu_dialog::pick(rt::Context& c, bool gems) {
    obj_upgrade_tree_item* n = own_node(c);
    auto* screen = c.world.first_as<obj_prestige_menu>();
    if (!n || !screen || prerequisite_refuses(c)) return;
    const double price = gems ? premium_cost : prestige_cost;
    // A reference into the screen, so the addition below updates the screen's own total.
    double& total = gems ? screen->working_premium : screen->working_prestige;
    const double balance = getPlayerStat(c, gems ? "c_pm" : "c_pr", "self");
    // The running total goes into the check because earlier picks have not been taken off the
    // balance. Testing the price alone would let several picks together exceed it.
    if (!upgrades::pick_fits(total, price, balance)) {
        shake_price(gems);
        return;
    }
    // Stops a second press from charging for the same node again.
    if (n->status(c) != 0) return;
    n->set_status(c, 2);
    // Remembers the currency, since a node may have a price in both and unbuy must lower the right
    // total.
    screen->set_letter(n->icon, gems ? "g" : "p");
    total += price;
    // The conditional picks which of the two strings is assigned; the other currency's text is
    // untouched.
    if (auto* d = c.world.find_as<obj_prestige_resource_display>(screen->resource_display))
        (gems ? d->premium_cur_string : d->prestige_cur_string) = upgrades::remaining_text(balance, total);
    close_every_dialog(c);
}

// Gives back this node and the picks among its children, as a picked node may have been what
// allowed them. With totals of 50 stardust and 5 gems, dropping a 30 stardust node whose child
// cost 5 gems leaves 20 and 0.
void obj_prestige_menu_dialog::unbuy(rt::Context& c) {
    auto* screen = c.world.first_as<obj_prestige_menu>();
    if (!screen) return;
    bool stardust_changed = false, gems_changed = false;
    auto drop = [&](obj_upgrade_tree_item& picked) {
        // Only picks are given back. Children that are owned or were never chosen are skipped, so
        // no total is lowered for them.
        if (picked.status(c) != 2) return;
        picked.set_status(c, 0);
        if (screen->letter_of(picked.icon) == "g") {
            // Takes the price from the node itself, not from this dialog, because a child has its
            // own price. It must equal what pick added, so prices may not change while a node is
            // picked.
            screen->working_premium -= picked.premium_cost;
            gems_changed = true;
        } else {
            screen->working_prestige -= picked.prestige_cost;
            stardust_changed = true;
        }
        screen->set_letter(picked.icon, "");
    };
    for (rt::InstanceId child : children)
        if (auto* n = c.world.find_as<obj_upgrade_tree_item>(child)) drop(*n);
    if (obj_upgrade_tree_item* n = own_node(c)) drop(*n);
    // The flags limit the rewriting to currencies whose total has changed.
    if (auto* d = c.world.find_as<obj_prestige_resource_display>(screen->resource_display)) {
        if (stardust_changed)
            d->prestige_cur_string =
                upgrades::remaining_text(getPlayerStat(c, "c_pr", "self"), screen->working_prestige);
        if (gems_changed)
            d->premium_cur_string =
                upgrades::remaining_text(getPlayerStat(c, "c_pm", "self"), screen->working_premium);
    }
    close_every_dialog(c);
}

// --- the premium node dialog ------------------------------------------------------------------------

void obj_premium_menu_dialog::build_price_buttons(rt::Context& c, int) {
    if (premium_cost > 0) {
        side_button = side_picture_button(c, id(), x + width - kMargin - kSideButtonWidth, y + height - kRow,
                                          "get_gems", "Get Gems", upgrade_look::kGetGemsIcon);
        gem_button = price_button(c, kGemRowDrop, "ok_prem", "Buy");
    }
    // A stardust price gets a "Buy" whose action this dialog does not answer.
    if (prestige_cost > 0) stardust_button = price_button(c, kStardustRowDrop, "ok", "Buy");
}

void obj_premium_menu_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "close") {
        close_every_dialog(c);
    } else if (caller_action == "get_gems") {
        // The SHOP is a menu screen: it closes this dialog and the premium screen.
        if (rt::Script open = c.g->offer_openers.find("open_shop_on_gems")) open(c, {});
    } else if (caller_action == "ok_prem") {
        buy(c);
    }
}

// Unlike a prestige pick, this is final: the purchase message goes out before the dialog closes.
void obj_premium_menu_dialog::buy(rt::Context& c) {
    obj_upgrade_tree_item* n = own_node(c);
    if (!n || prerequisite_refuses(c)) return;
    const double gems = getPlayerStat(c, "c_pm", "self");
    // No running total is needed, as each purchase is sent on its own. A price equal to the
    // balance passes: 50 gems buy a card for 50, while 49 shake the price.
    if (premium_cost > gems) {
        shake_price(true);
        return;
    }
    if (n->status(c) != 0) return;
    auto* screen = c.world.first_as<obj_premium_menu>();
    // A second guard besides the status: even if the node shows 0 again, a card already sent from
    // this screen is not sent twice.
    if (screen &&
        std::find(screen->cards_sent.begin(), screen->cards_sent.end(), card) != screen->cards_sent.end()) {
        c.log("premium tree: " + card + " was bought in this visit already; not sent again");
        close_every_dialog(c);
        return;
    }
    // Marked as owned without waiting for the server's answer, so the node cannot be bought again
    // meanwhile.
    n->set_status(c, 1);
    if (screen) {
        screen->cards_sent.push_back(card);
        // With a total of 0 the text is made from the balance as it was read above; the price is
        // not taken off here.
        if (auto* d = c.world.find_as<obj_prestige_resource_display>(screen->resource_display))
            d->premium_cur_string = upgrades::remaining_text(gems, 0);
    }
    gNetworkInput(c, upgrades::premium_purchase_message(card));
    close_every_dialog(c);
}

// --- the prestige confirmation ----------------------------------------------------------------------

void obj_confirm_prestige_dialog::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    // Names the prestige screen directly, as that is the one that opens this dialog.
    c.world.call(c.types.find(obj_prestige_menu::kTypeName), obj_upgrade_screen::kDisableOp, this);
}

void obj_confirm_prestige_dialog::on_destroy(rt::Context& c) {
    c.world.destroy(c.world.find(to_one_button));
    obj_modal_dialog::on_destroy(c);
    c.world.call(c.types.find(obj_prestige_menu::kTypeName), obj_upgrade_screen::kEnableOp, this);
}

// Adds its button to those of the base. The negated comparison also refuses a stat that is not a
// number, so the extra button needs a value truly above 0.
void obj_confirm_prestige_dialog::build_buttons(rt::Context& c) {
    obj_modal_dialog::build_buttons(c);
    if (!(getPlayerStat(c, "p_l", "self") > 0)) return;
    if (auto* b = ui::make_button(c, {.x = x + kMargin,
                                      .y = y + height - kRow,
                                      .width = 224,
                                      .height = 64,
                                      .the_object = id(),
                                      .action = "zero_prestige",
                                      .label = "Prestige to 1",
                                      .picture = ui::kLargeButtonWindow,
                                      .font = ui::kButtonFont,
                                      .depth = kButtonDepth}))
        to_one_button = b->id();
}

void obj_confirm_prestige_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    // Everything else, the ordinary confirmation included, is left to the base.
    if (caller_action != "zero_prestige") {
        obj_modal_dialog::handle_action(c, caller_action);
        return;
    }
    // The dialog passes itself as the caller and the screen reads the caller's action field, so
    // the text must be replaced before the call. Otherwise the screen would see
    // "complete_prestige" and run the ordinary prestige.
    action = "zero_prestige";
    c.world.call(ok_target(), rt::kActionOp, this);
}
