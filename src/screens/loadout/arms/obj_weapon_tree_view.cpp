/*
 * Builds the nodes of a weapon tree and then slides them together until the equipped weapon lies
 * in the middle of the canvas. One build operation does all of it: old nodes go, each weapon with
 * a grid place gets a node filled from its table row and unlock flag, and the shift follows once
 * all positions are known.
 */
#include "screens/loadout/arms/obj_weapon_tree_view.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/loadout/arms/obj_weapon_tree_item.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "screens/loadout/renderers/weapon_tree_item_draw.h"

namespace {

// The missile tree's equipped node sits this far left of the canvas's middle.
constexpr double kMissileCentreShift = 19;

} // namespace

void obj_weapon_tree_view::on_create(rt::Context& c) {
    obj_tree_view::on_create(c);
    draw_script = tree_ == weapons::Tree::Arms ? &gfx_armsTreeItemDraw : &gfx_missileTreeItemDraw;
}

void obj_weapon_tree_view::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op == kBuildNodesOp) build_nodes(c);
}

void obj_weapon_tree_view::build_nodes(rt::Context& c) {
    // Clearing the old nodes first lets the operation run again, for instance after a purchase,
    // without leaving doubles.
    for (rt::InstanceId node : tree_items)
        c.world.destroy(c.world.find(node));
    tree_items.clear();
    const bool arms = tree_ == weapons::Tree::Arms;
    const base::Table& table = arms ? c.g->arms_data : c.g->missile_data;
    const long long equipped = weapons::row_of(getPlayerStat(c, arms ? "a_type" : "m_type", "self")) - 1;
    // The smaller of table and grid sets the limit, so neither is read past its end: 60 rows on a
    // grid of 55 give 55 nodes.
    const auto count = static_cast<long long>(
        std::min<std::size_t>(table.item_count(), static_cast<std::size_t>(weapons::grid_size(tree_))));
    obj_weapon_tree_item* centre = nullptr;
    for (long long i = 0; i < count; ++i) {
        const auto place = weapons::grid_place(tree_, i);
        if (!place) continue;
        // Tiers grow upwards, since a higher tier is taken off y. These places are provisional
        // until the shift below.
        auto* node = c.world.create_as<obj_weapon_tree_item>(obj_weapon_tree_item::kTypeName,
                                                             x + place->column * weapons::kColumnWidth,
                                                             y - place->tier * weapons::kTierHeight);
        if (!node) continue;
        fill_node(c, *node, i, equipped);
        tree_items.push_back(node->id());
        // An equipped id with no node centres the tree on its root.
        if (i == equipped || (i == 0 && !centre)) centre = node;
    }
    // Null when neither the equipped weapon nor weapon 0 got a node; the nodes then keep their
    // provisional places.
    if (!centre) return;
    // Both distances are fixed before the loop, because the loop moves the centre node too. On a
    // canvas 400 wide at x 0, an arms node at 120 gives a shift of 80, a missile node 61.
    const double dx = x + width / 2 - (arms ? 0 : kMissileCentreShift) - centre->x;
    const double dy = y + height / 2 - centre->y;
    for_each_item(c, [&](obj_tree_item& node) {
        node.x += dx;
        node.y += dy;
    });
}

void obj_weapon_tree_view::fill_node(rt::Context& c, obj_weapon_tree_item& node, long long index,
                                     long long equipped) {
    const bool arms = tree_ == weapons::Tree::Arms;
    const base::Table& table = arms ? c.g->arms_data : c.g->missile_data;
    const std::string& flags = arms ? c.g->unlocked_arms : c.g->unlocked_missiles;
    const auto weapon = static_cast<double>(index);
    const long long row = index + 1;
    auto number = [&](int column) { return weapons::cell_number(table, weapon, column); };
    node.arms_type = weapon;
    node.name = table.at(row, weapons::kName);
    node.base_damage_string = getNumberString(number(weapons::kDamage));
    node.beam = arms ? table.at(row, weapons::kKind) : std::string();
    // Beam pictures lie two frames apart, so sprite 3 is frame 6. The line relies on node.beam
    // being set just before.
    node.sprite_number = number(weapons::kSprite) * (node.beam == "Beam" ? 2 : 1);
    // The taps cell holds one less than the shown count, so 1 reads as 2 taps. Missile intervals
    // are in steps, 30 to the second: 45 gives 1.5 seconds.
    node.critical_chance = arms ? base::format_number(1 + number(weapons::kTaps)) + "taps"
                                : base::format_number(number(weapons::kInterval) / 30) + "secs";
    node.critical_mult = "x" + base::format_number(number(weapons::kMultiplier));
    const auto at = static_cast<std::size_t>(index);
    // Flags "110" light weapons 0 and 1 and leave 2 dark. An index past the end of the text is
    // dark as well, so a short text is no error.
    node.dark = at < flags.size() && flags[at] == '1' ? 0 : 1;
    node.current = index == equipped ? 1 : 0;
    const weapons::Connectors links = weapons::connectors_of(table.at(row, weapons::kConnector));
    node.has_top = links.top ? 1 : 0;
    node.has_left = links.left ? 1 : 0;
    node.has_right = links.right ? 1 : 0;
    node.has_side = links.side ? 1 : 0;
    node.missile_tree = !arms;
    // The node finds its canvas through this id when it tests a tap.
    node.tree_view = id();
}
