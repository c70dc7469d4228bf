/*
 * Turns purchase and uninstall messages into changes of a player's Profile and the commands that
 * tell the client about them. answer_purchase parses the fields, has the request priced as an
 * Order, then checks the balances in one place, writes the stats and echoes them. Pricing from the
 * tables only reads the profile, while a drone install also takes the drone out of it. An Order
 * left invalid ends as a refusal with an answer; a malformed message gets none. answer_uninstall
 * reverses a drone install and works on the same d_type stats and inventory.
 */
#include "shop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/number.h"
#include "game_session.h"
#include "screens/loadout/arms/weapon_rules.h"

namespace localserver {

namespace {

// The slot number becomes part of a stat key, so installs and uninstalls both test against this
// bound before they use a slot.
constexpr int kSlots = 8;
constexpr int kCostGold = 0; // columns of the drone and fighter cost tables
constexpr int kCostPowerups = 1;

// What one purchase costs and what it sets; `valid` false when the item has no row to price it.
struct Order {
    bool valid = false;
    double gold = 0, powerups = 0;
    // Written to the profile and then echoed to the client in this order, after the two payment
    // stats.
    std::vector<std::pair<std::string, std::string>> sets;
};

// The equipped weapon goes into the powerup price, so this has to run before a_type or m_type is
// overwritten by the purchase.
Order weapon_order(const Profile& p, const PriceTables& t, bool arms, long long id) {
    const base::Table& table = arms ? t.arms : t.missiles;
    Order o;
    // Ids count from 0 and the rows read below from 1: id 0 is row 1, and the last id with a price
    // is item_count() - 1.
    if (id < 0 || static_cast<unsigned long long>(id) >= table.item_count()) return o;
    const auto d = static_cast<double>(id);
    const double equipped = stat_number(p, arms ? "a_type" : "m_type", 0);
    o.valid = true;
    o.gold = weapons::cell_number(table, d, weapons::kGoldPrice);
    o.powerups = weapons::powerup_price(table, d, equipped);
    const std::string damage = base::format_number(weapons::cell_number(table, d, weapons::kDamage));
    const std::string& kind = table.at(id + 1, weapons::kKind);
    if (arms) {
        o.sets = {{"a_type", std::to_string(id)}, {"s_dmg", damage}};
        // Another kind of arms leaves the shot stat as it was and sends no command for it.
        if (kind == "Shot" || kind == "Beam") o.sets.emplace_back("shot", kind == "Shot" ? "1" : "0");
    } else {
        o.sets = {{"m_type", std::to_string(id)}, {"m_dmg", damage}};
    }
    return o;
}

Order computer_order(const Profile& p, const PriceTables& t, bool drone) {
    const base::Table& table = drone ? t.drone_cost : t.fighter_cost;
    const char* key = drone ? "d_cmp" : "f_cmp";
    // With d_cmp at 2 the order is for level 3, priced from row 4. A missing stat gives -1 + 1 =
    // 0, the first level, in row 1. Past the last row the order stays invalid, so a computer at
    // its top level is refused.
    const long long level = static_cast<long long>(stat_number(p, key, -1)) + 1; // the next level
    Order o;
    if (level < 0 || static_cast<unsigned long long>(level) >= table.item_count()) return o;
    o.valid = true;
    o.gold = base::to_number(table.at(level + 1, kCostGold));
    o.powerups = base::to_number(table.at(level + 1, kCostPowerups));
    o.sets = {{key, std::to_string(level)}};
    return o;
}

// Fighter is the fallthrough; answer_purchase has already turned away types other than these four.
const char* powerup_key(std::string_view type) {
    if (type == "Arms") return "s_lvl";
    if (type == "Missile") return "m_lvl";
    if (type == "Drone") return "d_lvl";
    return "f_lvl";
}

std::string stat_command(const std::string& key, const std::string& value) {
    return "bhv_sps," + key + "," + value + ",setup#";
}

constexpr double kUninstallPrice = 4;

// An install of one drone of `type` from the inventory into `slot`; invalid when the inventory has none.
Order take_drone(Profile& p, long long type, long long slot) {
    // Erases a single match, so duplicates of the type stay in the inventory. This happens before
    // answer_purchase compares prices, which relies on the install costing zero gold and zero
    // powerups.
    const auto it = std::find(p.drones.begin(), p.drones.end(), type);
    if (it == p.drones.end()) return {};
    p.drones.erase(it);
    return {true, 0, 0, {{"d_type" + std::to_string(slot), std::to_string(type)}}};
}

} // namespace

PriceTables load_price_tables(const std::filesystem::path& data_dir) {
    const auto table = [&](const char* name) {
        return base::load_table_file(data_dir / "tables" / name, ',').value_or(base::Table{});
    };
    // The order must match the fields of PriceTables: all four have the same type, so a swap would
    // compile and charge wrong prices.
    return {table("kd_arms.csv"), table("kd_missile_data.csv"), table("drone_cost_data.csv"),
            table("fighter_cost_data.csv")};
}

std::optional<std::string> answer_purchase(Profile& profile, const PriceTables& tables,
                                           const std::vector<std::string_view>& f, std::string& note) {
    if (f.size() < 5 || (f[1] != "P" && f[1] != "G")) return std::nullopt;
    const std::string_view type = f[3];
    const std::optional<long long> item = base::to_whole_number(f[2]);
    const std::optional<long long> slot = base::to_whole_number(f[4]);
    if (!item || !slot || (type != "Arms" && type != "Missile" && type != "Drone" && type != "Fighter"))
        return std::nullopt;
    // Combinations that no branch below takes, such as item -1 or a drone for slot 8, keep this
    // invalid default and are refused with an answer. A weapon's slot is not range-checked, since
    // it is only echoed in bhv_oam.
    Order o;
    if (type == "Arms" || type == "Missile")
        o = weapon_order(profile, tables, type == "Arms", *item);
    else if (*item == -2)
        o = computer_order(profile, tables, type == "Drone");
    else if (*item >= 0 && *slot >= 0 && *slot < kSlots && type == "Drone")
        o = take_drone(profile, *item + 1, *slot);
    else if (*item >= 0 && *slot >= 0 && *slot < kSlots)
        o = {true,
             0,
             0,
             {{(type == "Drone" ? "d_type" : "f_type") + std::to_string(*slot), std::to_string(*item + 1)}}};

    const bool gems = f[1] == "G";
    const std::string pay_key = gems ? "c_pm" : powerup_key(type);
    const double price = gems ? weapons::scr_getGemCost(o.powerups) : o.powerups;
    const double gold = stat_number(profile, "c_g", 0), held = stat_number(profile, pay_key, 0);
    // A balance equal to the price is enough. Both balances are tested before either is reduced,
    // so a purchase that lacks powerups costs no gold.
    const bool paid = o.valid && o.gold <= gold && price <= held;
    std::string out;
    if (paid) {
        set_stat(profile, "c_g", base::format_number(gold - o.gold));
        set_stat(profile, pay_key, base::format_number(held - price));
        for (const auto& [k, v] : o.sets)
            set_stat(profile, k, v);
    }
    // Both amounts derive from the balances read before the write: a price of 50 gold with 30 held
    // sends c_g as 30, and with 80 held as 30 too, but then as the remainder.
    out += stat_command("c_g", base::format_number(paid ? gold - o.gold : gold));
    out += stat_command(pay_key, base::format_number(paid ? held - price : held));
    if (!paid) {
        note = "a purchase of " + masked(type) + " " + masked(f[2]) + " was refused: unchanged stats sent";
        return out;
    }
    for (const auto& [k, v] : o.sets)
        out += stat_command(k, v);
    // Item -2 raises the computer level and leaves the inventory alone, so the list is resent for
    // installs only.
    if (type == "Drone" && *item >= 0) out += drone_inventory_command(profile);
    note = "a purchase of " + masked(type) + " " + masked(f[2]) + " was paid";
    return out + "bhv_oam," + std::string(type) + "," + std::to_string(*slot) + "#";
}

std::string drone_inventory_command(const Profile& profile) {
    // Sorts a copy, so the profile keeps its own order; drones 7, 4, 4 are listed as 4-4-7.
    std::vector<int> drones = profile.drones;
    std::sort(drones.begin(), drones.end());
    std::string list;
    for (int d : drones)
        list += (list.empty() ? "" : "-") + std::to_string(d);
    return "bhv_opInvNew,d," + (list.empty() ? std::string("x") : list) + "#";
}

std::optional<std::string> answer_uninstall(Profile& profile, const std::vector<std::string_view>& f,
                                            std::string& note) {
    const std::optional<long long> slot = f.size() >= 2 ? base::to_whole_number(f[1]) : std::nullopt;
    if (!slot) return std::nullopt;
    const std::string key = "d_type" + std::to_string(*slot);
    // A slot out of range reads as type 0 and so meets the same refusal as an empty slot.
    const double type = *slot >= 0 && *slot < kSlots ? stat_number(profile, key, 0) : 0;
    const double powerups = stat_number(profile, "d_lvl", 0);
    if (type < 1 || powerups < kUninstallPrice) {
        note = "an uninstall of slot " + std::to_string(*slot) + " was refused";
        return stat_command("d_lvl", base::format_number(powerups));
    }
    profile.drones.push_back(static_cast<int>(type));
    set_stat(profile, key, "0");
    set_stat(profile, "d_lvl", base::format_number(powerups - kUninstallPrice));
    note = "slot " + std::to_string(*slot) + "'s drone went back to the inventory";
    return stat_command(key, "0") + stat_command("d_lvl", base::format_number(powerups - kUninstallPrice)) +
           drone_inventory_command(profile);
}

} // namespace localserver
