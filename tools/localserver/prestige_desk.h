// The local game server's prestige desk: the owned upgrade list, the picks of a prestige, the premium
// purchases, the prestige itself, the carrier's prestige ships and the launch out of the carrier.
//
// The owned upgrades are the profile's (`Profile::upgrades`, "upgrade <id>" lines), so a later sign-in
// on the same server hands out what was bought.
//   - "sm_ui,c,<class>": the owned upgrades, "bhv_opInvNew,c,<ids joined by "-", or "x">" (prestige node
//     k is id k, premium node j is 500 + j);
//   - "sm_prpt,<p|g><card>,<class>": the picked node is recorded as owned; nothing is answered and no
//     balance changes (the client deducts nothing either, the game server judges the picks);
//   - "sm_bpti,g,<card>,<class>": a premium node bought with gems: recorded and its gem price (from the
//     premium table) taken from `c_pm`, answered with the new `c_pm`; a card already owned, unknown or
//     too dear for the gems changes nothing and answers the unchanged `c_pm`;
//   - "sm_cNPUg,<normal|zero>,<class>": the prestige: the profile goes back to level 1 with no gold, a
//     plain prestige raises `p_l` by 1 ("zero", "Prestige to 1", leaves it), answered "bhv_prestiged";
//   - "sm_buyShip,<n>,<class>": prestige ship n (1 to 3) bought when `pr_inv` at n is "1" and `c_scr`,
//     `c_cry` and `c_crs` cover 4000, 17 and 8: `pr_inv` at n becomes "2" and the prices are paid;
//     answered with `pr_inv` and the three balances, changed or not;
//   - "sm_changeShip,<n>,<class>": flies ship n (0 the basic ship, 1 to 4 a prestige ship owned, "2" in
//     `pr_inv`): `shp_cl` becomes n; answered with `shp_cl`, changed or not;
//   - "sm_completePrestige,<class>": the session starts the game at level 1 ("bhv_startGame,1").
// The session answers the level parts (the level start, the level reset) itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"

namespace localserver {

struct Profile;

// What a prestige message asks of the session besides its answer.
enum class PrestigeStep { none, back_to_level_one, start_game };

struct PrestigeAnswer {
    std::string commands;
    PrestigeStep step = PrestigeStep::none;
};

class PrestigeDesk {
public:
    // The premium table (data/tables/premium_upgrade_data.csv) prices the gem purchases; without it
    // every one is refused.
    void set_premium_table(base::Table table) { premium_ = std::move(table); }
    // The answer to a prestige message (its fields, name first); nullopt for any other message.
    // `notes` gets a line for the log.
    [[nodiscard]] std::optional<PrestigeAnswer>
    answer(Profile& profile, const std::vector<std::string_view>& f, std::vector<std::string>& notes);

private:
    [[nodiscard]] std::string buy_premium(Profile& profile, std::string_view card,
                                          std::vector<std::string>& notes);

    base::Table premium_;
};

// The premium table from the game's data directory; empty when it cannot be read.
[[nodiscard]] base::Table load_premium_table(const std::filesystem::path& data_dir);

// The id a card names: the number after its last "_" ("pst_06" 6, "prm_500" 500); nullopt for none.
[[nodiscard]] std::optional<int> card_id(std::string_view card);

} // namespace localserver
