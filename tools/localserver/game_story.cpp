// The session's side of the story: the opening's level-0 waves and the reports of the story's parts.
#include "game_session.h"

namespace localserver {

namespace {

constexpr std::string_view kStoryParts = "ABCD"; // t_prg 1 to 4
constexpr int kLastStrongPhase = 5;              // the station's charge; phase 6 fires the blast
constexpr int kFullUnlock = 4;

int stat_number(const Profile& p, std::string_view key) {
    for (const auto& [k, v] : p.stats)
        if (k == key) return whole_number(v).value_or(0);
    return 0; // the client reads a stat it never got as 0
}

// Raises a stat of the profile to `value`; a higher one stays.
void raise_stat(Profile& p, const std::string& key, int value) {
    if (stat_number(p, key) < value) set_stat(p, key, std::to_string(value));
}

} // namespace

void GameSession::play_opening_story() {
    opening_ = Opening{};
    opening_.on = plan_.start_level == 0;
    for (const auto& [key, value] : profile_.balance)
        if (key == "t_fs") opening_.station_phase = whole_number(value).value_or(0);
}

// The wave that the story's phase (the waves before it count the phases) plays in; each one is at
// level 0, however many came before.
std::string GameSession::opening_wave() {
    ++opening_.waves;
    opening_.keep_alives = 0;
    level_ = 0;
    return wave("0");
}

bool GameSession::strong_wave_running() const {
    const int phase = opening_.waves - 1;
    return opening_.waves > 0 && phase >= opening_.station_phase && phase <= kLastStrongPhase;
}

// What the opening answers in place of the level loop; nullopt leaves the message to it.
std::optional<std::string> GameSession::opening_answer(std::string_view name,
                                                       const std::vector<std::string_view>& f) {
    if (name == "ka" && strong_wave_running() && ++opening_.keep_alives >= kStrongWaveKeepAlives) {
        notes_.push_back("the opening's wave " + std::to_string(opening_.waves) +
                         " holds enemies nobody can shoot down: the story goes on");
        return "Ka#" + opening_wave();
    }
    if (name == "sm_getFS" && first_wave_owed_) {
        first_wave_owed_ = false;
        return opening_wave();
    }
    if (name != "sm_LC" || f.size() < 3 || first_wave_owed_) return std::nullopt;
    const std::string_view what = f[1];
    if (what == "0" || what == "TIMEOUT") return opening_wave();
    if (what != "7") return std::nullopt;
    if (opening_.waves != kCrashWave) {
        notes_.push_back("sm_LC,7 with no crash landing due: nothing sent");
        return std::string();
    }
    notes_.push_back("the crash landing: the story goes on in the new room");
    return opening_wave();
}

void GameSession::note_story_report(std::string_view message, const std::vector<std::string_view>& f) {
    const std::size_t part =
        f.size() >= 2 && f[1].size() == 1 ? kStoryParts.find(f[1][0]) : std::string_view::npos;
    if (part == std::string_view::npos) {
        notes_.push_back("an unreadable story report: " + masked(without_end(message)));
        return;
    }
    const int progress = static_cast<int>(part) + 1;
    raise_stat(profile_, "t_prg", progress);
    if (progress == kFullUnlock) raise_stat(profile_, "u_p", kFullUnlock);
    notes_.push_back("the story's part " + std::string(f[1]) + " is done: t_prg " +
                     std::to_string(stat_number(profile_, "t_prg")));
    if (progress != 1 || !opening_.on) return;
    opening_.on = false;
    level_ = 1;
    notes_.push_back("the opening is over: the game goes on at level 1");
}

} // namespace localserver
