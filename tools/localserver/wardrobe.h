// The local game server's wardrobe, for the character scene: the player's cosmetic items, drones and
// fighters, and the answers to the character screens' messages as the game's server gives them.
//
//   "sm_ui,<h|d|f>"                  the inventory of that kind, "bhv_opInvNew,<kind>,<ids>" (one id per
//                                    owned copy, "x" for none);
//   "sm_setDisplayName,<name>"       "bhv_setDisplayName,<name>,<prestige count>"; the name is kept for
//                                    the next sign-in;
//   "sm_equip,<card>,<slot>"         the worn look as the stat of the item's slot ("bhv_sps,a_hat,...",
//                                    "a_msk" or "sh_sk"), whichever slot the message names ("0" from the
//                                    newer screen, "a_hat", "a_msk" or "sh_lvl" from the older one); an
//                                    unknown card gets nothing;
//   "sm_changeAvatar[,<index>]"      "bhv_sps,avr,<index>,setup"; without an index the next face;
//   "sm_rmCos,<0|1>"                 "bhv_sps,a_hat,-1,setup" or the same for "a_msk";
//   "sm_sAF,<1 to 5>"                "bhv_sps,a_f,<mode>,setup";
//   "sm_siv,<card>,<count>,<value>"  and "sm_unequip,<card>" are noted for the log and get no answer.
// Every stat it answers is also kept in the profile. The cards come from the client's own equipment
// table, so the server and the client agree on every item.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/table.h"

namespace localserver {

struct Profile;

class Wardrobe {
public:
    explicit Wardrobe(base::Table equipment) : equipment_(std::move(equipment)) {}
    // The answer to one of the messages above (fields with the name first); nullopt for any other.
    // `notes` gets a line for the log.
    [[nodiscard]] std::optional<std::string> answer(Profile& profile, const std::vector<std::string_view>& f,
                                                    std::vector<std::string>& notes);

private:
    [[nodiscard]] std::optional<std::string> equip(Profile& profile, std::string_view card,
                                                   std::vector<std::string>& notes) const;

    base::Table equipment_;
};

// The client's equipment table from the data folder (empty when it cannot be read).
[[nodiscard]] base::Table load_equipment_table(const std::filesystem::path& data_dir);

// The character scene's player: clothes of every slot, drones and fighters, auto-fire on with the
// autopilot bought, a face, a hat and a paint worn, and every stat the Stats panel shows.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> wardrobe_stats();

} // namespace localserver
