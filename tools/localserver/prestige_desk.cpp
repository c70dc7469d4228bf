/*
 * Handles the prestige messages by reading and changing the caller's profile, where balances,
 * ships and owned upgrades live; the desk itself holds just the premium price table. A purchase is
 * checked in full before anything is changed, and a refused one answers with the balances as they
 * stand. The answer's step tells the session what to do with the level, which this code does not
 * touch. An answer with no commands still counts as handled, unlike nullopt.
 */
#include "prestige_desk.h"

#include <charconv>
#include <cmath>

#include "base/number.h"
#include "game_session.h"

namespace localserver {

namespace {

constexpr int kFirstPremiumId = 500;
constexpr int kGemPriceColumn = 8; // of the premium table
constexpr int kShips = 4;
// What a prestige ship costs: Megadust, crystals, cores.
constexpr std::pair<const char*, double> kShipPrices[] = {{"c_scr", 4000}, {"c_cry", 17}, {"c_crs", 8}};

std::string sps(const std::string& key, const std::string& value) {
    return "bhv_sps," + key + "," + value + ",setup#";
}

std::string stat_text(const Profile& p, const std::string& key, const std::string& missing) {
    for (const auto& [k, v] : p.stats)
        if (k == key) return v;
    return missing;
}

std::string owned_list(const Profile& p) {
    std::string out;
    for (const int id : p.upgrades)
        out += (out.empty() ? "" : "-") + std::to_string(id);
    return out.empty() ? "x" : out;
}

std::string ship_balances(const Profile& p) {
    std::string out = sps("pr_inv", stat_text(p, "pr_inv", ""));
    for (const auto& [key, price] : kShipPrices)
        out += sps(key, stat_text(p, key, "0"));
    return out;
}

std::string buy_ship(Profile& p, std::string_view which, std::vector<std::string>& notes) {
    const std::optional<int> n = whole_number(which);
    std::string inv = stat_text(p, "pr_inv", "");
    // Without a number, or with 0 or less, this wraps to a huge index; the range test on n comes
    // first in the conditions below and keeps it from being used.
    const auto at = static_cast<std::size_t>(n.value_or(0) - 1);
    bool paid = n && *n >= 1 && *n < kShips && at < inv.size() && inv[at] == '1';
    // All three balances must cover their price before any is taken, so a shortage of one leaves
    // the others whole. A balance equal to its price is enough.
    for (const auto& [key, price] : kShipPrices)
        paid = paid && stat_number(p, key, 0) >= price;
    if (!paid) {
        notes.push_back("sm_buyShip," + masked(which) + ": refused");
        return ship_balances(p);
    }
    // Ship 1 with pr_inv "100" makes it "200"; 5000 c_scr, 20 c_cry and 8 c_crs become 1000, 3 and
    // 0.
    inv[at] = '2';
    set_stat(p, "pr_inv", inv);
    for (const auto& [key, price] : kShipPrices)
        set_stat(p, key, base::format_number(stat_number(p, key, 0) - price));
    notes.push_back("sm_buyShip," + std::to_string(*n) + ": paid, pr_inv " + inv);
    return ship_balances(p);
}

std::string change_ship(Profile& p, std::string_view which, std::vector<std::string>& notes) {
    const std::optional<int> n = whole_number(which);
    const std::string inv = stat_text(p, "pr_inv", "");
    const auto at = static_cast<std::size_t>(n.value_or(0) - 1);
    // Ship 0 needs no entry in pr_inv. The others must be marked "2" there, and a pr_inv too short
    // to reach the ship counts as not owned.
    const bool owned = n && (*n == 0 || (*n >= 1 && *n <= kShips && at < inv.size() && inv[at] == '2'));
    if (owned) set_stat(p, "shp_cl", std::to_string(*n));
    notes.push_back("sm_changeShip," + masked(which) + (owned ? ": flies it" : ": refused"));
    return sps("shp_cl", stat_text(p, "shp_cl", "0"));
}

} // namespace

// Goes by the last "_", so a card name may hold several. No "_", no number after it or a negative
// one gives nullopt.
std::optional<int> card_id(std::string_view card) {
    const std::size_t cut = card.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const std::optional<int> id = whole_number(card.substr(cut + 1));
    if (!id || *id < 0) return std::nullopt;
    return id;
}

base::Table load_premium_table(const std::filesystem::path& data_dir) {
    return base::load_table_file(data_dir / "tables" / "premium_upgrade_data.csv", ',')
        .value_or(base::Table{});
}

std::string PrestigeDesk::buy_premium(Profile& p, std::string_view card, std::vector<std::string>& notes) {
    const std::optional<int> id = card_id(card);
    // Id 500 is node 0, priced in row 1 of the table. A card without an id gives a negative node,
    // which fails the range test.
    const int node = id.value_or(-1) - kFirstPremiumId;
    const bool known = id && node >= 0 && static_cast<std::size_t>(node) < premium_.item_count();
    // The table is read only for a known node, so an unknown id never reaches a row outside it.
    const double price = known ? base::to_number(premium_.at(node + 1, kGemPriceColumn)) : 0;
    const double gems = stat_number(p, "c_pm", 0);
    // Testing !(price >= 0) refuses a NaN as well as a negative price, as price < 0 would not. The
    // unknown card is tested first, because *id needs a value.
    if (!known || p.upgrades.contains(*id) || !(price >= 0) || price > gems) {
        notes.push_back("sm_bpti,g," + masked(card) + ": refused");
        return sps("c_pm", base::format_number(gems));
    }
    p.upgrades.insert(*id);
    set_stat(p, "c_pm", base::format_number(gems - price));
    notes.push_back("sm_bpti,g," + std::string(card) + ": paid " + base::format_number(price) + " gems");
    return sps("c_pm", base::format_number(gems - price));
}

std::optional<PrestigeAnswer> PrestigeDesk::answer(Profile& p, const std::vector<std::string_view>& f,
                                                   std::vector<std::string>& notes) {
    const std::string_view name = f.empty() ? std::string_view{} : f[0];
    if (name == "sm_ui" && f.size() >= 3 && f[1] == "c")
        return PrestigeAnswer{"bhv_opInvNew,c," + owned_list(p) + "#"};
    if (name == "sm_prpt" && f.size() >= 3 && f[1].size() > 1 && (f[1][0] == 'p' || f[1][0] == 'g')) {
        // The leading letter is cut off: "ppst_06" is card "pst_06", id 6. Owned ids are unique,
        // so picking a node again changes nothing.
        const std::optional<int> id = card_id(f[1].substr(1));
        if (id) p.upgrades.insert(*id);
        notes.push_back("sm_prpt," + masked(f[1]) + (id ? ": recorded" : ": no such card"));
        return PrestigeAnswer{};
    }
    if (name == "sm_bpti" && f.size() >= 4 && f[1] == "g") return PrestigeAnswer{buy_premium(p, f[2], notes)};
    if (name == "sm_cNPUg" && f.size() >= 3) {
        const bool zero = f[1] == "zero";
        // A missing p_l counts as 0, so the first plain prestige makes it 1. The owned upgrades
        // stay.
        if (!zero) set_stat(p, "p_l", base::format_number(stat_number(p, "p_l", 0) + 1));
        set_stat(p, "c_g", "0");
        notes.push_back(std::string("prestige") + (zero ? " to 1" : "") +
                        ": the game goes back to level 1, p_l " + stat_text(p, "p_l", "0"));
        return PrestigeAnswer{"bhv_prestiged#", PrestigeStep::back_to_level_one};
    }
    if (name == "sm_buyShip" && f.size() >= 3) return PrestigeAnswer{buy_ship(p, f[1], notes)};
    if (name == "sm_changeShip" && f.size() >= 3) return PrestigeAnswer{change_ship(p, f[1], notes)};
    if (name == "sm_completePrestige") {
        notes.push_back("the ship left the carrier: the game starts at level 1");
        // No command of its own: the step alone has the session start the game.
        return PrestigeAnswer{"", PrestigeStep::start_game};
    }
    return std::nullopt;
}

} // namespace localserver
