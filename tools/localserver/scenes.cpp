#include "scenes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game_session.h"
#include "hangar.h"
#include "wardrobe.h"

namespace localserver {

namespace {

constexpr std::array<const char*, 3> kClasses = {"alpha", "beta", "delta"};

int slot_of(const std::string& player_class) {
    for (std::size_t i = 0; i < kClasses.size(); ++i)
        if (player_class == kClasses[i]) return static_cast<int>(i);
    return 0;
}

Scene new_scene(const char* name, std::optional<int> start_level, int repeat_from) {
    Scene s;
    s.name = name;
    s.start_level = start_level;
    s.repeat_from = repeat_from;
    return s;
}

// Builds a scene's lines keep-alive by keep-alive.
class Lines {
public:
    explicit Lines(std::vector<SceneLine>& out) : out_(out) {}
    void at(int keep_alive, const std::string& command) { out_.push_back({keep_alive, command + "#"}); }

private:
    std::vector<SceneLine>& out_;
};

// The partner's stats, as the server sends a player's stats to the others: arms that fire one shot,
// no auto-fire, and drones in slots 0 and 1 (a Wasp and a Warden).
void partner_stats(Lines& l, int at, const std::string& p, int ship) {
    const std::pair<const char*, std::string> stats[] = {
        {"shp_cl", std::to_string(ship)},
        {"userName", "Wingmate"},
        {"avr", "2"},
        {"a_type", "0"},
        {"shot", "1"},
        {"s_dmg", "10"},
        {"s_lvl", "0"},
        {"ad_x", "1"},
        {"a_f", "0"},
        {"c_ch", "0"},
        {"c_mp", "2"},
        {"d_cmp", "0"},
        {"d_type0", "4"},
        {"d_type1", "7"},
        {"dd_x", "1"},
    };
    for (const auto& [key, value] : stats)
        l.at(at, "bhv_sps," + std::string(key) + "," + value + "," + p);
}

// Six keep-alives of the partner's play: taps, normal and critical (its slot's digit, and that plus 3),
// lane moves of its slot, and bursts of its two drones.
void partner_play(Lines& l, int at, const std::string& p) {
    const std::string slot = std::to_string(slot_of(p));
    const std::string tap = slot, critical = std::to_string(slot_of(p) + 3);
    l.at(at, tap);
    l.at(at + 1, critical);
    l.at(at + 1, "l," + slot);
    l.at(at + 2, "s_df,0,1," + p);
    l.at(at + 2, tap);
    l.at(at + 3, "c," + slot);
    l.at(at + 3, "s_dC,1,2," + p);
    l.at(at + 4, "r," + slot);
    l.at(at + 4, critical);
    l.at(at + 4, "s_df,0,3," + p);
    l.at(at + 5, "c," + slot);
    l.at(at + 5, "s_dC,1,2," + p);
    l.at(at + 5, tap);
}

constexpr int kPlayKeepAlives = 6;

Scene partner(const std::string& p, int ship) {
    Scene s = new_scene("partner", std::nullopt, 2);
    Lines l(s.lines);
    partner_stats(l, 0, p, ship);
    l.at(1, "bhv_PlayerStatus,joined," + p + ",0");
    partner_play(l, 2, p);
    return s;
}

Scene partner_ships(const std::string& p) {
    Scene s = new_scene("partner-ships", std::nullopt, 0);
    Lines l(s.lines);
    constexpr int kTurn = kPlayKeepAlives + 3; // stats, arrival, play, leaving
    for (int ship = 0; ship < 4; ++ship) {
        const int at = ship * kTurn;
        partner_stats(l, at, p, ship);
        l.at(at + 1, "bhv_PlayerStatus,joined," + p + ",0");
        partner_play(l, at + 2, p);
        l.at(at + 2 + kPlayKeepAlives, "bhv_playerDead," + p);
    }
    return s;
}

Scene offers() {
    Scene s = new_scene("offers", std::nullopt, -1);
    Lines l(s.lines);
    l.at(0, "scr_addAlert,6,scr_buyAcePack,1"); // the store offer: type, action script, icon
    l.at(1, "bhv_createAdButton,1,0");          // ads watched so far, no way back to a boss
    l.at(2, "bhv_getMorePU");
    l.at(3, "bhv_autoJoin,G4711,25,0"); // the game's tag and level, no help dialog
    l.at(4, "bhv_sFJB,2,30,0,Nova");    // fighter type, level, no help dialog, its owner
    l.at(5, "bhv_discord");
    return s;
}

Scene fighter() {
    Scene s = new_scene("fighter", std::nullopt, -1);
    Lines l(s.lines);
    l.at(1, "bhv_lf,1,0,1,12"); // the player's own fighter, powerup level 0, type 1, level 12
    l.at(8, "bhv_lf,2,3,4,40"); // another player's, powerup level 3, type 4, level 40
    return s;
}

// A new player: no story told yet, nothing unlocked, and the battle station of the opening entering with
// phase 4, after the first waves taught shooting, the powerup and the Arms menu.
Scene tutorial() {
    Scene s = new_scene("tutorial", 0, -1);
    s.stats = {{"t_prg", "0"}, {"u_p", "0"}};
    s.balance = {{"t_fs", "4"}};
    s.opening_story = true;
    return s;
}

// The opening told, and a level past 40: the progress display starts the story's first segment.
Scene story() {
    Scene s = new_scene("story", 45, -1);
    s.stats = {{"t_prg", "1"}};
    return s;
}

Scene grants() {
    Scene s = new_scene("grants", std::nullopt, 2);
    Lines l(s.lines);
    l.at(2, "bhv_goldBounty,5000");
    l.at(5, "bhv_grantPowerups,aamf"); // two arms, a missile and a fighter powerup
    l.at(8, "bhv_grantGems,250");
    return s;
}

// The store's road: the SHOP opened by name, the crate offer, a gem award replaced by the ad offer, the
// free Remove Ads preview, and the Autopilot Pack's receipt, whose buyer's ship decides at once.
Scene store() {
    Scene s = new_scene("store", std::nullopt, -1);
    Lines l(s.lines);
    l.at(1, "bhv_openMenu,obj_store_menu");
    l.at(4, "bhv_offer3");
    l.at(7, "bhv_showGemAward,250");
    l.at(8, "bhv_createAdButton,0,0");
    l.at(10, "bhv_doAdsPreview");
    l.at(12, "bhv_purchReceipt,7");
    return s;
}

Scene hangar() {
    Scene s = new_scene("hangar", std::nullopt, 6);
    s.stats = hangar_stats();
    s.hangar = true;
    Lines l(s.lines);
    l.at(1, "bhv_openMenu,obj_nufighter_menu,FIGHTER");
    l.at(6, "bhv_fl,500-1-0-0-1-0,-1,0"); // gold, an arms and a fighter powerup
    l.at(12, "bhv_fl,120-0-1-0-0-2,-1,0");
    return s;
}

} // namespace

Scene social() {
    Scene s = new_scene("social", std::nullopt, -1);
    Lines l(s.lines);
    l.at(2, "bhv_openMenu,obj_social_menu,SPACE");
    l.at(16, "bhv_rateeResult,1,3-7-1-2,91");
    return s;
}

namespace {

// The character screens' road: the older screen opened by the server, its clothes request answered.
Scene character() {
    Scene s = new_scene("character", std::nullopt, -1);
    s.stats = wardrobe_stats();
    s.wardrobe = true;
    Lines l(s.lines);
    l.at(2, "bhv_openMenu,obj_character_menu,Pilot");
    return s;
}

} // namespace

std::vector<std::string> scene_names() {
    return {"partner", "partner-ships", "offers", "fighter", "miniboss", "tutorial",
            "story",   "grants",        "store",  "social",  "hangar",   "character"};
}

std::string partner_class(const std::string& player_class) {
    return player_class == kClasses[0] ? kClasses[1] : kClasses[0];
}

std::optional<Scene> make_scene(std::string_view name, const std::string& player_class, int partner_ship) {
    if (partner_ship < 0 || partner_ship > 3) return std::nullopt;
    const std::string p = partner_class(player_class);
    if (name == "partner") return partner(p, partner_ship);
    if (name == "partner-ships") return partner_ships(p);
    if (name == "offers") return offers();
    if (name == "fighter") return fighter();
    if (name == "miniboss") return new_scene("miniboss", 419, -1);
    if (name == "tutorial") return tutorial();
    if (name == "story") return story();
    if (name == "grants") return grants();
    if (name == "store") return store();
    if (name == "social") return social();
    if (name == "hangar") return hangar();
    if (name == "character") return character();
    return std::nullopt;
}

ScenePlayer::ScenePlayer(Scene scene) : scene_(std::move(scene)) {}

std::string ScenePlayer::due(int keep_alive) const {
    int last = -1;
    for (const SceneLine& line : scene_.lines)
        last = std::max(last, line.keep_alive);
    int k = keep_alive;
    if (k > last) {
        if (scene_.repeat_from < 0 || scene_.repeat_from > last) return {};
        k = scene_.repeat_from + (k - scene_.repeat_from) % (last - scene_.repeat_from + 1);
    }
    std::string out;
    for (const SceneLine& line : scene_.lines)
        if (line.keep_alive == k) out += line.text;
    return out;
}

std::string ScenePlayer::on_message(std::string_view message, std::string_view answer) {
    if (!started_) {
        if (answer.find("bhv_sEW,") == std::string_view::npos) return {};
        started_ = true;
        return due(0);
    }
    const std::vector<std::string_view> fields = message_fields(message);
    if (fields.empty() || fields[0] != "ka") return {};
    return due(++keep_alives_);
}

} // namespace localserver
