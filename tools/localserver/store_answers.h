// The local game server's store: it answers the client's purchase reports as the game server does, so a
// developer can play the desktop's test purchase and the ad road on one machine.
//
//   "sm_pIAP,<product>,<token>,<signature>,<order>,P" (the desktop's test purchase) and
//   "sm_cIAP,<product>,x,x,<order>,<I|A>" (a consumed store purchase): a gems product (the gems table's
//   column 5) gets "bhv_grantGems,<its gems>", an items product "bhv_purchReceipt,<its row>"; an unknown
//   product gets nothing;
//   "sm_pIAP,...,A" (Android's billing details) is noted only: its purchase was answered at the consume;
//   "sm_pIAP,<boost>,x,x,x,X" (a boost): "bhv_sps,<boost>,<count + 1>,setup", the count it keeps;
//   the store's and the ads' notices ("sm_startStore", "wm_lookedPD", "sm_clmRwrd", "sm_startAd",
//   "sm_wAd", "sm_wPUAd", "sm_rAd", "sm_adsFP") are noted for the log and get no answer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"

namespace localserver {

struct Profile;

// The product tables the client ships: the gems table and the items table.
struct StoreTables {
    base::Table gems, items;
};

[[nodiscard]] StoreTables load_store_tables(const std::filesystem::path& data_dir);

// The answer to a store message (its fields, name included); nullopt when it is none of the above.
// `note` says what happened, for the log.
[[nodiscard]] std::optional<std::string> answer_store(Profile& profile, const StoreTables& tables,
                                                      const std::vector<std::string_view>& f,
                                                      std::string& note);

} // namespace localserver
