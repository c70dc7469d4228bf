// The local game server's SPACE map and ratings: the games running in each band of levels, one game's
// players, joins and fighter calls, and the player's ratings.
//
// "sm_umap,<view>" is answered with "bhv_map,<games>": a scripted list for the view that changes with
// every poll (levels rise, games leave and come back, AI fighters among them). "sm_status,<tag>,<level>"
// brings "bhv_gmdata,<data>,<tag>,<level>" (a two-player game open to join, a game with an AI fighter
// beside its player, or a full one); "sm_join" brings a partner's arrival for an open game and
// "bhv_JFailed,0" for a full one; "sm_getFighter,<type>,<level>" brings the fighter ("bhv_lf") on every
// other call and "bhv_JFailed,1,1" on the rest. "sm_myRate" brings "bhv_ratingResult,-1,<counts>,<role>",
// "sm_subRate,<n>" a result that is right for "1" (Generous) and wrong for the rest.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class SocialDesk {
public:
    explicit SocialDesk(std::string partner_class) : partner_class_(std::move(partner_class)) {}
    // The answer to one of the map's or the ratings' messages (fields with the name first); nullopt for
    // any other message.
    [[nodiscard]] std::optional<std::string> answer(const std::vector<std::string_view>& f);
    // The game list of a view at a poll (0 the first).
    [[nodiscard]] static std::string games(int view, int poll);

private:
    std::string partner_class_;
    std::array<int, 4> polls_{};
    int calls_ = 0;
};

} // namespace localserver
