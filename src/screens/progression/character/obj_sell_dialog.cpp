/*
 * Fills a view with one tile per inventory entry, counts taps on those tiles into a running total,
 * and turns the counts into server messages when the dialog is confirmed. The dialog creates the
 * view and calls its build operation; the view then reads the inventories once, so later inventory
 * changes do not reach the open tiles. The dialog and view find each other by id, and a tap writes
 * to both: the dialog's scrap total and the tile's sold and quantity. The OK button does not react
 * to the tap itself but follows the total through a repeating timer.
 */
#include "screens/progression/character/obj_sell_dialog.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/drawing.h"
#include "ui/obj_kd_button.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kCrateProduct = "kd.bx.items.8";
constexpr int kDialogDepth = -160; // in front of the battle's beams
constexpr const char* kTileFrame = "spr_sell_tile";
constexpr const char* kFighterBodies = "spr_fighter_body";
constexpr double kViewLeft = 12, kViewTop = 26, kViewNarrower = 26, kViewHeight = 376;

// Where an inventory's tiles read their value and card, and its list.
struct Source {
    // Borrowed pointers into the globals, used only while build runs. The item list and the count
    // list are parallel: entry k of one belongs to entry k of the other.
    const base::Table* table;
    int value_col, card_col, inv_type;
    const std::vector<int>* items;
    const std::vector<int>* counts;
    int length;
};

// The number of entries that can be read from both lists: the smallest of the stated length and
// the two sizes, with a negative length taken as 0. A length of 5 with 4 items and 6 counts gives
// 4.
std::size_t counted(const Source& s) {
    return std::min({static_cast<std::size_t>(std::max(0, s.length)), s.items->size(), s.counts->size()});
}

// Ids are row numbers from 1 up; row 0 and anything past the end of the table are refused.
bool has_row(const base::Table& t, long long id) {
    return id >= 1 && static_cast<std::size_t>(id) < t.rows();
}

} // namespace

// Looks for the view on each step, so a tile cannot outlive it even when the view's own clean-up
// did not reach the tile.
void obj_sell_tree_item::on_step(rt::Context& c) {
    if (!c.world.find(view)) c.world.destroy(this);
}

void obj_sell_view::on_create(rt::Context& c) {
    obj_tree_view::on_create(c);
    // The base view draws its nodes through this script, so it must take the same arguments as
    // gfx_sell_item_draw.
    draw_script = gfx_sell_item_draw;
}

void obj_sell_view::on_destroy(rt::Context& c) {
    for (rt::InstanceId t : tree_items)
        c.world.destroy(c.world.find(t));
    tree_items.clear();
}

void obj_sell_view::on_step(rt::Context& c) {
    if (!c.world.find(dialog)) c.world.destroy(this);
}

void obj_sell_view::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op == kBuildNodesOp) build(c);
}

void obj_sell_view::build(rt::Context& c) {
    const Globals& g = *c.g;
    // The numbers are the value column, the card column and the inv_type that gfx_sell_item_draw
    // later uses to pick a table and a picture. The equipment table has the card in 7 and the
    // value in 8, the reverse order of the fighter table.
    const Source sources[] = {
        {&g.drone_data, 12, 13, 0, &g.drone_inventory_items, &g.drone_inventory_quantities,
         g.drone_inventory_length},
        {&g.fighter_data, 7, 8, 1, &g.fighter_inventory_items, &g.fighter_inventory_quantities,
         g.fighter_inventory_length},
        {&g.equipment_data, 8, 7, 2, &g.clothes_inventory_items, &g.clothes_inventory_quantities,
         g.clothes_inventory_length},
    };
    std::size_t total = 0;
    for (const Source& s : sources)
        total += counted(s);
    // A roughly square grid: 10 entries give ceil(3.16) = 4 columns. The total includes entries
    // that are skipped below, so the grid may come out wider than its tiles need. The minimum of 1
    // keeps the divisor above zero.
    const auto columns =
        std::max<long long>(1, static_cast<long long>(std::ceil(std::sqrt(static_cast<double>(total)))));
    // Counts created tiles only, so a skipped id leaves no hole in the grid. With 4 columns, n = 5
    // lands in column 1 of row 1, at x + 128 and y + 92.
    long long n = 0;
    for (const Source& s : sources)
        for (std::size_t k = 0; k < counted(s); ++k) {
            const long long id = (*s.items)[k];
            if (!has_row(*s.table, id)) continue;
            auto* t = c.world.create<obj_sell_tree_item>(
                x + obj_sell_tree_item::kWidth * static_cast<double>(n % columns),
                y + obj_sell_tree_item::kHeight * static_cast<double>(n / columns));
            if (!t) continue;
            ++n;
            t->width = obj_sell_tree_item::kWidth;
            t->height = obj_sell_tree_item::kHeight;
            t->icon = id;
            t->quantity = (*s.counts)[k];
            t->inv_type = s.inv_type;
            const std::string& v = s.table->at(id, s.value_col);
            // A cell that is not a number makes the piece worth 0. Its tile is still listed, but
            // the tap handler refuses it.
            t->value = base::is_number(v) ? base::to_number(v) : 0;
            t->card = s.table->at(id, s.card_col);
            t->view = this->id();
            tree_items.push_back(t->id());
        }
}

// Moves one piece from the tapped tile to the pile. The pile is tested before the piece is added,
// so it can pass the limit: at 95 a piece worth 30 brings it to 125, and further taps then do
// nothing.
void obj_sell_view::on_global_tap(rt::Context& c, double px, double py) {
    auto* d = c.world.find_as<obj_sell_dialog>(dialog);
    if (!d || px < x || px > x + width || py < y || py > y + height) return;
    for_each_item(c, [&](obj_tree_item& node) {
        auto* t = dynamic_cast<obj_sell_tree_item*>(&node);
        if (!t || t->quantity <= 0 || !(t->value > 0) || d->scrap >= obj_sell_dialog::kEnough) return;
        // The right and bottom edges are left out, so a tap on the border between two neighbouring
        // tiles counts for one of them, not both.
        if (px < t->x || px >= t->x + t->width || py < t->y || py >= t->y + t->height) return;
        d->scrap += t->value;
        t->sold += 1;
        t->quantity -= 1;
    });
}

void obj_sell_view::on_draw(rt::Context& c) {
    draw_canvas(c, nullptr);
    const auto* d = c.world.find_as<obj_sell_dialog>(dialog);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    c.draw.text(x, y + height + 12, "Scrap:" + base::format_number(d ? d->scrap : 0) + "/100");
    c.draw.set_font(c.assets.font(ui::kSmallTextFont));
    c.draw.set_halign(rt::HAlign::Right);
    c.draw.text(x + width, y + height + 18, "Get Gold Loot Crate"); // verbatim
}

// The script the view calls for each node. It works from the tile's inv_type, which must match the
// table that icon is a row of, because the same id means a different item in each table.
void gfx_sell_item_draw(rt::Context& c, obj_tree_item& node, int mode, int shake, double view_x,
                        double view_y) {
    auto* t = dynamic_cast<obj_sell_tree_item*>(&node);
    if (!t) return;
    double left = mode == 0 ? t->x - view_x : 0, top = mode == 0 ? t->y - view_y : 0;
    if (shake % 2 != 0) left += 4;
    const double w = obj_sell_tree_item::kWidth, h = obj_sell_tree_item::kHeight;
    c.draw.sprite_stretched(c.assets.sprite(kTileFrame), 0, left, top, w, h);
    const Globals& g = *c.g;
    const double pic = 56;
    if (t->inv_type == 2) {
        // This picture is placed by its top left corner, so half its size is taken off to centre
        // it on the point (48, 40) that the other two kinds use.
        draw_cosmetic_picture(c, t->icon, left + 48 - pic / 2, top + 40 - pic / 2, pic);
    } else if (t->inv_type == 0) {
        // The DRONE screen's own drone icons.
        c.draw.sprite_ext(c.assets.sprite(drones::kDroneIcons),
                          2 * base::to_number(g.drone_data.at(t->icon, 8)), left + 48, top + 40, 1, 1, 0,
                          rt::c_white, 1);
    } else {
        c.draw.sprite_ext(c.assets.sprite(kFighterBodies), base::to_number(g.fighter_data.at(t->icon, 1)),
                          left + 48, top + 40, 0.5, 0.5, 0, rt::c_white, 1);
    }
    const base::Table& names = t->inv_type == 0   ? g.drone_data
                               : t->inv_type == 1 ? g.fighter_data
                                                  : g.equipment_data;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Bottom});
    c.draw.text(left + 10, top + h - 8, names.at(t->icon, 0));
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Right,
                           .valign = rt::VAlign::Top});
    // The number on the pile appears only once a piece has been tapped. The count below it is what
    // remains, so the two always add up to the quantity owned when the view was built.
    if (t->sold > 0) c.draw.text(left + w - 10, top + 10, "(" + std::to_string(t->sold) + ")");
    c.draw.text(left + w - 10, top + 28, "x" + std::to_string(t->quantity));
}

// Returns null when the dialog cannot be created. The size is set here, after creation, so code
// that lays out by width and height, such as build_buttons, has to run later than this.
obj_sell_dialog* open_sell_dialog(rt::Context& c) {
    auto* d = c.world.create<obj_sell_dialog>(16, 160);
    if (!d) return nullptr;
    d->width = ui::view_width(c) - 32;
    d->height = 580;
    d->depth = kDialogDepth;
    d->title_string = "Get Gold Lootcrate"; // verbatim
    d->body_string = "";
    d->draw_things = 0;
    d->scrap = 0;
    return d;
}

void obj_sell_dialog::build_buttons(rt::Context& c) {
    obj_modal_dialog::build_buttons(c);
    // The base keeps its OK button in `cancel_button`.
    if (auto* ok = c.world.find_as<obj_kd_button>(cancel_button)) ok->enabled = 0;
    // Measured from the dialog's top, the view runs from 26 + 48 = 74 to 450, its scrap line
    // starts at 462 and the Buy button at 500. A change to one of these heights has to leave room
    // for the others.
    if (auto* v = c.world.create<obj_sell_view>(x + kViewLeft, y + kViewTop + 48)) {
        v->width = width - kViewNarrower;
        v->height = kViewHeight;
        // Must be set before the view's first step, which destroys a view whose dialog cannot be
        // found.
        v->dialog = id();
        v->depth = depth - 1;
        sell_view = v->id();
        c.world.call(v->id(), obj_sell_view::kBuildNodesOp, this);
    }
    if (auto* b = ui::make_button(c, {.x = x + 16,
                                      .y = y + height - 80,
                                      .width = 148,
                                      .height = 64,
                                      .the_object = id(),
                                      .action = "buy",
                                      .label = "Buy",
                                      .picture = ui::kLargeButtonWindow,
                                      .depth = -380}))
        buy_button = b->id();
    set_timer(kOkTimer, kOkSteps);
}

void obj_sell_dialog::on_timer(rt::Context& c, int timer) {
    obj_modal_dialog::on_timer(c, timer);
    if (timer != kOkTimer) return;
    // Checked every 5 steps, so the button may lag slightly behind the tap that fills the pile.
    if (auto* ok = c.world.find_as<obj_kd_button>(cancel_button)) ok->enabled = scrap >= kEnough ? 1 : 0;
    // Setting the timer again as it fires keeps the check going for as long as the dialog lives.
    set_timer(kOkTimer, kOkSteps);
}

void obj_sell_dialog::on_destroy(rt::Context& c) {
    obj_modal_dialog::on_destroy(c);
    c.world.destroy(c.world.find(sell_view));
    c.world.destroy(c.world.find(buy_button));
}

void obj_sell_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "close") {
        close_every_dialog(c);
    } else if (caller_action == "buy") {
        // The purchase starts after the dialog is given up, and pieces already on the pile are not
        // sent. When no opener is registered under this name, the dialog just goes.
        c.world.destroy(this);
        if (rt::Script start = c.g->offer_openers.find("start_store_purchase")) {
            rt::ScriptArgs a;
            a.push(kCrateProduct);
            start(c, a);
        }
    } else if (caller_action == "ok") {
        // The messages must go out before the dialogs close, since closing takes the view and its
        // tiles, and with them the counts. Each tile with pieces on the pile sends its own
        // message: two pieces worth 30 each go as the card, 2 and 30, not 60.
        if (auto* v = c.world.find_as<obj_sell_view>(sell_view))
            for (rt::InstanceId t : v->tree_items)
                if (auto* tile = c.world.find_as<obj_sell_tree_item>(t); tile && tile->sold > 0)
                    gNetworkInput(c, "sm_siv," + tile->card + "," + std::to_string(tile->sold) + "," +
                                         base::format_number(tile->value) + "#");
        close_every_dialog(c);
    }
}
