#include "game_session.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace localserver {

namespace {

constexpr std::string_view kIdentityMessage = "sm_setMobileId,";
constexpr int kChunks = 10; // the title's loading bar counts ten chunks

std::optional<int> whole(std::string_view text) {
    int v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

bool plain_field(std::string_view s) {
    return !s.empty() && s.find_first_of(",# \t") == std::string_view::npos;
}

} // namespace

std::optional<Profile> parse_profile(std::string_view text, std::string& error) {
    Profile p;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, a, b, extra;
        words >> kind >> a >> b >> extra;
        if (kind.empty()) continue;
        const bool pair = kind == "stat" || kind == "balance";
        const bool single = kind == "class" || kind == "name" || kind == "prestige";
        const bool ok = (pair && plain_field(a) && plain_field(b) && extra.empty()) ||
                        (single && plain_field(a) && b.empty());
        const bool known_class = kind != "class" || a == "alpha" || a == "beta" || a == "delta";
        const bool known_count = kind != "prestige" || whole(a).value_or(-1) >= 0;
        if (!ok || !known_class || !known_count) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
        if (kind == "stat") p.stats.emplace_back(a, b);
        if (kind == "balance") p.balance.emplace_back(a, b);
        if (kind == "class") p.player_class = a;
        if (kind == "name") p.name = a;
        if (kind == "prestige") p.prestige = *whole(a);
    }
    return p;
}

std::optional<Profile> load_profile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Profile> p = parse_profile(text.str(), error);
    if (!p) error = path + ": " + error;
    return p;
}

void set_stat(Profile& profile, const std::string& key, const std::string& value) {
    bool found = false;
    for (auto& [k, v] : profile.stats)
        if (k == key) {
            v = value;
            found = true;
        }
    if (!found) profile.stats.emplace_back(key, value);
}

GameSession::GameSession(Profile profile, WavePlan plan)
    : profile_(std::move(profile)), plan_(std::move(plan)), random_(plan_.seed), level_(plan_.start_level) {}

std::string GameSession::answer(std::string_view message) {
    const std::vector<std::string_view> f = message_fields(without_end(message));
    if (f.empty()) return {};
    const std::string_view name = f[0];
    if (name == "ka") return "Ka#";
    if (name == "sm_setMobileId")
        return "bhv_SetClass," + profile_.player_class + "#bhv_setUserName," + profile_.name + "," +
               std::to_string(profile_.prestige) + "#";
    if (name == "sm_getMyStats" && f.size() >= 2) {
        const std::optional<int> chunk = whole(f[1]);
        if (!chunk || *chunk < 0 || *chunk > kChunks) return {};
        if (*chunk == kChunks) {
            level_ = plan_.start_level;
            first_wave_owed_ = true;
            return "bhv_startGame," + std::to_string(level_) + "#";
        }
        return stat_chunk(*chunk) + "bhv_getStatChunk," + std::to_string(*chunk + 1) + "#";
    }
    if (name == "sm_ui" && f.size() >= 3 && f[1].size() == 1)
        return "bhv_opInvNew," + std::string(f[1]) + ",x#";
    if (name == "sm_getFS" && first_wave_owed_) {
        first_wave_owed_ = false;
        return wave(std::to_string(level_));
    }
    if (name == "sm_LC" && f.size() >= 3) {
        if (f[1] == "TIMEOUT") {
            ++level_;
            return wave("TIMEOUT");
        }
        const std::optional<int> cleared = whole(f[1]);
        if (!cleared || *cleared < 0 || *cleared >= 1000000) return {};
        level_ = *cleared + 1;
        return wave(std::to_string(level_));
    }
    return {};
}

// Chunk k carries the k-th tenth of the profile, stats first, in file order.
std::string GameSession::stat_chunk(int chunk) const {
    std::string out;
    const std::size_t total = profile_.stats.size() + profile_.balance.size();
    const std::size_t from = total * static_cast<std::size_t>(chunk) / kChunks;
    const std::size_t to = total * static_cast<std::size_t>(chunk + 1) / kChunks;
    for (std::size_t k = from; k < to; ++k) {
        if (k < profile_.stats.size()) {
            const auto& [key, value] = profile_.stats[k];
            out += "bhv_sps," + key + "," + value + ",setup#";
        } else {
            const auto& [key, value] = profile_.balance[k - profile_.stats.size()];
            out += "bhv_sbs," + key + "," + value + "#";
        }
    }
    return out;
}

std::string GameSession::wave(const std::string& level) {
    return "bhv_sEW," + level + "," + next_seed() + "," + plan_.mode + "#";
}

std::string GameSession::next_seed() {
    if (!plan_.seeds.empty()) {
        const std::string& s = plan_.seeds[next_listed_ % plan_.seeds.size()];
        ++next_listed_;
        return s;
    }
    // The raw output of the generator is the same on every platform; its distributions are not.
    return std::to_string(random_() % 1000);
}

std::string masked(std::string_view message) {
    std::string out;
    const std::size_t at = message.find(kIdentityMessage);
    const std::string_view shown =
        at == std::string_view::npos ? message : message.substr(0, at + kIdentityMessage.size());
    for (char ch : shown) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 32 && u < 127) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    if (at != std::string_view::npos) out += "<identity hidden>";
    return out;
}

std::vector<std::string_view> message_fields(std::string_view message) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= message.size()) {
        std::size_t end = message.find(',', start);
        if (end == std::string_view::npos) end = message.size();
        if (end > start) out.push_back(message.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string_view without_end(std::string_view message) {
    if (!message.empty() && message.back() == '#') message.remove_suffix(1);
    return message;
}

} // namespace localserver
