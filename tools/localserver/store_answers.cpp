/*
 * Answers the client's store messages from two product tables and the player's profile.
 * load_store_tables reads the tables once into a StoreTables, and answer_store then sorts each
 * message by its name and, for purchases, by its platform letter. A paid product goes through
 * grant_product, while a boost is counted in the profile's stats. The return value has three
 * meanings: a command to send, an empty text for a message that is handled without an answer, and
 * nullopt for one that belongs to another handler.
 */
#include "store_answers.h"

#include <algorithm>
#include <array>

#include "base/number.h"
#include "game_session.h"

namespace localserver {

namespace {

constexpr std::array<std::string_view, 8> kNoticed = {
    "sm_startStore", "wm_lookedPD", "sm_clmRwrd", "sm_startAd", "sm_wAd", "sm_wPUAd", "sm_rAd", "sm_adsFP"};

// The row of the table whose product (column 5) is `product`, or 0.
std::size_t product_row(const base::Table& t, std::string_view product) {
    // The search starts at row 1, which leaves 0 free to mean "not found", so callers can test the
    // result as a bool.
    for (std::size_t row = 1; row < t.rows(); ++row)
        if (t.at(row, 5) == product) return row;
    return 0;
}

// A boost not bought before reads as "0", so its first purchase is counted as 1.
std::string stat_of(const Profile& profile, std::string_view key) {
    for (const auto& [k, v] : profile.stats)
        if (k == key) return v;
    return "0";
}

std::optional<std::string> grant_product(const StoreTables& tables, std::string_view product,
                                         std::string& note) {
    // The gems table is asked first, so a product listed in both tables is paid in gems.
    if (const std::size_t row = product_row(tables.gems, product)) {
        note = "store: " + std::string(product) + " paid, " + tables.gems.at(row, 3) + " gems granted";
        return "bhv_grantGems," + tables.gems.at(row, 3) + "#";
    }
    if (const std::size_t row = product_row(tables.items, product)) {
        note = "store: " + std::string(product) + " paid, receipt for row " + std::to_string(row);
        return "bhv_purchReceipt," + std::to_string(row) + "#";
    }
    note = "store: unknown product " + std::string(product) + ", nothing granted";
    return std::string();
}

} // namespace

StoreTables load_store_tables(const std::filesystem::path& data_dir) {
    // A table that fails to load becomes an empty one, and its products are then answered as
    // unknown.
    const auto table = [&](const char* name, char separator) {
        return base::load_table_file(data_dir / "tables" / name, separator).value_or(base::Table{});
    };
    return {table("gems_data.csv", ','), table("item_data.asv", '@')};
}

std::optional<std::string> answer_store(Profile& profile, const StoreTables& tables,
                                        const std::vector<std::string_view>& f, std::string& note) {
    const std::string_view name = f.empty() ? std::string_view() : f[0];
    if (std::find(kNoticed.begin(), kNoticed.end(), name) != kNoticed.end()) {
        note = "store: " + std::string(name) + (f.size() > 2 ? "," + std::string(f[1]) : "");
        return std::string();
    }
    if (name != "sm_pIAP" && name != "sm_cIAP") return std::nullopt;
    // The fields: name, product, three more, the platform letter, the player class. Empty fields are
    // dropped on the way in (iOS sends an empty order), so the letter is read from the end.
    if (f.size() < 4) {
        note = "store: " + std::string(name) + " with too few fields, nothing granted";
        return std::string();
    }
    // Seven fields put the letter at index 5. The check for four fields keeps this index at 2 or
    // more, clear of the product at 1.
    const std::string_view product = f[1], letter = f[f.size() - 2];
    if (name == "sm_cIAP" || letter == "P") return grant_product(tables, product, note);
    if (letter == "A") {
        note = "store: billing details for " + std::string(product) + " noted";
        return std::string();
    }
    if (letter == "X") {
        // A stored "2" becomes "3", and the same text goes to the profile and to the client, so
        // both hold one count.
        const double count = base::to_number(stat_of(profile, product)) + 1;
        const std::string value = base::format_number(count);
        set_stat(profile, std::string(product), value);
        note = "store: boost " + std::string(product) + " bought";
        return "bhv_sps," + std::string(product) + "," + value + ",setup#";
    }
    note = "store: " + std::string(name) + " ending in " + std::string(letter) + ", nothing granted";
    return std::string();
}

} // namespace localserver
