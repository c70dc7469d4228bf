/*
 * Taps on a tree node run through here: a tap that passes every test creates the node's dialog and
 * copies the node into it. The node keeps no status of its own. It reads and writes the status
 * array of its tree in the globals at `icon`, so every user of that array sees a change at once.
 * The code tells three values apart: 0 neither, 1 owned, 2 picked.
 */
#include "screens/progression/prestige/obj_prestige_tree_item.h"

#include "core/state/globals.h"
#include "runtime/context.h"
#include "screens/progression/prestige/obj_prestige_menu_dialog.h"
#include "screens/progression/prestige/upgrade_rules.h"
#include "ui/obj_modal_dialog.h"
#include "ui/obj_tree_view.h"
#include "ui/ui_look.h"

NodeStatus& statuses_of(rt::Context& c, bool premium) {
    return premium ? c.g->premium_menu_status : c.g->prestige_menu_status;
}

int obj_upgrade_tree_item::status(rt::Context& c) const {
    return statuses_of(c, premium).at(icon);
}

void obj_upgrade_tree_item::set_status(rt::Context& c, int value) const {
    statuses_of(c, premium).set(icon, value);
}

bool obj_upgrade_tree_item::open(rt::Context& c) const {
    const auto* before = c.world.find_as<obj_upgrade_tree_item>(req_targ);
    // A root names itself as its prerequisite and is open whatever its own status is; so is a node
    // whose prerequisite no longer exists.
    if (!before || before == this) return true;
    return upgrades::is_open(unlocked, before->status(c));
}

void obj_upgrade_tree_item::on_step(rt::Context&) {
    cyclic += 1;
    if (zazz_time <= 0) return;
    zazz_time -= 1;
    // The count drops before the test, so 60 gives 59 first: 30 moves right and 30 left cancel
    // out. An odd start value would leave the node 4 off its place.
    x += static_cast<long long>(zazz_time) % 2 == 0 ? -4 : 4;
}

void obj_upgrade_tree_item::on_operation(rt::Context& c, int op, rt::Instance*) {
    // The status is overwritten whatever it was, so an owned node would lose its 1 too; the sender
    // chooses which nodes get this.
    if (op == kResetOp) set_status(c, 0);
}

bool obj_upgrade_tree_item::takes_tap_at(rt::Context& c, double px, double py) const {
    const auto* view = c.world.find_as<obj_tree_view>(tree_view);
    if (!view) return false;
    auto inside = [&](double left, double top, double w, double h) {
        return px >= left && px < left + w && py >= top && py < top + h;
    };
    if (!inside(x, y, upgrades::kNodeSize, upgrades::kNodeSize)) return false;
    if (!inside(view->x, view->y, view->width, view->height)) return false;
    // Nodes dragged down into the bottom buttons' strip do not answer.
    if (!(y < view->height)) return false;
    if (c.world.any(obj_modal_dialog::kTypeName)) return false;
    return premium || open(c);
}

void obj_upgrade_tree_item::on_global_tap(rt::Context& c, double px, double py) {
    if (takes_tap_at(c, px, py)) open_dialog(c);
}

void obj_upgrade_tree_item::open_dialog(rt::Context& c) {
    const char* type = premium ? obj_premium_menu_dialog::kTypeName : obj_prestige_menu_dialog::kTypeName;
    auto* d = c.world.create_as<obj_upgrade_node_dialog>(type, obj_upgrade_node_dialog::kLeft,
                                                         obj_upgrade_node_dialog::kTop);
    if (!d) return;
    d->width = ui::view_width(c) - obj_upgrade_node_dialog::kWidthMargin;
    d->height = obj_upgrade_node_dialog::kHeight;
    d->take_node(*this);
}
