// The owned state of every node of an upgrade tree (prestige or premium): 0 not owned, 1 owned, 2 picked
// on the open prestige screen and not yet confirmed.
//
// The arrays start empty at start-up and fill as the server's owned list and the player's picks arrive,
// and node indexes often come from the server, so a node the array does not hold yet reads as 0 (not
// owned) and any index, negative or wild, is harmless.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class NodeStatus {
public:
    // A node index beyond this is refused by set(): no outside number can make the array huge.
    static constexpr long long kMaxNodes = 4096;

    [[nodiscard]] int at(long long node) const {
        if (node < 0 || std::cmp_greater_equal(node, values_.size())) return 0;
        return values_[static_cast<std::size_t>(node)];
    }
    // Writes a node's state, growing the array with 0s up to it; false for an index out of range.
    bool set(long long node, int state) {
        if (node < 0 || node >= kMaxNodes) return false;
        const auto n = static_cast<std::size_t>(node);
        if (n >= values_.size()) values_.resize(n + 1, 0);
        values_[n] = state;
        return true;
    }
    // Gives every node up to `count` a place (new ones 0), so a loop over the tree sees them all.
    void resize(std::size_t count) {
        values_.resize(std::cmp_less(count, kMaxNodes) ? count : static_cast<std::size_t>(kMaxNodes), 0);
    }

    [[nodiscard]] std::size_t size() const { return values_.size(); }
    [[nodiscard]] bool empty() const { return values_.empty(); }
    void clear() { values_.clear(); }
    [[nodiscard]] const std::vector<int>& values() const { return values_; }

private:
    std::vector<int> values_;
};
