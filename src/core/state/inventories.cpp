#include "core/state/inventories.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/number.h"
#include "base/whole.h"
#include "core/common/string_split.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"

namespace {

struct Inventory {
    std::vector<int>* items;
    std::vector<int>* quantities;
    int* length;
};

[[nodiscard]] Inventory inventory_of(Globals& g, std::string_view kind) {
    if (kind == "d")
        return {&g.drone_inventory_items, &g.drone_inventory_quantities, &g.drone_inventory_length};
    if (kind == "f")
        return {&g.fighter_inventory_items, &g.fighter_inventory_quantities, &g.fighter_inventory_length};
    if (kind == "h")
        return {&g.clothes_inventory_items, &g.clothes_inventory_quantities, &g.clothes_inventory_length};
    return {nullptr, nullptr, nullptr};
}

// The ids of the list as the item rows they name. A piece that is no number reads as 0, as every value of
// the server does; an id no int can hold names no row of any table and is left out rather than folded
// into the largest one.
[[nodiscard]] std::vector<int> item_ids(rt::Context& c, const std::vector<std::string>& pieces) {
    std::vector<int> ids;
    ids.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        const double id = base::to_number(piece);
        if (id < std::numeric_limits<int>::min() || id >= 2147483648.0) {
            trace(c, "inventory id out of range: " + piece);
            continue;
        }
        ids.push_back(base::to_int(id));
    }
    return ids;
}

void fill_inventory(rt::Context& c, const Inventory& inv, std::string_view list,
                    const std::vector<std::string>& pieces) {
    inv.items->clear();
    inv.quantities->clear();
    *inv.length = 0;
    if (list == "x") return;
    std::vector<int> ids = item_ids(c, pieces);
    std::sort(ids.begin(), ids.end());
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (k > 0 && ids[k] == ids[k - 1])
            ++inv.quantities->back();
        else {
            inv.items->push_back(ids[k]);
            inv.quantities->push_back(1);
        }
    }
    *inv.length = static_cast<int>(inv.items->size());
}

// Every node of a tree that is not picked becomes owned when the list names it, else not owned. The
// nodes are the table's rows, and any state kept beyond them.
void set_owned(NodeStatus& status, const base::Table& tree, const std::unordered_set<double>& owned,
               double first_id) {
    const std::size_t nodes = std::max(tree.item_count(), status.size());
    for (std::size_t j = 0; j < nodes; ++j) {
        const auto node = static_cast<long long>(j);
        if (status.at(node) == 2) continue;
        status.set(node, owned.contains(first_id + static_cast<double>(j)) ? 1 : 0);
    }
}

void fill_owned_upgrades(Globals& g, std::string_view list, const std::vector<std::string>& pieces) {
    std::unordered_set<double> owned;
    if (list != "x")
        for (const std::string& piece : pieces)
            owned.insert(base::to_number(piece));
    set_owned(g.prestige_menu_status, g.prestige_menu_data, owned, 0);
    set_owned(g.premium_menu_status, g.premium_menu_data, owned, 500);
}

} // namespace

void bhv_opInvNew(rt::Context& c, std::string_view kind, std::string_view list) {
    trace(c, "opening inventory");
    const std::vector<std::string> pieces = string_split("-", list, 1);
    Globals& g = *c.g;
    if (kind == "c") {
        fill_owned_upgrades(g, list, pieces);
        return;
    }
    const Inventory inv = inventory_of(g, kind);
    if (inv.items) fill_inventory(c, inv, list, pieces);
}

void bhv_opInvNew(rt::Context& c, const rt::ScriptArgs& a) {
    bhv_opInvNew(c, a[0], a[1]);
}

void bhv_opInv(rt::Context& c, const rt::ScriptArgs& a) {
    bhv_opInvNew(c, a[0], a[1]);
}
