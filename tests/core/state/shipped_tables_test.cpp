// Checks the data tables that ship with the client against everything the game reads from them.
//
// The tables are content, written by hand or by tools/tables/make_tables.py, and the game trusts them:
// a short row, a text where a number belongs, a next-choice link to a missing weapon or a price slot
// used twice shows up as a broken screen or a wrong price long after start-up. These tests read the
// shipped files with a few lines of local parsing (the same cut rule as the game's loader: cells are
// the exact text between separators, a separator at the end of a line adds no cell) and check every
// column a reader relies on. Column numbers are 0-based, item rows count from 1 after the header.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using Row = std::vector<std::string>;

struct Table {
    std::string file;
    bool found = false;
    std::vector<Row> rows;

    [[nodiscard]] std::size_t items() const { return rows.empty() ? 0 : rows.size() - 1; }
    // The cell, or an empty text when the row or the cell is missing (the failure then names both).
    [[nodiscard]] const std::string& cell(std::size_t row, std::size_t col) const {
        static const std::string none;
        if (row >= rows.size() || col >= rows[row].size()) return none;
        return rows[row][col];
    }
};

[[nodiscard]] std::string tables_dir() {
    return std::string(TB_DATA_DIR) + "/tables";
}

// One line cut as the game's loader cuts it.
[[nodiscard]] Row cut_line(std::string_view text, char separator) {
    Row cells;
    while (!text.empty()) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) {
            cells.emplace_back(text);
            break;
        }
        cells.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    return cells;
}

[[nodiscard]] Table load(std::string_view name, char separator) {
    Table table;
    table.file = std::string(name) + (separator == '@' ? ".asv" : ".csv");
    std::ifstream in(tables_dir() + "/" + table.file, std::ios::binary);
    if (!in) return table;
    table.found = true;
    std::ostringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::string_view rest = text;
    while (true) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        table.rows.push_back(cut_line(line, separator));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return table;
}

[[nodiscard]] std::optional<double> number(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

[[nodiscard]] std::optional<long long> whole(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

[[nodiscard]] double num(const Table& t, std::size_t row, std::size_t col) {
    return number(t.cell(row, col)).value_or(std::nan(""));
}

[[nodiscard]] long long whole_cell(const Table& t, std::size_t row, std::size_t col) {
    return whole(t.cell(row, col)).value_or(-999999);
}

[[nodiscard]] std::string where(const Table& t, std::size_t row, std::size_t col) {
    return t.file + " row " + std::to_string(row) + " column " + std::to_string(col) + " \"" +
           t.cell(row, col) + "\"";
}

void expect_numbers(const Table& t, std::initializer_list<std::size_t> cols) {
    for (std::size_t r = 1; r < t.rows.size(); ++r)
        for (const auto c : cols)
            EXPECT_TRUE(number(t.cell(r, c)).has_value()) << where(t, r, c);
}

void expect_wholes(const Table& t, std::initializer_list<std::size_t> cols, long long min_value) {
    for (std::size_t r = 1; r < t.rows.size(); ++r)
        for (const auto c : cols) {
            const auto v = whole(t.cell(r, c));
            EXPECT_TRUE(v.has_value() && *v >= min_value) << where(t, r, c);
        }
}

// Cards and ids travel inside comma-separated, "#"-terminated messages.
void expect_unique_tokens(const Table& t, std::size_t col) {
    std::set<std::string> seen;
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        const std::string& v = t.cell(r, col);
        EXPECT_FALSE(v.empty() || v.find_first_of(",#@ ") != std::string::npos) << where(t, r, col);
        EXPECT_TRUE(seen.insert(v).second) << "duplicate " << where(t, r, col);
    }
}

// Every tree (weapon, prestige, premium) must be a tree: links inside the table, no loops.
[[nodiscard]] bool reaches_root(const Table& t, std::size_t row, std::size_t prereq_col) {
    std::size_t at = row;
    for (std::size_t steps = 0; steps < t.rows.size(); ++steps) {
        const long long p = whole_cell(t, at, prereq_col);
        if (p == 0) return true;
        if (p < 1 || static_cast<std::size_t>(p) >= t.rows.size() || static_cast<std::size_t>(p) == at)
            return false;
        at = static_cast<std::size_t>(p);
    }
    return false;
}

[[nodiscard]] bool has_ancestor(const Table& t, std::size_t row, std::size_t ancestor, std::size_t col) {
    std::size_t at = row;
    for (std::size_t steps = 0; steps < t.rows.size(); ++steps) {
        const long long p = whole_cell(t, at, col);
        if (p < 1 || static_cast<std::size_t>(p) >= t.rows.size()) return false;
        at = static_cast<std::size_t>(p);
        if (at == ancestor) return true;
    }
    return false;
}

// --- every table --------------------------------------------------------------------------------------

struct TableFile {
    std::string_view name;
    char separator;
    std::size_t columns; // the highest column any reader reads, plus one
};

constexpr std::array kTables{
    TableFile{"kd_arms", ',', 13},           TableFile{"kd_missile_data", ',', 13},
    TableFile{"kd_drone_data", ',', 14},     TableFile{"fighter_data", ',', 10},
    TableFile{"drone_cost_data", ',', 4},    TableFile{"fighter_cost_data", ',', 4},
    TableFile{"ship_upgrade_data", ',', 13}, TableFile{"premium_upgrade_data", ',', 13},
    TableFile{"equipment_data", '@', 9},     TableFile{"gems_data", ',', 8},
    TableFile{"item_data", '@', 8},          TableFile{"boost_data", '@', 6},
    TableFile{"iap_data", ',', 5},           TableFile{"autopilot_info_data", ',', 1},
    TableFile{"working_equipment", ',', 13}, TableFile{"modules_data", ',', 1},
    TableFile{"color_wheel", ',', 1},        TableFile{"currency_description_data", ',', 1},
    TableFile{"achivements_data", ',', 1},
};

// Where "#" is meant: receipt line breaks and the colour texts.
[[nodiscard]] bool hash_allowed(std::string_view table, std::size_t col) {
    return (table == "item_data" && col == 6) || (table == "working_equipment" && col >= 6 && col <= 9) ||
           (table == "color_wheel" && col == 1);
}

TEST(ShippedTables, EveryTableIsWellFormed) {
    for (const auto& entry : kTables) {
        SCOPED_TRACE(std::string(entry.name));
        const Table t = load(entry.name, entry.separator);
        ASSERT_TRUE(t.found) << tables_dir() << "/" << t.file;
        ASSERT_GE(t.rows.size(), 2U) << "a header and at least one item";
        const std::size_t width = t.rows[0].size();
        EXPECT_GE(width, entry.columns);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            // Same width everywhere: a stray separator inside a text would shift every later column.
            EXPECT_EQ(t.rows[r].size(), width) << t.file << " row " << r;
            for (std::size_t c = 0; c < t.rows[r].size(); ++c) {
                const std::string& v = t.rows[r][c];
                EXPECT_FALSE(v.empty()) << where(t, r, c);
                EXPECT_EQ(v.find('\r'), std::string::npos) << where(t, r, c);
                if (!hash_allowed(entry.name, c)) {
                    EXPECT_EQ(v.find('#'), std::string::npos) << where(t, r, c);
                }
            }
        }
    }
}

TEST(ShippedTables, HelpFlagsAreNotShipped) {
    // The client writes help.csv itself; a shipped one would hide the first-time tips.
    EXPECT_FALSE(std::filesystem::exists(tables_dir() + "/help.csv"));
}

TEST(ShippedTables, LocalCutFollowsTheLoader) {
    EXPECT_EQ(cut_line("a,,b", ','), (Row{"a", "", "b"}));
    EXPECT_EQ(cut_line("a,b,", ','), (Row{"a", "b"}));
    EXPECT_EQ(cut_line("", ','), Row{});
    EXPECT_EQ(cut_line("x@y,z", '@'), (Row{"x", "y,z"}));
}

// --- arms and missiles --------------------------------------------------------------------------------

// Fixed tree grid tier of a weapon id: the tree view places nodes by id, so the table's tier column
// follows it and a next choice always sits higher up.
[[nodiscard]] long long arms_grid_tier(long long id) {
    if (id <= 2) return id;
    if (id <= 30) return 3 + (id - 3) / 2;
    if (id <= 32) return 17;
    if (id <= 36) return 18;
    if (id <= 40) return 19;
    return 20;
}

[[nodiscard]] long long missile_grid_tier(long long id) {
    return id <= 7 ? id : 8 + (id - 8) / 2;
}

struct WeaponTree {
    std::string_view name;
    std::size_t max_items;
    long long (*grid_tier)(long long);
};

constexpr std::array kWeaponTrees{WeaponTree{"kd_arms", 45, arms_grid_tier},
                                  WeaponTree{"kd_missile_data", 34, missile_grid_tier}};

const std::set<std::string> kConnectors{"center", "branch", "left_branch", "left", "right", "side"};

TEST(ShippedWeaponTrees, ColumnsLinksAndTiers) {
    for (const auto& tree : kWeaponTrees) {
        SCOPED_TRACE(std::string(tree.name));
        const Table t = load(tree.name, ',');
        ASSERT_GE(t.items(), 2U);
        EXPECT_LE(t.items(), tree.max_items) << "the tree grid has no position beyond this";
        expect_numbers(t, {1, 3, 4, 5});
        expect_wholes(t, {6, 8, 9, 10, 11}, 0);
        std::vector<bool> reached(t.rows.size(), false);
        reached[1] = true;
        for (std::size_t r = 1; r < t.rows.size(); ++r) {
            const long long tier = whole_cell(t, r, 11);
            EXPECT_EQ(tier, tree.grid_tier(static_cast<long long>(r) - 1)) << where(t, r, 11);
            int links = 0;
            for (const std::size_t col : {9U, 10U}) {
                const long long next = whole_cell(t, r, col);
                if (next == 0) continue;
                ++links;
                ASSERT_TRUE(next >= 1 && static_cast<std::size_t>(next) < t.rows.size()) << where(t, r, col);
                const auto n = static_cast<std::size_t>(next);
                EXPECT_GT(n, r) << "links point to later rows: " << where(t, r, col);
                reached[n] = reached[n] || reached[r];
                // A choice is an upgrade only with a higher tier, and a choice priced like the equipped
                // weapon would be handed out for no powerups.
                EXPECT_GT(whole_cell(t, n, 11), tier) << where(t, r, col);
                EXPECT_GT(num(t, n, 5), num(t, r, 5)) << where(t, r, col);
            }
            // A last weapon draws no connector; every other one draws one of the six.
            EXPECT_EQ(kConnectors.count(t.cell(r, 12)), links == 0 ? 0U : 1U) << where(t, r, 12);
            if (tier < 20) {
                EXPECT_GT(links, 0) << "every line runs to the top tier: " << where(t, r, 0);
            }
        }
        // Links only point upward in id order, so one pass settles reachability.
        for (std::size_t r = 1; r < t.rows.size(); ++r)
            EXPECT_TRUE(reached[r]) << "unreachable " << where(t, r, 0);
    }
}

TEST(ShippedWeaponTrees, ArmsKindsAndFirstGun) {
    const Table t = load("kd_arms", ',');
    ASSERT_GE(t.items(), 1U);
    EXPECT_EQ(t.cell(1, 7), "Shot") << "the starting gun fires shots";
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        const std::string& kind = t.cell(r, 7);
        EXPECT_TRUE(kind == "Shot" || kind == "Beam") << where(t, r, 7);
        EXPECT_GE(whole_cell(t, r, 2), kind == "Beam" ? 1 : 0) << where(t, r, 2);
        EXPECT_GT(num(t, r, 1), 0.0) << where(t, r, 1);
        EXPECT_GE(num(t, r, 4), 1.0) << where(t, r, 4);
    }
}

TEST(ShippedWeaponTrees, MissilesStartEmptyAndKeepTheirPace) {
    const Table t = load("kd_missile_data", ',');
    ASSERT_GE(t.items(), 1U);
    EXPECT_EQ(t.cell(1, 0), "No Missile");
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        // The AI fighter re-arms its launcher at this interval (row 1 while its type is unset): 0 would
        // stop it for good.
        EXPECT_GE(whole_cell(t, r, 7), 20) << where(t, r, 7);
        EXPECT_GE(num(t, r, 4), 1.0) << where(t, r, 4);
        if (r > 1) {
            EXPECT_GT(num(t, r, 1), 0.0) << where(t, r, 1);
        }
    }
}

// --- drones, fighters and their computers -------------------------------------------------------------

TEST(ShippedDronesAndFighters, DronesStayInRangeAtEveryComputerLevel) {
    const Table t = load("kd_drone_data", ',');
    const Table costs = load("drone_cost_data", ',');
    ASSERT_GE(t.items(), 1U);
    ASSERT_GE(costs.items(), 1U);
    expect_wholes(t, {1, 2, 3, 4, 8}, 0);
    expect_numbers(t, {12});
    expect_unique_tokens(t, 13);
    const auto max_level = static_cast<long long>(costs.items()) - 1;
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        const std::string& rarity = t.cell(r, 5);
        EXPECT_TRUE(rarity == "C" || rarity == "U" || rarity == "R") << where(t, r, 5);
        // Ships draw frame 2 x icon; the slot strip, the crate and the shadow use the type itself.
        EXPECT_EQ(whole_cell(t, r, 8), static_cast<long long>(r) - 1) << where(t, r, 8);
        for (long long level = 0; level <= max_level; ++level) {
            const long long delay = whole_cell(t, r, 1) - level * whole_cell(t, r, 2);
            const long long shots = whole_cell(t, r, 3) + level * whole_cell(t, r, 4);
            EXPECT_GE(delay, 1) << t.cell(r, 0) << " at computer level " << level;
            EXPECT_TRUE(shots >= 1 && shots <= 40) << t.cell(r, 0) << " at level " << level << ": " << shots;
        }
    }
}

TEST(ShippedDronesAndFighters, ExactlySixFighters) {
    const Table t = load("fighter_data", ',');
    ASSERT_EQ(t.items(), 6U);
    expect_numbers(t, {2, 7});
    expect_wholes(t, {5, 9}, 0);
    expect_unique_tokens(t, 8);
    std::set<long long> bodies;
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        const long long body = whole_cell(t, r, 1);
        EXPECT_TRUE(body >= 0 && body <= 5) << where(t, r, 1);
        bodies.insert(body);
        for (const std::size_t col : {3U, 4U}) {
            const long long level = whole_cell(t, r, col);
            EXPECT_TRUE(level >= 1 && level <= 4) << "no shot offsets beyond 4: " << where(t, r, col);
        }
        EXPECT_GT(num(t, r, 2), 0.0) << where(t, r, 2);
        EXPECT_GT(whole_cell(t, r, 6), 0) << where(t, r, 6);
    }
    EXPECT_EQ(bodies.size(), 6U) << "each fighter has its own body";
}

struct CostTable {
    std::string_view name;
    std::size_t min_levels; // computer levels 0 up to the computer's maximum
};

TEST(ShippedDronesAndFighters, ComputerLevelsGrow) {
    for (const auto& entry : {CostTable{"drone_cost_data", 19}, CostTable{"fighter_cost_data", 18}}) {
        SCOPED_TRACE(std::string(entry.name));
        const Table t = load(entry.name, ',');
        ASSERT_GE(t.items(), entry.min_levels);
        expect_numbers(t, {0, 3});
        expect_wholes(t, {1}, 1);
        for (std::size_t r = 2; r < t.rows.size(); ++r) {
            // The upgrade badge compares gold prices with the installed level's: they must rise.
            EXPECT_GT(num(t, r, 0), num(t, r - 1, 0)) << where(t, r, 0);
            EXPECT_GE(whole_cell(t, r, 1), whole_cell(t, r - 1, 1)) << where(t, r, 1);
            EXPECT_GT(num(t, r, 3), num(t, r - 1, 3)) << where(t, r, 3);
        }
    }
    // The fighter label follows the name directly in the join notice ("Kestrel Mk II joined!").
    const Table f = load("fighter_cost_data", ',');
    // The older FIGHTER screen tells a new fighter from an upgrade by the powerup price: every level asks
    // more than the one before it.
    for (std::size_t r = 2; r < f.rows.size(); ++r)
        EXPECT_GT(whole_cell(f, r, 1), whole_cell(f, r - 1, 1)) << where(f, r, 1);
    for (std::size_t r = 1; r < f.rows.size(); ++r)
        EXPECT_TRUE(f.cell(r, 2).size() > 1 && f.cell(r, 2)[0] == ' ') << where(f, r, 2);
}

// --- prestige and premium trees -----------------------------------------------------------------------

void expect_tree_nodes(const Table& t, long long first_id) {
    expect_wholes(t, {4, 5}, -1000);
    expect_wholes(t, {7, 8, 12}, 0);
    expect_unique_tokens(t, 2);
    std::set<std::pair<long long, long long>> places;
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        EXPECT_EQ(whole_cell(t, r, 1), first_id + static_cast<long long>(r) - 1) << where(t, r, 1);
        EXPECT_TRUE(reaches_root(t, r, 6)) << "broken prerequisite chain at " << where(t, r, 6);
        EXPECT_TRUE(places.insert({whole_cell(t, r, 4), whole_cell(t, r, 5)}).second)
            << "two nodes on one grid place: " << where(t, r, 0);
        EXPECT_FALSE(t.cell(r, 3).empty()) << where(t, r, 3);
    }
}

TEST(ShippedUpgradeTrees, PrestigeTree) {
    const Table t = load("ship_upgrade_data", ',');
    ASSERT_GE(t.items(), 54U) << "nodes 51 to 53 change the prestige itself";
    expect_tree_nodes(t, 0);
    EXPECT_LT(whole_cell(t, t.rows.size() - 1, 1), 500) << "owned-list ids from 500 up are premium nodes";
    // Ship nodes choose the ship's look on prestige; icon frames "0" to "3" give them the Gold Ship offer,
    // which needs a gem price to show.
    const std::map<std::size_t, std::string> ship_nodes{{0, "0"}, {5, "1"}, {15, "2"}, {27, "3"}};
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        const auto it = ship_nodes.find(r - 1);
        const std::string& icon = t.cell(r, 12);
        if (it != ship_nodes.end()) {
            EXPECT_EQ(icon, it->second) << where(t, r, 12);
            EXPECT_GT(num(t, r, 8), 0.0) << where(t, r, 8);
        } else {
            EXPECT_TRUE(icon != "0" && icon != "1" && icon != "2" && icon != "3") << where(t, r, 12);
        }
        EXPECT_GT(num(t, r, 7) + num(t, r, 8), 0.0) << "every node is for sale: " << where(t, r, 0);
    }
    // Each refit builds on the one before, so the highest owned ship node is also the newest look.
    EXPECT_TRUE(has_ancestor(t, 6, 1, 6));
    EXPECT_TRUE(has_ancestor(t, 16, 6, 6));
    EXPECT_TRUE(has_ancestor(t, 28, 16, 6));
}

TEST(ShippedUpgradeTrees, PremiumTree) {
    const Table t = load("premium_upgrade_data", ',');
    ASSERT_GE(t.items(), 1U);
    expect_tree_nodes(t, 500);
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        // Premium nodes are bought with gems at once; a stardust price would show a dead "Buy".
        EXPECT_GT(num(t, r, 8), 0.0) << where(t, r, 8);
        EXPECT_EQ(num(t, r, 7), 0.0) << where(t, r, 7);
    }
}

// --- cosmetics ----------------------------------------------------------------------------------------

TEST(ShippedCosmetics, SlotsLooksAndRarities) {
    const Table t = load("equipment_data", '@');
    ASSERT_GE(t.items(), 1U);
    expect_wholes(t, {1, 2}, 0);
    expect_numbers(t, {8});
    expect_unique_tokens(t, 7);
    std::set<std::string> slots;
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        const std::string& slot = t.cell(r, 4);
        const std::string& rarity = t.cell(r, 3);
        EXPECT_TRUE(slot == "0" || slot == "1" || slot == "2") << where(t, r, 4);
        EXPECT_TRUE(rarity == "10" || rarity == "0" || rarity == "4") << where(t, r, 3);
        slots.insert(slot);
        if (slot == "2") {
            // A paint is a skin base; the ship level 0 to 4 is added to it and skins run 0 to 19.
            const long long look = whole_cell(t, r, 2);
            EXPECT_TRUE(look == 0 || look == 5 || look == 10 || look == 15) << where(t, r, 2);
        }
    }
    EXPECT_EQ(slots.size(), 3U) << "hats, masks and paints";
}

// --- store --------------------------------------------------------------------------------------------

struct FixedOffer {
    std::string_view table;
    std::size_t row;
    std::string_view product;
    long long slot;
};

// Offers that read a table row and a price slot by number.
constexpr std::array kFixedOffers{
    FixedOffer{"gems_data", 4, "kd.bx.gems.2", 1},    FixedOffer{"item_data", 1, "kd.bx.items.10", 10},
    FixedOffer{"item_data", 2, "kd.bx.items.7", 6},   FixedOffer{"item_data", 3, "kd.bx.items.5", 7},
    FixedOffer{"item_data", 5, "kd.bx.items.9", 5},   FixedOffer{"item_data", 7, "kd.bx.items.11", 11},
    FixedOffer{"item_data", 8, "kd.bx.items.12", 12}, FixedOffer{"item_data", 9, "kd.bx.items.13", 13},
};

TEST(ShippedStore, GemAndItemPacks) {
    const Table gems = load("gems_data", ',');
    const Table items = load("item_data", '@');
    ASSERT_GE(gems.items(), 4U);
    ASSERT_GE(items.items(), 9U) << "the Bundles tab and the offers read rows 1 to 9";
    const auto slot_count = static_cast<long long>(gems.items() + items.items());
    std::set<long long> slots;
    std::set<std::string> products;
    for (const Table* t : {&gems, &items}) {
        expect_wholes(*t, {1, 3, 7}, 0);
        for (std::size_t r = 1; r < t->rows.size(); ++r) {
            const long long slot = whole_cell(*t, r, 4);
            EXPECT_TRUE(slot >= 0 && slot < slot_count) << "no default price there: " << where(*t, r, 4);
            EXPECT_TRUE(slots.insert(slot).second) << "two products share a price: " << where(*t, r, 4);
            EXPECT_TRUE(products.insert(t->cell(r, 5)).second) << "duplicate " << where(*t, r, 5);
        }
    }
    std::vector<std::string> named{"kd.bx.gems.0"};
    for (int k = 2; k <= 5; ++k)
        named.push_back("kd.bx.gems." + std::to_string(k));
    for (int k = 1; k <= 13; ++k)
        named.push_back("kd.bx.items." + std::to_string(k));
    for (const auto& product : named)
        EXPECT_EQ(products.count(product), 1U) << product;
    for (const auto& offer : kFixedOffers) {
        const Table& t = offer.table == "gems_data" ? gems : items;
        EXPECT_EQ(t.cell(offer.row, 5), offer.product) << where(t, offer.row, 5);
        EXPECT_EQ(whole_cell(t, offer.row, 4), offer.slot) << where(t, offer.row, 4);
    }
}

TEST(ShippedStore, Boosts) {
    const Table t = load("boost_data", '@');
    ASSERT_GE(t.items(), 4U) << "the fourth row has its own height";
    expect_wholes(t, {1}, 0);
    expect_numbers(t, {3, 5});
    expect_unique_tokens(t, 4);
    bool bounty = false;
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        bounty = bounty || t.cell(r, 0) == "Gold Bounty";
        EXPECT_TRUE(num(t, r, 3) > 0.0 || num(t, r, 5) > 0.0) << "no price: " << where(t, r, 0);
    }
    EXPECT_TRUE(bounty) << "the SHOP extends the Gold Bounty text by name";
}

TEST(ShippedStore, ProductRecords) {
    const Table t = load("iap_data", ',');
    ASSERT_GE(t.items(), 12U) << "six products, then their iOS ids";
    const Table gems = load("gems_data", ',');
    const Table items = load("item_data", '@');
    std::set<std::string> known;
    for (const Table* s : {&gems, &items})
        for (std::size_t r = 1; r < s->rows.size(); ++r)
            known.insert(s->cell(r, 5));
    for (std::size_t r = 1; r <= 12; ++r)
        EXPECT_FALSE(t.cell(r, 1).empty()) << where(t, r, 1);
    for (std::size_t r = 1; r <= 6; ++r)
        EXPECT_EQ(known.count(t.cell(r, 1)), 1U) << where(t, r, 1);
}

// --- older economy and the rest -----------------------------------------------------------------------

[[nodiscard]] bool valid_colour(std::string_view text) {
    if (text.size() != 7 || (text[0] != '#' && text[0] != '$')) return false;
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

TEST(ShippedOlderTables, WorkingEquipmentColours) {
    EXPECT_TRUE(valid_colour("#FF8000"));
    EXPECT_TRUE(valid_colour("$000000"));
    EXPECT_FALSE(valid_colour("FF8000"));
    EXPECT_FALSE(valid_colour("#FF80G0"));
    const Table t = load("working_equipment", ',');
    ASSERT_GE(t.items(), 1U);
    expect_numbers(t, {1, 4, 5, 10, 12});
    for (std::size_t r = 1; r < t.rows.size(); ++r)
        for (std::size_t c = 6; c <= 9; ++c)
            EXPECT_TRUE(valid_colour(t.cell(r, c))) << where(t, r, c);
}

TEST(ShippedOlderTables, AchievementsFitTheFlagText) {
    const Table t = load("achivements_data", ',');
    EXPECT_GE(t.items(), 1U);
    EXPECT_LE(t.items(), 19U) << "the achievement flag text has 19 positions";
}

} // namespace
