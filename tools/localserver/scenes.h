// Scenes the local game server plays over a running game, so a developer can watch them on the client.
//
// A scene is a list of server lines, each sent a number of the client's keep-alives ("ka", one every 30
// of its steps) after the game's first wave went out; its lines from `repeat_from` on are played again
// and again after the last one, so a scene goes on for as long as the game does. The scenes:
//   partner        a partner joins mid-wave: its stats ("bhv_sps,...,<class>", its ship class from
//                  --partner-ship, drones in two slots), "bhv_PlayerStatus,joined,<class>,0", then its
//                  taps ("0" to "5"), lane moves ("l", "c", "r" with its slot) and drone bursts ("s_df",
//                  "s_dC") over and over;
//   partner-ships  the partner flies each ship class in turn (shp_cl 0 to 3): it joins, taps and moves,
//                  leaves ("bhv_playerDead") and comes back in the next class;
//   offers         the server's offers arrive as alerts one by one: the ace pack ("scr_addAlert"), an ad,
//                  more powerups, a game to join, a fighter to call and the community chat;
//   fighter        an AI fighter arrives ("bhv_lf,<ownership>,<powerup level>,<type>,<level>"), and a
//                  fighter of another type replaces it later;
//   miniboss       the game starts at level 419, whose wave brings the mini boss (no lines of its own);
//   tutorial       a new player's opening story: the game starts at level 0 with t_prg 0, u_p 0 and the
//                  battle station's phase t_fs 4, and the session plays the opening's waves (see
//                  game_session.h) until "sm_tutComplete,A", then the normal game;
//   story          a story segment: level 45 with t_prg 1, where the game's progress display starts the
//                  first segment after the opening ("sm_tutComplete,B" some 310 steps in);
//   hangar         a player with fighters in four slots, one on a run-out gold harvest: the server opens
//                  the FIGHTER screen by name, answers the hangar's requests (hangar.h) and hands over a
//                  fighter's cargo ("bhv_fl") now and then;
//   grants         the server's grants, three keep-alives apart, over and over: gold
//                  ("bhv_goldBounty,5000"), powerups ("bhv_grantPowerups,aamf") and gems
//                  ("bhv_grantGems,250");
//   store          the store's road: the SHOP opened by name ("bhv_openMenu,obj_store_menu"), the crate
//                  offer ("bhv_offer3"), a gem award ("bhv_showGemAward,250") that the ad alert's offer
//                  may replace ("bhv_createAdButton,0,0"), the free Remove Ads preview
//                  ("bhv_doAdsPreview") and the Autopilot Pack's receipt ("bhv_purchReceipt,7"). The
//                  session answers the purchases themselves in every scene (store_answers.h).
//   social         the SPACE screen opens ("bhv_openMenu,obj_social_menu,SPACE"), its polls are answered
//                  by the social desk (social.h), and later a rating received ("bhv_rateeResult");
//   character      a player with clothes, drones and fighters, auto-fire and the Stats panel's stats: the
//                  server opens the older character screen ("bhv_openMenu,obj_character_menu,Pilot") and
//                  its wardrobe answers the character screens (wardrobe.h).
// The partner's class is the first of alpha, beta and delta that is not the player's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace localserver {

struct SceneLine {
    int keep_alive = 0; // keep-alives after the first wave
    std::string text;   // one command, closed by "#"
};

using KeyValues = std::vector<std::pair<std::string, std::string>>;

struct Scene {
    std::string name;
    std::optional<int> start_level; // the level the game starts at; none leaves the server's own
    std::vector<SceneLine> lines;
    int repeat_from = -1;       // lines from this keep-alive on come again after the last; -1 never
    KeyValues stats;            // over the profile's stats (a --stat flag still wins)
    KeyValues balance;          // over the profile's balance values
    bool opening_story = false; // the session plays the opening story's waves
    bool hangar = false;        // the session keeps a fighter hangar (hangar.h)
    bool wardrobe = false;      // the session keeps a wardrobe (wardrobe.h)
};

[[nodiscard]] std::vector<std::string> scene_names();
// The scene of that name for a player of `player_class`; nullopt for no such scene or a partner ship
// class outside 0 to 3.
[[nodiscard]] std::optional<Scene> make_scene(std::string_view name, const std::string& player_class,
                                              int partner_ship = 0);
// The partner's class beside a player of `player_class`.
[[nodiscard]] std::string partner_class(const std::string& player_class);

// Plays a scene as the game goes: told every client message and what the server answered it, it says
// which of the scene's lines are due now.
class ScenePlayer {
public:
    explicit ScenePlayer(Scene scene);
    // The lines due after this message (its text without "#") and its answer, as one text.
    [[nodiscard]] std::string on_message(std::string_view message, std::string_view answer);
    [[nodiscard]] bool started() const { return started_; }

private:
    [[nodiscard]] std::string due(int keep_alive) const;

    Scene scene_;
    bool started_ = false;
    int keep_alives_ = 0;
};

} // namespace localserver
