// The local game server's shop: it answers the client's "sm_buyUpgrade" as the game server does.
//
// "sm_buyUpgrade,<P|G>,<item>,<type>,<slot>,<class>" pays with gold and powerups ("P") or gold and gems
// ("G", a quarter of the powerup price rounded up), priced from the tables the client ships:
//   - "Arms" and "Missile": item is the weapon id, row id + 1 of the arms or missile table, gold in
//     column 5 and powerups in column 6 (nothing in powerups for a weapon priced in gold like the
//     equipped one, as the client prices it); it sets a_type, shot and s_dmg, or m_type and m_dmg;
//   - "Drone" and "Fighter" with item "-2": the next computer level, row d_cmp + 2 or f_cmp + 2 of the
//     drone or fighter cost table (gold column 0, powerups column 1); it raises d_cmp or f_cmp;
//   - "Drone" and "Fighter" with item 0 or more and a slot 0 to 7: an install, costing nothing here (the
//     drone or fighter comes from the inventory); it sets d_type<slot> or f_type<slot> to item + 1. A drone
//     install takes one drone of type item + 1 from the profile's inventory (refused when it holds none)
//     and also answers with the inventory.
// Gold is c_g, the powerups those of the type (s_lvl, m_lvl, d_lvl, f_lvl) and the gems c_pm; a stat the
// profile lacks counts 0 (a computer level -1). A purchase that is paid deducts the prices, answers with
// every stat it changed as "bhv_sps,<key>,<value>,setup" and then "bhv_oam,<type>,<slot>". A refused one
// (too little, or an item with no row) answers with the gold and payment stats unchanged and nothing else:
// no command reports a refusal. A message that is not a purchase form at all gets no answer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"

namespace localserver {

struct Profile;

// The shipped tables the prices come from. An empty table prices nothing, so its purchases are refused.
struct PriceTables {
    base::Table arms, missiles, drone_cost, fighter_cost;
};

// The tables from the game's data directory (its tables/ folder); a missing file leaves that table empty.
[[nodiscard]] PriceTables load_price_tables(const std::filesystem::path& data_dir);

// The answer to one "sm_buyUpgrade" (its fields, message name included); nullopt when it is no purchase
// form. `note` says what happened, for the server's log.
[[nodiscard]] std::optional<std::string> answer_purchase(Profile& profile, const PriceTables& tables,
                                                         const std::vector<std::string_view>& f,
                                                         std::string& note);

// "bhv_opInvNew,d,<types joined by "-", or "x">#": the profile's drone inventory, ascending.
[[nodiscard]] std::string drone_inventory_command(const Profile& profile);

// The answer to "sm_unst,<slot>,<class>": the slot's drone goes back to the inventory, d_type<slot> becomes
// 0 and the uninstall price (4 drone powerups, the price the client shows) is paid. An empty slot, a slot
// outside 0 to 7 or too few powerups change nothing and answer the unchanged stats; nullopt for no slot.
[[nodiscard]] std::optional<std::string>
answer_uninstall(Profile& profile, const std::vector<std::string_view>& f, std::string& note);

} // namespace localserver
