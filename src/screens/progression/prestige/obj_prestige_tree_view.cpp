/*
 * Turns the rows of an upgrade table into node instances and draws them with the title and the
 * picked totals. Building takes two passes, since a prerequisite may stand in a later row than the
 * node that names it: the first creates every node, the second links them. Both passes rely on
 * `tree_items` keeping the row order, item k belonging to row k + 1. Drawing starts with the
 * canvas, so that the totals and the title lie over the nodes.
 */
#include "screens/progression/prestige/obj_prestige_tree_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/prestige/tree_item_draw.h"
#include "screens/progression/prestige/upgrade_rules.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

// Where the picked totals stand: under the balances of the currency display.
constexpr double kTotalsY = 96, kStardustTotalX = 108, kGemTotalX = 266;
constexpr int kTotalColor = rt::make_color(0xBD, 0xFF, 0xFB);

const base::Table& table_of(rt::Context& c, bool premium) {
    return premium ? c.g->premium_menu_data : c.g->prestige_menu_data;
}

// A cell that yields no finite number counts as 0, which keeps NaN and infinity out of the places,
// prices and indices computed from it.
double cell(const base::Table& t, long long row, int column) {
    const double v = base::to_number(t.at(row, column));
    return std::isfinite(v) ? v : 0;
}

// Rows beyond kMaxNodes get no node, so that no row index runs past the status array.
long long node_count(const base::Table& t) {
    return static_cast<long long>(std::min<std::size_t>(t.item_count(), NodeStatus::kMaxNodes));
}

} // namespace

void obj_upgrade_tree_view::on_create(rt::Context& c) {
    // The base's set-up only sets the toolkit's depth; this view's depth is its declaration's.
    draw_script = premium ? &gfx_premiumTreeItemDraw : &gfx_prestigeTreeItemDraw;
    draw_path_script = premium ? &gfx_premiumTreeItemPathDraw : &gfx_prestigeTreeItemPathDraw;
    // The first build goes through the operation as well, so a later rebuild takes exactly the
    // same path.
    on_operation(c, kBuildNodesOp, nullptr);
}

void obj_upgrade_tree_view::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op != kBuildNodesOp) return;
    build_nodes(c);
    join_nodes(c);
}

void obj_upgrade_tree_view::build_nodes(rt::Context& c) {
    // Nodes of an earlier build go first; otherwise running the operation again would leave two
    // sets of nodes answering the same taps.
    for (rt::InstanceId node : tree_items)
        c.world.destroy(c.world.find(node));
    tree_items.clear();
    const base::Table& t = table_of(c, premium);
    const long long count = node_count(t);
    const double game_width = ui::view_width(c);
    const char* type = premium ? obj_premium_tree_item::kTypeName : obj_prestige_tree_item::kTypeName;
    for (long long k = 0; k < count; ++k) {
        const long long row = k + 1;
        const upgrades::Place at = upgrades::node_place(x, y, game_width, cell(t, row, upgrades::kGridX),
                                                        cell(t, row, upgrades::kGridY));
        auto* node = c.world.create_as<obj_upgrade_tree_item>(type, at.x, at.y);
        if (!node) continue;
        long long index = k;
        if (premium) {
            // A premium node's status index comes from its id, not from its row: an id of
            // kPremiumIdBase + 3 gives index 3 even in row 1, as long as the table has more than 3
            // nodes. The id must be whole and within 0 to count − 1, so base + 2.5 falls back to
            // the row's own index k. The range is tested before the cast because casting a double
            // that does not fit the integer is undefined.
            const double id_cell =
                cell(t, row, upgrades::kId) - static_cast<double>(upgrades::kPremiumIdBase);
            if (id_cell >= 0 && id_cell < static_cast<double>(count) && std::floor(id_cell) == id_cell)
                index = static_cast<long long>(id_cell);
            else
                c.log("premium tree: row " + std::to_string(row) + " has no premium id; its row stands in");
        }
        node->icon = index;
        node->card = t.at(row, upgrades::kCard);
        node->name_string = t.at(row, upgrades::kName);
        node->description_string = t.at(row, upgrades::kDescription);
        // A negative price is raised to 0, so that picking or buying a node can never add to a
        // balance.
        node->prestige_cost = std::max(0.0, cell(t, row, upgrades::kStardustPrice));
        node->premium_cost = std::max(0.0, cell(t, row, upgrades::kGemPrice));
        node->icon_index = t.at(row, upgrades::kIcon);
        node->tree_view = id();
        tree_items.push_back(node->id());
    }
}

// Runs after build_nodes, when every node has its id and its `icon`, which the status lookup below
// needs. The count is that of the nodes made, not of the table's rows.
void obj_upgrade_tree_view::join_nodes(rt::Context& c) {
    const base::Table& t = table_of(c, premium);
    const long long count = static_cast<long long>(tree_items.size());
    for (long long k = 0; k < count; ++k) {
        auto* node = dynamic_cast<obj_upgrade_tree_item*>(item(c, k));
        if (!node) continue;
        bool bad = false;
        // The result is empty for a node without a prerequisite, and `bad` tells a faulty row from
        // an intended root. Both end as roots; only the faulty one is traced.
        const auto before = upgrades::prerequisite_of(cell(t, k + 1, upgrades::kPrerequisite), k, count, bad);
        if (bad) c.log("upgrade tree: row " + std::to_string(k + 1) + " names no other row; it is a root");
        auto* parent = before ? dynamic_cast<obj_upgrade_tree_item*>(item(c, *before)) : nullptr;
        if (!parent) {
            // Pointing a root at itself spares the other code a special case: its connector
            // shrinks to a line without length, and the open test passes at once.
            node->req_targ = node->id();
            node->unlocked = 1;
            continue;
        }
        node->req_targ = parent->id();
        // Only an owned prerequisite (1) counts here. One that is merely picked (2) can be
        // un-picked again, so it opens the node through the live status in
        // obj_upgrade_tree_item::open and not through this lasting flag.
        node->unlocked = parent->status(c) == 1 ? 1 : 0;
        parent->children.push_back(node->id());
    }
}

void obj_upgrade_tree_view::on_draw(rt::Context& c) {
    draw_canvas(c, draw_path_script,
                {.path_x = kPathOffsetX,
                 .path_y = kPathOffsetY,
                 .node_x = kNodeOffsetX,
                 .node_y = kNodeOffsetY,
                 .cull = true});
    const obj_menu* screen = premium ? static_cast<obj_menu*>(c.world.first_as<obj_premium_menu>())
                                     : static_cast<obj_menu*>(c.world.first_as<obj_prestige_menu>());
    if (!premium) draw_totals(c);
    // Without its screen the tree is still drawn, but there is no title to read.
    if (!screen) return;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    draw_text_outline_ext(c, x + 8, y + 40, screen->menu_title, 2, rt::c_black, 24, width);
    c.draw.set_alpha(1);
}

void obj_upgrade_tree_view::draw_totals(rt::Context& c) {
    const auto* screen = c.world.first_as<obj_prestige_menu>();
    if (!screen) return;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = kTotalColor,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle});
    // `cyclic` grows by 1 a step and is taken as radians, so one pulse lasts a little over 6 steps
    // and the scale swings between about 0.92 and 1.08.
    const double pulse = 1 + std::sin(cyclic) / 12;
    auto total = [&](double left, double value) {
        // A total of 0 is still shown, as "(0)" in whatever form format_number gives it, but
        // stands still at scale 1.
        const double scale = value != 0 ? pulse : 1;
        c.draw.text_ext(x + left, kTotalsY, "(" + base::format_number(value) + ")",
                        {.xscale = scale, .yscale = scale});
    };
    total(kStardustTotalX, screen->working_prestige);
    total(kGemTotalX, screen->working_premium);
    c.draw.set_alpha(1);
}
