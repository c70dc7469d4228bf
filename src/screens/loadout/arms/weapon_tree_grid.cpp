/*
 * Places weapon ids on the tree by arithmetic over a few bands instead of a table entry per id. A
 * lookup finds the band holding the id, then derives tier and column from its distance to the
 * band's first id.
 */
#include "screens/loadout/arms/weapon_tree_grid.h"

#include <array>
#include <span>

namespace weapons {

namespace {

// A run of ids laid out tier by tier from `first_tier` upward, `per_tier` ids a tier, lower id first,
// in the columns of the tier's parity.
struct Band {
    int first_id, last_id;
    int first_tier;
    int per_tier;
    std::array<int, 4> odd_tiers;
    // With fewer than four ids a tier the remaining entries are zero and are not read.
    std::array<int, 4> even_tiers;
};

constexpr std::array kArmsGrid = {
    Band{0, 2, 0, 1, {8}, {8}},
    Band{3, 30, 3, 2, {7, 9}, {6, 10}},
    Band{31, 32, 17, 2, {5, 11}, {5, 11}},
    Band{33, 36, 18, 4, {4, 6, 10, 12}, {4, 6, 10, 12}},
    Band{37, 40, 19, 4, {3, 7, 9, 13}, {3, 7, 9, 13}},
    Band{41, 44, 20, 4, {4, 6, 10, 12}, {4, 6, 10, 12}},
};

constexpr std::array kMissileGrid = {
    Band{0, 7, 0, 1, {8}, {8}},
    Band{8, 33, 8, 2, {6, 10}, {7, 9}},
};

std::span<const Band> bands(Tree tree) {
    if (tree == Tree::Arms) return kArmsGrid;
    return kMissileGrid;
}

} // namespace

std::optional<GridPlace> grid_place(Tree tree, long long id) {
    for (const Band& b : bands(tree)) {
        if (id < b.first_id || id > b.last_id) continue;
        const int from_first = static_cast<int>(id) - b.first_id;
        const int tier = b.first_tier + from_first / b.per_tier;
        // Arms id 6 lies 3 past the band's first id 3: tier 3 + 3 / 2 = 4, an even tier, and
        // remainder 1 picks column 10.
        const auto& columns = tier % 2 == 1 ? b.odd_tiers : b.even_tiers;
        return GridPlace{tier, columns[static_cast<std::size_t>(from_first % b.per_tier)]};
    }
    return std::nullopt;
}

int grid_size(Tree tree) {
    // The last band must hold the highest ids, with ids starting at 0 and no gaps: 44 + 1 = 45
    // arms.
    return bands(tree).back().last_id + 1;
}

Connectors connectors_of(std::string_view word) {
    if (word == "center") return {.top = true};
    if (word == "branch") return {.left = true, .right = true};
    if (word == "left_branch") return {.left = true, .side = true};
    if (word == "left") return {.left = true};
    if (word == "right") return {.right = true};
    if (word == "side") return {.side = true};
    return {};
}

} // namespace weapons
