/*
 * Answers the map, join, fighter and rating messages from a fixed script, so the same sequence of
 * messages brings the same replies. answer picks the reply by message name, and games builds the
 * map list purely from a view and a poll number. The state that moves is one poll counter for each
 * view and one counter of fighter calls.
 */
#include "social.h"

namespace localserver {

namespace {

struct Game {
    const char* tag;
    int base;         // level within the band at the first poll
    int rise;         // levels a poll
    int gone;         // absent at every poll where poll % 5 is this (-1 always there)
    const char* rest; // joinable and the ships' letters
};

// Player games have 3-letter tags; longer tags are fighters, whose first digit is their level.
constexpr Game kGames[] = {
    {"a1k", 2, 3, -1, "1.c.d"}, {"b2m", 14, 2, 3, "0.a"},    {"c3p", 30, 1, -1, "3.5.7"},
    {"d4q", 47, 4, 1, "2.e"},   {"e5r", 62, 1, -1, "0.l.m"}, {"4zed", 20, 2, -1, "2.h"},
    {"7ace", 55, 1, 2, "2.k"},  {"f6s", 76, 2, 4, "1.9"},    {"2jet", 8, 5, -1, "2.f"},
};

// Each start is the previous start plus its size (100 + 160 = 260), so the bands meet without
// gaps; change both arrays together.
constexpr std::array<int, 4> kBandStart{0, 100, 260, 420};
constexpr std::array<int, 4> kBandSize{100, 160, 160, 160};

std::string field(const std::vector<std::string_view>& f, std::size_t i) {
    return i < f.size() ? std::string(f[i]) : std::string();
}

} // namespace

std::string SocialDesk::games(int view, int poll) {
    const int band = view < 0 || view > 3 ? 0 : view;
    std::string out;
    for (const Game& g : kGames) {
        if (g.gone >= 0 && poll % 5 == g.gone) continue;
        // The base is a percentage scaled to the band, and the remainder wraps a game back to the
        // band's start. For b2m in view 1, 14 * 160 / 100 gives 22, so poll 0 shows level 122 and
        // poll 1 shows 124.
        const int within = (g.base * kBandSize[band] / 100 + g.rise * poll) % kBandSize[band];
        if (!out.empty()) out += "-";
        out += std::to_string(kBandStart[band] + within) + "." + g.tag + "." + g.rest;
    }
    return out.empty() ? "x" : out;
}

std::optional<std::string> SocialDesk::answer(const std::vector<std::string_view>& f) {
    if (f.empty()) return std::nullopt;
    const std::string_view name = f[0];
    if (name == "sm_umap") {
        const std::string v = field(f, 1);
        // Unknown or missing views become 0, which keeps the index into polls_ in range. The
        // counter is raised after use, so a view's first poll is 0.
        const int view = v == "1" ? 1 : v == "2" ? 2 : v == "3" ? 3 : 0;
        return "bhv_map," + games(view, polls_[static_cast<std::size_t>(view)]++) + "#";
    }
    const std::string tag = field(f, 1), level = field(f, 2);
    if (name == "sm_status") {
        // The tag's last letter picks the players. The m and r tags are the kGames rows whose rest
        // starts with 0, and sm_join repeats this test, so a new full game must fit all three
        // places.
        const char last = tag.empty() ? '0' : tag.back();
        std::string data = "1@Nova@2@1@3@Rook@4@2@5";
        if (last == 'm' || last == 'r') data = "0@Quill@1@-1@2@x";
        if (last == 'p') data = "1@Vega@5@3@-1@Skiff@-1@4@-1";
        return "bhv_gmdata," + data + "," + tag + "," + level + "#";
    }
    if (name == "sm_join") {
        const char last = tag.empty() ? '0' : tag.back();
        if (last == 'm' || last == 'r') return std::string("bhv_JFailed,0#");
        return "bhv_PlayerStatus,joined," + partner_class_ + ",0#";
    }
    if (name == "sm_getFighter") {
        // The first call brings a fighter and the second fails, whichever type is asked for; here
        // tag holds the type.
        if (calls_++ % 2 == 1) return std::string("bhv_JFailed,1,1#");
        return "bhv_lf,2,3," + tag + "," + level + "#";
    }
    if (name == "sm_myRate") return std::string("bhv_ratingResult,-1,12-30-4-9,90#");
    if (name == "sm_subRate")
        return "bhv_ratingResult," + std::string(tag == "1" ? "4" : "0") + ",5-9-2-1,90#";
    return std::nullopt;
}

} // namespace localserver
