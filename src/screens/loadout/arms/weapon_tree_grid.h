// Where every weapon stands in the upgrade trees, and which connectors a node draws.
//
// Each tree has a fixed grid: a weapon id has a tier (rows counted upward from the root) and a column,
// and a node stands 38 units across per column and 64 units up per tier. The grids hold 45 arms and 34
// missiles; a table row past its grid gets no node. The connector word of a weapon row tells which of
// the four connector pictures its node draws towards its next choices. Plain rules, so the views, the
// renderers and the tests share one reading.
#pragma once

#include <optional>
#include <string_view>

namespace weapons {

enum class Tree { Arms, Missiles };

inline constexpr double kColumnWidth = 38;
inline constexpr double kTierHeight = 64;
// Column of the weapon table holding the connector word.
inline constexpr int kConnector = 12;

struct GridPlace {
    int tier = 0;
    int column = 0;
};

// The grid place of weapon `id` in a tree; none for an id the grid does not hold.
[[nodiscard]] std::optional<GridPlace> grid_place(Tree tree, long long id);
// How many weapons the tree's grid holds (45 arms, 34 missiles).
[[nodiscard]] int grid_size(Tree tree);

struct Connectors {
    bool top = false, left = false, right = false, side = false;
    bool operator==(const Connectors&) const = default;
};

// "center" top; "branch" left and right; "left_branch" left and side; "left", "right" and "side" that
// one; any other word none.
[[nodiscard]] Connectors connectors_of(std::string_view word);

} // namespace weapons
