/*
 * Runs the two upgrade screens, with the common set-up and teardown in obj_upgrade_screen and only
 * the tree view and the confirmation in the derived classes. Each derived on_create runs the
 * shared one first and adds its tree last. Button presses arrive as kActionOp, pass through
 * on_operation to the virtual handle_action, and what the prestige screen does not answer falls
 * back to the shared handler. Picks are held as status 2 in the global prestige_menu_status, so
 * they outlive the node objects and teardown has to clear them there.
 */
#include "screens/progression/prestige/obj_prestige_menu.h"

#include <algorithm>
#include <utility>

#include "battle/level/flow/obj_checkpoint_transition.h"
#include "battle/level/hud/obj_powerup_display.h"
#include "battle/level/hud/obj_prestige_resource_display.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "screens/progression/prestige/obj_prestige_menu_dialog.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/prestige/obj_prestige_tree_view.h"
#include "screens/progression/prestige/prestige_run.h"
#include "screens/progression/prestige/upgrade_look.h"
#include "screens/progression/prestige/upgrade_rules.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kMenuBar = "obj_menu_controller"; // the bottom bar, built under its toolkit name
constexpr int kBarRemoveOp = 1, kBarBuildOp = 2;
constexpr double kDisplayX = 8, kDisplayY = 8;
constexpr double kPowerupX = 88, kPowerupY = 92;
constexpr int kDisplayDepth = -100;
constexpr int kButtonDepth = -110; // over the tree and the currency display, under the dialogs
constexpr double kButtonMargin = 16, kButtonRow = 80;
constexpr double kCloseFromRight = 46, kCloseTop = 20;
constexpr double kConfirmLeft = 16, kConfirmTop = 128, kConfirmHeight = 516;

// Puts one button in the bottom row and returns its id, or 0 if it could not be made. The row
// starts 80 above the view's lower edge and the button is 64 high, which leaves 16 free below it.
// The target receives the action text when the button is pressed.
rt::InstanceId screen_button(rt::Context& c, rt::InstanceId target, double left, double w,
                             std::string_view action, std::string_view label) {
    auto* b = ui::make_button(c, {.x = left,
                                  .y = c.g->view_height - kButtonRow,
                                  .width = w,
                                  .height = 64,
                                  .the_object = target,
                                  .action = action,
                                  .label = label,
                                  .picture = ui::kLargeButtonWindow,
                                  .font = ui::kButtonFont,
                                  .depth = kButtonDepth});
    return b ? b->id() : 0;
}

} // namespace

// Goes through the nodes' own reset operation, so it has to run while the tree still stands. Nodes
// at any other status are left as they are.
void drop_every_pick(rt::Context& c) {
    c.world.for_each(obj_prestige_tree_item::kTypeName, [&](rt::Instance& i) {
        if (auto* node = dynamic_cast<obj_upgrade_tree_item*>(&i); node && node->status(c) == 2)
            node->on_operation(c, obj_upgrade_tree_item::kResetOp, nullptr);
    });
}

void obj_upgrade_screen::on_create(rt::Context& c) {
    // The server opens screens at y 576; these lay their contents out on the view, so they stand at the
    // top from the start (and the base's close button is made there).
    x = 0;
    y = 0;
    c.world.call(c.types.find(kMenuBar), kBarRemoveOp, this);
    obj_menu::on_create(c);
    // An upgrade screen the set-up just closed gave the bar back in its closing steps.
    c.world.call(c.types.find(kMenuBar), kBarRemoveOp, this);
    // The close button goes to the very corner: where the base puts it, it would cover the gems on a
    // narrow view.
    if (rt::Instance* close = c.world.find(close_button)) {
        close->x = ui::view_width(c) - kCloseFromRight;
        close->y = kCloseTop;
    }
    final_y = 0;
    height = c.g->view_height;
    // Only sends the request; the set-up goes on without waiting for the list.
    gNetworkInput(c, upgrades::kOwnedListRequest);
    c.world.destroy_all(obj_powerup_display::kTypeName);
    // The display is kept by id, not by pointer, because the node dialogs look it up again later
    // and must cope with it being gone.
    if (auto* d = c.world.create<obj_prestige_resource_display>(kDisplayX, kDisplayY)) {
        d->depth = kDisplayDepth;
        d->premium_menu = premium ? 1 : 0;
        resource_display = d->id();
    }
    back_button = screen_button(c, id(), kButtonMargin, 128, "close", "Back");
}

// The order matters here: the parts of the screen go first, then the picks are cleared, and the
// bar and the powerup display come back last.
void obj_upgrade_screen::on_destroy(rt::Context& c) {
    // own_buttons() is virtual and this is an ordinary method, not a destructor, so the prestige
    // screen's accept button is included.
    for (rt::InstanceId b : own_buttons())
        c.world.destroy(c.world.find(b));
    obj_menu::on_destroy(c);
    c.world.destroy(c.world.find(resource_display));
    // The view's removal takes every node and every dialog (with their buttons) along.
    c.world.destroy(c.world.find(tree_view));
    // Clears the powerup displays before one is made below, so that two never stand on top of each
    // other.
    c.world.destroy_all(obj_powerup_display::kTypeName);
    close_every_dialog(c);
    // The close button and Backspace skip handle_action, so the picks are cleared here as well.
    // This writes the table directly because the nodes went with the tree view. Only 2 becomes 0;
    // other statuses stay. The premium dialog sets 1 at once and leaves no picks behind.
    if (!premium) {
        NodeStatus& s = c.g->prestige_menu_status;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s.at(static_cast<long long>(i)) == 2) s.set(static_cast<long long>(i), 0);
    }
    // Whatever must happen on every closing belongs above this return.
    if (c.world.any(obj_checkpoint_transition::kTypeName)) return;
    c.world.call(c.types.find(kMenuBar), kBarBuildOp, this);
    if (auto* p = c.world.create<obj_powerup_display>(kPowerupX, kPowerupY)) p->depth = kDisplayDepth;
}

// The menu base's arrival has the same number as kEnableOp, so it enables the buttons too.
// Operations other than these three are ignored.
void obj_upgrade_screen::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == rt::kActionOp)
        handle_action(c, caller);
    else if (op == kDisableOp)
        set_buttons_enabled(c, false);
    else if (op == kEnableOp)
        set_buttons_enabled(c, true);
}

// Covers only the ids from own_buttons(), so the base's close button keeps working under a dialog.
// Ids that no longer lead to a button are passed over.
void obj_upgrade_screen::set_buttons_enabled(rt::Context& c, bool enabled) {
    for (rt::InstanceId b : own_buttons())
        if (auto* button = c.world.find_as<obj_kd_button>(b)) button->enabled = enabled ? 1 : 0;
}

void obj_upgrade_screen::handle_action(rt::Context& c, rt::Instance* caller) {
    if (caller_text(caller, "action") != "close" || c.world.any(obj_modal_dialog::kTypeName)) return;
    // Runs before the close because it needs the living nodes.
    if (!premium) drop_every_pick(c);
    close(c);
}

void obj_upgrade_screen::close(rt::Context& c) {
    c.world.destroy(this);
    close_every_dialog(c);
}

void obj_upgrade_screen::on_draw(rt::Context& c) {
    // Its own background: the base's title plate would run under the currency display on a narrow view,
    // and the tree shows the title.
    // The tree's canvas covers the middle; only the strips beside it are filled.
    const double vw = ui::view_width(c);
    c.draw.set_alpha(1);
    // On a view 480 wide the strips cover 0 to 48 and 432 to 480, leaving 384 for the tree, the
    // same width the derived on_create gives its view. The top bar is drawn after them and covers
    // their upper 80.
    c.draw.rect_colored(x, y, x + kTreeLeft, y + height, false, upgrade_look::kScreenColor, 1);
    c.draw.rect_colored(x + vw - kTreeLeft, y, x + vw, y + height, false, upgrade_look::kScreenColor, 1);
    c.draw.sprite_stretched(c.assets.sprite(upgrade_look::kTopBar), 0, x, y, vw, kTopBarHeight);
}

void obj_prestige_menu::on_create(rt::Context& c) {
    obj_upgrade_screen::on_create(c);
    // Sized before the tree exists and capped at kMaxNodes, the limit of the status table. Node
    // indexes beyond it have no letter.
    currency_types.assign(std::min<std::size_t>(c.g->prestige_menu_data.item_count(), NodeStatus::kMaxNodes),
                          "");
    // Right-aligned with a 16 margin: on a view 480 wide it runs from 208 to 464, clear of "Back",
    // which ends at 144. The two would meet on a view narrower than 416.
    accept_button = screen_button(c, id(), ui::view_width(c) - kButtonMargin - 256, 256, "confirm_prestige",
                                  "Accept Upgrades");
    if (auto* view = c.world.create<obj_prestige_tree_view>(kTreeLeft, kTreeTop)) {
        view->width = ui::view_width(c) - 2 * kTreeLeft;
        view->height = c.g->view_height - kTreeTop;
        tree_view = view->id();
    }
}

void obj_prestige_menu::on_destroy(rt::Context& c) {
    // The totals stand for the picks, which the shared teardown sets back to 0, so both end
    // together.
    working_prestige = 0;
    working_premium = 0;
    obj_upgrade_screen::on_destroy(c);
}

std::string obj_prestige_menu::letter_of(long long node) const {
    // A negative index is refused first, then std::cmp_greater_equal compares signed with unsigned
    // without converting the sign away.
    if (node < 0 || std::cmp_greater_equal(node, currency_types.size())) return {};
    return currency_types[static_cast<std::size_t>(node)];
}

void obj_prestige_menu::set_letter(long long node, const std::string& letter) {
    if (node < 0 || std::cmp_greater_equal(node, currency_types.size())) return;
    currency_types[static_cast<std::size_t>(node)] = letter;
}

void obj_prestige_menu::handle_action(rt::Context& c, rt::Instance* caller) {
    const std::string action = caller_text(caller, "action");
    if (action == "confirm_prestige") {
        // The dialog disables the accept button, but a press already under way can still arrive,
        // so a second confirmation is refused here too.
        if (!c.world.any(obj_modal_dialog::kTypeName)) open_confirmation(c);
    } else if (action == "complete_prestige" || action == "zero_prestige") {
        // Once in the screen's life: both confirmation buttons within their delivery delay, or a second
        // caller, send nothing more.
        if (confirmed) return;
        // Set before the run, so that an action arriving during it is already refused.
        confirmed = true;
        run_confirmed_prestige(c, *this, action == "zero_prestige");
    } else {
        obj_upgrade_screen::handle_action(c, caller);
    }
}

// The dialog's on_create has already disabled this screen's buttons when the fields below are
// filled in. Its "Prestige to 1" button is placed from the width and height set here.
void obj_prestige_menu::open_confirmation(rt::Context& c) {
    auto* d = c.world.create<obj_confirm_prestige_dialog>(kConfirmLeft, kConfirmTop);
    if (!d) return;
    d->width = ui::view_width(c) - 2 * kConfirmLeft;
    d->height = kConfirmHeight;
    // Sends the dialog's answer back to this screen, where handle_action tells the two
    // confirmations apart by their action text.
    d->action_object = id();
    d->action = "complete_prestige";
    d->ok_text = "Prestige";
    d->title_string = "Return to Base?";
    d->draw_things = 0;
    d->body_string = "You will purchase the upgrades you've selected, lose all gold and powerups, reset arms "
                     "and missiles, and return to the beginning of the game.#You will keep all cosmetic "
                     "items, fighters, and drones.# OK to Prestige?";
}

// Has no accept button, since the premium node dialog sends each purchase as it is made.
void obj_premium_menu::on_create(rt::Context& c) {
    obj_upgrade_screen::on_create(c);
    if (auto* view = c.world.create<obj_premium_tree_view>(kTreeLeft, kTreeTop)) {
        view->width = ui::view_width(c) - 2 * kTreeLeft;
        view->height = c.g->view_height - kTreeTop;
        tree_view = view->id();
    }
}
