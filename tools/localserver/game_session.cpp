/*
 * Reads a player's profile from text and turns each client message into the commands sent back,
 * carrying sign-in, levels, waves and checkpoints as state between messages. A message is cut into
 * fields once and offered to a chain of handlers; the first that gives an answer ends the chain.
 * Level starts do not send a wave themselves: they mark one as owed, and the client's later
 * "sm_getFS" collects it. Wave clears then move the level on or open a checkpoint. Remarks gather
 * in `notes_` on the way, until take_notes empties it.
 */
#include "game_session.h"

#include "scenes.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/number.h"
#include "battle/level/flow/formation_rules.h"

namespace localserver {

namespace {

// The closing comma belongs to the text searched for: masked() keeps the match whole and hides
// what comes after it.
constexpr std::string_view kIdentityMessage = "sm_setMobileId,";
constexpr int kChunks = 10; // the title's loading bar counts ten chunks

// An empty field counts as a missing one. The characters refused are those that would split a
// field or end a command when it is sent.
bool plain_field(std::string_view s) {
    return !s.empty() && s.find_first_of(",# \t") == std::string_view::npos;
}

// One profile line's entry taken into `p`; false when it is none of the profile's entries.
bool take_entry(Profile& p, const std::string& kind, const std::string& a, const std::string& b,
                const std::string& extra) {
    // Stat and balance lines need exactly two fields after the kind. Entries are appended without
    // a look for an earlier one, so a repeated key is kept and sent twice.
    if (kind == "stat" || kind == "balance") {
        if (!plain_field(a) || !plain_field(b) || !extra.empty()) return false;
        (kind == "stat" ? p.stats : p.balance).emplace_back(a, b);
        return true;
    }
    // The remaining kinds take exactly one field; since words fill in order, an empty `b` also
    // means an empty `extra`.
    if (!plain_field(a) || !b.empty()) return false;
    // Text that is no number becomes -1, so the range checks below refuse it together with
    // negative counts.
    const int count = whole_number(a).value_or(-1);
    const bool flag = a == "0" || a == "1";
    if (kind == "class" && (a == "alpha" || a == "beta" || a == "delta"))
        p.player_class = a;
    else if (kind == "name")
        p.name = a;
    else if (kind == "prestige" && count >= 0)
        p.prestige = count;
    else if (kind == "rolls" && count >= 0)
        p.rolls = count;
    else if (kind == "drone" && count >= 1)
        p.drones.push_back(count);
    else if (kind == "upgrade" && count >= 0)
        p.upgrades.insert(count);
    else if (kind == "won_crystal" && flag)
        p.won_crystal = a == "1";
    else if (kind == "show_premium_award" && flag)
        p.show_premium_award = a == "1";
    else
        return false;
    return true;
}

} // namespace

// Starts from the default profile, so empty text is a valid one. A repeated single entry such as
// "name" keeps its last value. The first unreadable line gives up the whole profile.
std::optional<Profile> parse_profile(std::string_view text, std::string& error) {
    Profile p;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The comment is cut before the line is split, so "stat a#b 1" reads as "stat a" and is
        // refused for its missing value.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, a, b, extra;
        // Words the line lacks stay empty strings, which is how take_entry recognises a missing
        // field.
        words >> kind >> a >> b >> extra;
        if (kind.empty()) continue;
        if (!take_entry(p, kind, a, b, extra)) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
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
    // parse_profile knows only the line number, so the path is put in front here.
    if (!p) error = path + ": " + error;
    return p;
}

namespace {

void set_value(std::vector<std::pair<std::string, std::string>>& entries, const std::string& key,
               const std::string& value) {
    bool found = false;
    // The loop goes on after a match so that duplicates agree: stat_number reads the first entry
    // of a key, while stat_chunk sends them all.
    for (auto& [k, v] : entries)
        if (k == key) {
            v = value;
            found = true;
        }
    if (!found) entries.emplace_back(key, value);
}

} // namespace

void set_stat(Profile& profile, const std::string& key, const std::string& value) {
    set_value(profile.stats, key, value);
}

void set_balance(Profile& profile, const std::string& key, const std::string& value) {
    set_value(profile.balance, key, value);
}

double stat_number(const Profile& profile, std::string_view key, double missing) {
    for (const auto& [k, v] : profile.stats)
        if (k == key) return base::to_number(v);
    return missing;
}

// The members are declared in this order in the class. `social_`, `random_` and `level_` read the
// stored `profile_` and `plan_`, as the parameters have already been moved from; reordering the
// declarations would break this.
GameSession::GameSession(Profile profile, WavePlan plan)
    : profile_(std::move(profile)), plan_(std::move(plan)), social_(partner_class(profile_.player_class)),
      random_(plan_.seed), level_(plan_.start_level) {}

std::string GameSession::answer(std::string_view message) {
    const std::vector<std::string_view> f = message_fields(without_end(message));
    // A message of nothing but commas or a lone "#" has no fields; the return protects the `f[0]`
    // below.
    if (f.empty()) return {};
    const std::string_view name = f[0];
    // The opening comes before the normal handlers and can take over messages such as "sm_LC";
    // without an answer from it the message goes on down the chain.
    if (opening_.on)
        if (std::optional<std::string> a = opening_answer(name, f)) return *std::move(a);
    if (name == "sm_tutComplete") {
        note_story_report(message, f);
        return {};
    }
    if (name == "ka") return "Ka#";
    if (hangar_)
        if (std::optional<std::string> a = hangar_->answer(name, f, notes_)) {
            // With a hangar answering "sm_getFS", the branch further down is not reached, so an
            // owed wave is appended to the hangar's commands here.
            if (name != "sm_getFS" || !first_wave_owed_) return *std::move(a);
            first_wave_owed_ = false;
            return *a + wave(std::to_string(level_));
        }
    if (name == "sm_buyUpgrade") {
        std::string note;
        std::optional<std::string> a = answer_purchase(profile_, prices_, f, note);
        if (!note.empty()) notes_.push_back(std::move(note));
        return a.value_or("");
    }
    {
        std::string note;
        // Offered every message that gets this far, whatever its name. Its note is kept even when
        // there is no answer.
        std::optional<std::string> a = answer_store(profile_, store_tables_, f, note);
        if (!note.empty()) notes_.push_back(std::move(note));
        if (a) return *std::move(a);
    }
    if (name == "sm_setMobileId")
        return "bhv_SetClass," + profile_.player_class + "#bhv_setUserName," + profile_.name + "," +
               std::to_string(profile_.prestige) + "#";
    if (name == "sm_getMyStats" && f.size() >= 2) {
        const std::optional<int> chunk = whole_number(f[1]);
        // Chunks 0 to 9 carry data and 10 starts the game; other numbers get no answer.
        if (!chunk || *chunk < 0 || *chunk > kChunks) return {};
        if (*chunk == kChunks) return level_start("bhv_startGame", plan_.start_level);
        return stat_chunk(*chunk) + "bhv_getStatChunk," + std::to_string(*chunk + 1) + "#";
    }
    if (std::optional<PrestigeAnswer> a = prestige_.answer(profile_, f, notes_)) {
        if (a->step == PrestigeStep::start_game) return level_start("bhv_startGame", 1);
        // The plan's start level is reset too, so a later sign-in that reaches chunk 10 also
        // starts at level 1.
        if (a->step == PrestigeStep::back_to_level_one) {
            plan_.start_level = level_ = 1;
            checkpoint_level_ = -1;
        }
        return a->commands;
    }
    // Must stand before the general "sm_ui" case, which would answer "d" with an empty inventory.
    if (name == "sm_ui" && f.size() >= 3 && f[1] == "d") return drone_inventory_command(profile_);
    if (name == "sm_ui" && f.size() >= 3 && f[1].size() == 1)
        return "bhv_opInvNew," + std::string(f[1]) + ",x#";
    if (name == "sm_gotLootBox") {
        notes_.push_back("sm_gotLootBox: the client closed a loot crate");
        return {};
    }
    if (name == "sm_unst") {
        std::string note;
        std::optional<std::string> a = answer_uninstall(profile_, f, note);
        if (!note.empty()) notes_.push_back(std::move(note));
        return a.value_or("");
    }
    if (name == "sm_getFS" && first_wave_owed_) {
        first_wave_owed_ = false;
        return wave(std::to_string(level_));
    }
    if (name == "sm_LC" && f.size() >= 3) return level_clear(f[1]);
    if (name == "sm_playerReady") {
        if (checkpoint_level_ < 0) {
            notes_.push_back("sm_playerReady with no checkpoint open: nothing sent");
            return {};
        }
        // level_start closes the checkpoint, so a second "sm_playerReady" ends in the note above.
        // A checkpoint at level 5 gives "bhv_startNewLevel,6#".
        return level_start("bhv_startNewLevel", checkpoint_level_ + 1);
    }
    // Built by hand instead of through wave(), which would draw a new seed and move the seed list
    // on.
    if (name == "sm_resetBoss" && !last_seed_.empty()) {
        notes_.push_back("the fight at level " + std::to_string(level_) + " was lost: its wave again");
        tally_ = FightTally{};
        return "bhv_sEW,G," + last_seed_ + "," + plan_.mode + "#";
    }
    if (name == "sm_grandPrestige") {
        notes_.push_back("grand prestige: the game starts again at level 1");
        return level_start("bhv_startGame", 1);
    }
    if (std::optional<std::string> a = social_.answer(f)) return *std::move(a);
    note_fight_report(message, f);
    return {};
}

std::vector<std::string> GameSession::take_notes() {
    std::vector<std::string> out;
    out.swap(notes_);
    return out;
}

// A level clear: the next wave, the checkpoint after a boss level, or nothing while the level's first
// wave is still to come (the clear owed after a boss kill, reported by the next level's room).
std::string GameSession::level_clear(std::string_view what) {
    if (first_wave_owed_) {
        notes_.push_back("sm_LC," + masked(what) + " before the level's first wave: nothing sent");
        return {};
    }
    if (what == "TIMEOUT") {
        ++level_;
        return wave("TIMEOUT");
    }
    const std::optional<int> cleared = whole_number(what);
    // The upper bound also keeps the `+ 1` on the cleared level from overflowing.
    if (!cleared || *cleared < 0 || *cleared >= 1000000) return {};
    if (builder_of_level(*cleared) != WaveBuilder::formation) {
        checkpoint_level_ = *cleared;
        return "bhv_mStart," + std::string(profile_.won_crystal ? "1" : "0") + "," +
               (profile_.show_premium_award ? "1" : "0") + "," + std::to_string(profile_.rolls) + "#";
    }
    // Taken from the reported level, not counted up: "sm_LC,5" sent twice gives level 6 both
    // times.
    level_ = *cleared + 1;
    return wave(std::to_string(level_));
}

// A level start; the room it opens asks for the level's first wave with "sm_getFS".
std::string GameSession::level_start(const std::string& command, int level) {
    if (level != 0) opening_.on = false;
    level_ = level;
    first_wave_owed_ = true;
    checkpoint_level_ = -1;
    return command + "," + std::to_string(level_) + "#";
}

// The client's reports of a boss fight: hits on shields, ships destroyed, ships rescued from the prison.
void GameSession::note_fight_report(std::string_view message, const std::vector<std::string_view>& f) {
    const std::string_view name = f[0];
    const bool shield = name == "sm_shieldImpact", destroyed = name == "sm_playerDestroyed";
    if (!shield && !destroyed && name != "sm_resPlayer") return;
    // The count includes the message's name: a rescue has just the player after it, the other
    // reports "self" or "other" and then the player.
    const std::size_t fields = name == "sm_resPlayer" ? 2 : 3;
    const std::string_view whose = f.size() == 3 ? f[1] : std::string_view{};
    if (f.size() != fields || (fields == 3 && whose != "self" && whose != "other")) {
        notes_.push_back("an unreadable fight report: " + masked(without_end(message)));
        return;
    }
    const std::string player(f.back());
    const std::string ship = whose == "self" ? player + "'s own ship" : "a ship that " + player + " flies";
    std::string what;
    if (shield) {
        ++tally_.shield_hits;
        what = ship + " lost a shield";
    } else if (destroyed) {
        ++tally_.destroyed;
        what = ship + " was destroyed";
    } else {
        ++tally_.rescued;
        what = player + " brought a ship back from the prison";
    }
    notes_.push_back(what + " (this fight: " + std::to_string(tally_.shield_hits) + " shield hits, " +
                     std::to_string(tally_.destroyed) + " destroyed, " + std::to_string(tally_.rescued) +
                     " rescued)");
}

// Chunk k carries the k-th tenth of the profile, stats first, in file order.
std::string GameSession::stat_chunk(int chunk) const {
    std::string out;
    const std::size_t total = profile_.stats.size() + profile_.balance.size();
    // Multiplying before dividing makes each chunk end where the next begins, so no entry is lost
    // or sent twice. With 23 entries chunk 0 takes 0 and 1, chunk 3 takes 6 to 8 and chunk 9 takes
    // 20 to 22. With fewer than ten, some chunks are empty.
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

// Each new wave replaces the seed kept for a lost boss fight and clears the tallies.
std::string GameSession::wave(const std::string& level) {
    last_seed_ = next_seed();
    tally_ = FightTally{};
    return "bhv_sEW," + level + "," + last_seed_ + "," + plan_.mode + "#";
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

std::optional<int> whole_number(std::string_view text) {
    int v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "12a", "+3", an empty text and a number too large for int
    // all give nullopt.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string masked(std::string_view message) {
    std::string out;
    const std::size_t at = message.find(kIdentityMessage);
    const std::string_view shown =
        at == std::string_view::npos ? message : message.substr(0, at + kIdentityMessage.size());
    for (char ch : shown) {
        // `char` may be signed; without the cast a byte above 127 could turn negative and print as
        // more than two hex digits.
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

// The fields are views into `message`, so its text must outlive them. "sm_LC,,5" gives two fields,
// which shifts the later ones forward.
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
