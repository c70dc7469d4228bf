// The local game server's side of one game: sign-in, the player's profile and the level loop.
//
// A session reads each message the client sends (its text without the closing "#", class included, as
// "sm_LC,5,beta") and says what to send back, with every command closed by "#". It keeps no socket: the
// program hands it the messages of the newest connection and writes its answers there.
//
// Sign-in: the greeting "bhv_clientConnected#"; the client's "sm_setMobileId" is answered with the class
// and the name; each "sm_getMyStats,<k>" with a tenth of the profile (its stats as "bhv_sps,<key>,<value>,
// setup" and its balance values as "bhv_sbs,<key>,<value>") and "bhv_getStatChunk,<k + 1>", up to chunk
// 10, which is answered with "bhv_startGame,<level>". The first "sm_getFS" after that (the last request a
// level room makes when it is set up) is answered with the first wave, "bhv_sEW,<level>,<seed>,<mode>".
// Then "sm_LC,<n>" brings the wave of level n + 1 and "sm_LC,TIMEOUT" the wave "bhv_sEW,TIMEOUT,...";
// "ka" is answered "Ka", and "sm_ui,<kind>" with the empty inventory "bhv_opInvNew,<kind>,x".
// "sm_buyUpgrade" is answered by the shop (shop.h), which pays from the profile and keeps what was bought;
// the prestige messages by the prestige desk (prestige_desk.h), whose prestige sends the game back to
// level 1 and whose launch out of the carrier starts it there ("bhv_startGame,1");
// the SPACE map's and the ratings' messages by the social desk (social.h).
//
// A boss level (a boss or the mini boss) ends in the checkpoint: its "sm_LC,<level>" is answered with
// "bhv_mStart,<won crystal>,<show gems>,<rolls>" from the profile, and the checkpoint's launch
// ("sm_playerReady", taken once a checkpoint) with "bhv_startNewLevel,<level + 1>". The new level's room
// first reports the clear still owed after the kill ("sm_LC,<new level>"): every "sm_LC" before the
// level's first wave is noted and brings nothing; the room's "sm_getFS" then brings the first wave. A lost
// fight ("sm_resetBoss") brings the boss wave again as "bhv_sEW,G,<seed>,<mode>", the one wave form that
// builds again at the same level. "sm_grandPrestige" starts the game again at level 1 ("bhv_startGame,1").
// Every shield hit, destroyed ship and rescue the client reports is noted with the fight's tallies.
//
// The story: the client reports each part of the story it finished as "sm_tutComplete,<A to D>"; the
// session raises the player's `t_prg` to 1 to 4 with it (D also `u_p` to 4), so the next sign-in hands
// out the progress made, and notes it; nothing is sent back (the client raised its own stats already).
//
// The opening story (play_opening_story, for a game that starts at level 0): every wave is a level-0
// wave, "bhv_sEW,0,<seed>,<mode>", and each one moves the story on by one phase. A level-0 clear
// ("sm_LC,0", or the watchdog's "sm_LC,TIMEOUT") brings the next. The waves from the battle station's
// phase (the balance value `t_fs`) to phase 5 hold enemies nobody can shoot down, so each of them is
// followed by the next after kStrongWaveKeepAlives keep-alives without a clear. The seventh wave ends in
// the crash landing: the new room's story reports "sm_LC,7", answered with the eighth wave. The wave
// after the story's last opening phase ends the opening: the client goes on at level 1 and reports
// "sm_tutComplete,A", from which on the level loop is the normal one ("sm_LC,1" brings level 2).
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hangar.h"
#include "prestige_desk.h"
#include "shop.h"
#include "social.h"
#include "store_answers.h"

namespace localserver {

// A player's profile: who signs in and the stats and balance values the server hands out.
struct Profile {
    std::string player_class = "alpha";
    std::string name = "Pilot";
    int prestige = 0;
    std::vector<std::pair<std::string, std::string>> stats;   // sent with bhv_sps, owner "setup"
    std::vector<std::pair<std::string, std::string>> balance; // sent with bhv_sbs
    // The checkpoint after a boss level, as bhv_mStart hands it out: a crystal won, the gems award
    // shown, and the crystal rolls that only spin before the revealing one.
    bool won_crystal = false;
    bool show_premium_award = false;
    int rolls = 0;
    // The drone inventory: one drone type per owned copy ("drone <type>" lines).
    std::vector<int> drones;
    // The prestige and premium upgrades owned ("upgrade <id>" lines; premium node j is 500 + j).
    std::set<int> upgrades;
};

// Reads a profile file: one entry a line, "#" starts a comment, fields separated by blanks:
//   class <alpha|beta|delta>    name <name>    prestige <count>
//   stat <key> <value>          balance <key> <value>
//   won_crystal <0|1>           show_premium_award <0|1>    rolls <count>
//   drone <type>                (one line per owned drone)
//   upgrade <id>                (one line per owned prestige or premium upgrade)
// A key or value may hold no ",", "#" or blank (the framing has no escapes). nullopt with `error` set
// (file and line) when the file cannot be read or a line is not one of these.
[[nodiscard]] std::optional<Profile> load_profile(const std::string& path, std::string& error);
[[nodiscard]] std::optional<Profile> parse_profile(std::string_view text, std::string& error);
// Sets a stat of the profile: the value of every entry of that key, or a new entry at the end.
void set_stat(Profile& profile, const std::string& key, const std::string& value);
// The same for a balance value.
void set_balance(Profile& profile, const std::string& key, const std::string& value);
// A stat of the profile as a number; `missing` when the profile lacks it.
[[nodiscard]] double stat_number(const Profile& profile, std::string_view key, double missing);

// Where the wave seeds come from: a list, taken in turn and from its start again, or (list empty) a
// generator seeded with `seed`, giving 0 to 999.
struct WavePlan {
    int start_level = 1;
    std::string mode = "1";
    std::vector<std::string> seeds;
    std::uint32_t seed = 1;
};

class GameSession {
public:
    GameSession(Profile profile, WavePlan plan);

    [[nodiscard]] static std::string greeting() { return "bhv_clientConnected#"; }
    // The answer to one client message, "" for none.
    [[nodiscard]] std::string answer(std::string_view message);
    // The level of the last wave sent (the start level before the first).
    [[nodiscard]] int level() const { return level_; }
    // Plays the opening story while the game is at level 0 (see above); a later level start ends it.
    void play_opening_story();
    [[nodiscard]] bool in_opening_story() const { return opening_.on; }
    // Keeps a fighter hangar and answers its requests (see hangar.h).
    void keep_hangar() { hangar_.emplace(); }
    // The tables that price "sm_buyUpgrade" (see shop.h); without them every purchase is refused.
    void set_price_tables(PriceTables tables) { prices_ = std::move(tables); }
    void set_store_tables(StoreTables tables) { store_tables_ = std::move(tables); }
    // The table that prices the premium upgrades (see prestige_desk.h).
    void set_premium_table(base::Table table) { prestige_.set_premium_table(std::move(table)); }
    // What the session noted since the last call, one line each: the boss fight's reports, the owed
    // clear, answers withheld. Client text in a note is masked.
    [[nodiscard]] std::vector<std::string> take_notes();

private:
    // The boss fight's reports so far, since the last wave sent.
    struct FightTally {
        int shield_hits = 0, destroyed = 0, rescued = 0;
    };

    // The opening story's state: its waves sent so far and the keep-alives since the last.
    struct Opening {
        bool on = false;
        int waves = 0;
        int station_phase = 0; // `t_fs`: from this phase to 5 the enemies cannot be shot down
        int keep_alives = 0;
    };

    [[nodiscard]] std::optional<std::string> opening_answer(std::string_view name,
                                                            const std::vector<std::string_view>& f);
    [[nodiscard]] std::string opening_wave();
    [[nodiscard]] bool strong_wave_running() const;
    void note_story_report(std::string_view message, const std::vector<std::string_view>& f);
    [[nodiscard]] std::string stat_chunk(int chunk) const;
    [[nodiscard]] std::string level_clear(std::string_view what);
    [[nodiscard]] std::string level_start(const std::string& command, int level);
    void note_fight_report(std::string_view message, const std::vector<std::string_view>& f);
    [[nodiscard]] std::string wave(const std::string& level);
    [[nodiscard]] std::string next_seed();

    Profile profile_;
    WavePlan plan_;
    PriceTables prices_;
    StoreTables store_tables_;
    SocialDesk social_;
    PrestigeDesk prestige_;
    std::mt19937 random_;
    std::size_t next_listed_ = 0;
    int level_ = 1;
    bool first_wave_owed_ = false;
    std::string last_seed_;     // of the last wave sent, for a boss wave sent again
    int checkpoint_level_ = -1; // the boss level whose checkpoint is open, -1 for none
    FightTally tally_;
    Opening opening_;
    std::optional<Hangar> hangar_;
    std::vector<std::string> notes_;
};

// The opening's waves that nobody can clear are followed by the next after this many keep-alives
// (about eight seconds of the game), time enough to read the phase's text.
inline constexpr int kStrongWaveKeepAlives = 8;
// The opening's wave that ends in the crash landing, whose new room reports "sm_LC,7".
inline constexpr int kCrashWave = 7;

// One message for a log: bytes outside printable ASCII as \xNN, and the identity after
// "sm_setMobileId," (the account's only credential) replaced by "<identity hidden>".
[[nodiscard]] std::string masked(std::string_view message);

// The fields of a message (or of one command), cut at ",", empty ones dropped as the client's own
// reader does.
[[nodiscard]] std::vector<std::string_view> message_fields(std::string_view message);

// A whole number written out plainly ("12", "-3"); nullopt for anything else.
[[nodiscard]] std::optional<int> whole_number(std::string_view text);

// The message without one closing "#".
[[nodiscard]] std::string_view without_end(std::string_view message);

} // namespace localserver
