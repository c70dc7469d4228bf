/*
 * Turns a tap on a tree node into a dialog about that node's weapon. A tap has to land on the
 * node's box, inside the visible canvas and outside any open tree dialog, and the node must not be
 * dark. The dialog then gets the figure texts the tree view stored in the node, while name and
 * prices are read from the table of the screen that is open.
 */
#include "screens/loadout/arms/obj_weapon_tree_item.h"

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/arms/obj_weapon_tree_dialog.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_tree_view.h"
#include "ui/ui_look.h"

namespace {

constexpr double kDialogWidth = 322;
constexpr double kDialogHeight = 254;
constexpr double kDialogTop = 412;
constexpr int kDialogDepth = -300;

// Left and top edges count, right and bottom do not: a box at 10 with width 56 takes 10 up to but
// not including 66. Two areas that share an edge therefore never both take the same tap.
bool inside(double px, double py, double left, double top, double w, double h) {
    return px >= left && px < left + w && py >= top && py < top + h;
}

// The open tree dialog's area: its frame and its close button, which reaches past the corner.
bool inside_dialog(rt::Context& c, const obj_weapon_tree_dialog& d, double px, double py) {
    if (inside(px, py, d.x, d.y, d.width, d.height)) return true;
    const rt::Instance* close = c.world.find(d.ok_button);
    const auto* button = dynamic_cast<const obj_kd_button*>(close);
    // A button that is gone or of another type gives null, and the tap then counts as outside the
    // dialog.
    return button && inside(px, py, button->x, button->y, button->width, button->height);
}

} // namespace

// Nodes keep their positions when they lie beyond the canvas, so the box test alone would let
// hidden nodes take taps. Without its view a node takes none.
bool obj_weapon_tree_item::takes_tap_at(rt::Context& c, double px, double py) const {
    const auto* view = c.world.find_as<obj_tree_view>(tree_view);
    if (!view) return false;
    return inside(px, py, x, y + kBoxDrop, kBoxSize, kBoxSize) &&
           inside(px, py, view->x, view->y, view->width, view->height);
}

void obj_weapon_tree_item::on_global_tap(rt::Context& c, double px, double py) {
    if (!takes_tap_at(c, px, py) || dark == 1) return;
    bool under_dialog = false;
    // The result is gathered over the live dialogs, so one that covers the point is enough and a
    // later one cannot undo it.
    c.world.for_each(obj_weapon_tree_dialog::kTypeName, [&](rt::Instance& i) {
        if (const auto* d = dynamic_cast<const obj_weapon_tree_dialog*>(&i); d && d->alive())
            under_dialog = under_dialog || inside_dialog(c, *d, px, py);
    });
    if (!under_dialog) open_dialog(c);
}

void obj_weapon_tree_item::open_dialog(rt::Context& c) {
    // The name and the prices come from the table of the screen that is open.
    const base::Table* table = nullptr;
    // With neither screen present the table stays null, and the dialog opens without name and
    // prices being filled in.
    if (c.world.any(obj_arms_menu::kTypeName))
        table = &c.g->arms_data;
    else if (c.world.any(obj_missile_menu::kTypeName))
        table = &c.g->missile_data;
    const auto* screen = c.world.first_as<obj_branching_menu>();
    const double centre = screen ? screen->x + screen->width / 2 : ui::view_width(c) / 2;
    // Centred on the screen: with a middle of 240 the left edge is 240 - 161 = 79.
    auto* d = c.world.create_as<obj_weapon_tree_dialog>(obj_weapon_tree_dialog::kTypeName,
                                                        centre - kDialogWidth / 2, kDialogTop);
    if (!d) return;
    d->width = kDialogWidth;
    d->height = kDialogHeight;
    d->depth = kDialogDepth;
    // Missile nodes have no beam kind of their own, so the word the dialog tests for is put in
    // here.
    d->beam = missile_tree ? "Missile" : beam;
    d->weapon_index = sprite_number;
    d->current_arms = arms_type;
    d->damage_string = base_damage_string;
    d->critical_string = critical_chance;
    d->multiplier_string = critical_mult;
    if (table) {
        d->title_string = table->at(weapons::row_of(arms_type), weapons::kName);
        d->gold_cost_string = getNumberString(weapons::cell_number(*table, arms_type, weapons::kGoldPrice));
        // This is the table's own price, with no regard to the equipped weapon.
        d->powerup_cost_string =
            base::format_number(weapons::cell_number(*table, arms_type, weapons::kPowerupPrice));
    }
    d->nokay = 1;
    d->draw_things = 0;
}
