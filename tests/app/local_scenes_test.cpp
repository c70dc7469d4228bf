// The local game server's scenes played to the real executable, headless at ten times the game's
// speed: each scene's lines go out over the game, and the client plays through them and still answers
// at the end (it hangs up on the rejected sign-in that ends the transcript).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Signs in, takes the first wave, then lets `keep_alives` of the client's keep-alives pass.
std::string transcript(int keep_alives) {
    std::string t = "expect sm_setMobileId,* within 5\n"
                    "expect sm_getFS,beta within 10\n";
    for (int k = 0; k < keep_alives; ++k)
        t += "expect ka,beta within 2\n";
    return t + "send bhv_SignInRejected,done\n";
}

struct Case {
    std::vector<std::string> flags;
    int keep_alives;
    std::vector<std::string> sent; // texts the server's log shows it sent
};

TEST(LocalScenes, EveryScenesLinesGoOutAndTheClientPlaysThroughThem) {
    const std::vector<Case> cases = {
        {{"--scene", "partner", "--partner-ship", "1"},
         10,
         {"bhv_sps,shp_cl,1,alpha#", "bhv_PlayerStatus,joined,alpha,0#", "s_dC,1,2,alpha#", "l,0#"}},
        {{"--scene", "partner-ships"}, 38, {"bhv_sps,shp_cl,3,alpha#", "bhv_playerDead,alpha#"}},
        {{"--scene", "offers"},
         7,
         {"scr_addAlert,6,scr_buyAcePack,1#", "bhv_createAdButton,1,0#", "bhv_getMorePU#",
          "bhv_autoJoin,G4711,25,0#", "bhv_sFJB,2,30,0,Nova#", "bhv_discord#"}},
        {{"--scene", "fighter"}, 9, {"bhv_lf,1,0,1,12#", "bhv_lf,2,3,4,40#"}},
        {{"--scene", "miniboss"}, 3, {"bhv_startGame,419#", "bhv_sEW,419,"}},
        // A new player's stats and the opening's level-0 waves; the client clears them and plays on.
        {{"--scene", "tutorial"},
         12,
         {"bhv_sps,t_prg,0,setup#", "bhv_sps,u_p,0,setup#", "bhv_sbs,t_fs,4#", "bhv_startGame,0#",
          "bhv_sEW,0,", "client 0: sm_LC,0,beta#"}},
        {{"--scene", "story"}, 3, {"bhv_sps,t_prg,1,setup#", "bhv_startGame,45#", "bhv_sEW,45,"}},
        {{"--scene", "grants"}, 9, {"bhv_goldBounty,5000#", "bhv_grantPowerups,aamf#", "bhv_grantGems,250#"}},
        {{"--scene", "store"},
         14,
         {"bhv_openMenu,obj_store_menu#", "bhv_offer3#", "bhv_showGemAward,250#", "bhv_doAdsPreview#",
          "bhv_purchReceipt,7#"}},
        {{"--scene", "social"},
         8,
         {"bhv_openMenu,obj_social_menu,SPACE#", "sm_umap,0,beta#", "bhv_map,2.a1k"}},
        {{"--scene", "character"},
         4,
         {"bhv_openMenu,obj_character_menu,Pilot#", "bhv_opInvNew,h,1-2-3-3-5-7-11-13-16-20-21#",
          "bhv_sps,af_b,1,setup#"}},
    };
    for (const Case& k : cases) {
        const auto dir = test::make_temp_dir("scene");
        std::vector<std::string> args = {
            "--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", "--timeout", "120"};
        args.insert(args.end(), k.flags.begin(), k.flags.end());
        const test::PlayedGame game = test::play_transcript_game(dir, transcript(k.keep_alives), args, 20000);
        const std::string& log = game.server_log;
        EXPECT_EQ(game.status, 0) << k.flags[1] << "\n" << log << game.client_log;
        EXPECT_NE(log.find("transcript held"), std::string::npos) << k.flags[1];
        for (const std::string& text : k.sent)
            EXPECT_NE(log.find(text), std::string::npos) << k.flags[1] << ": " << text;
        std::filesystem::remove_all(dir);
    }
}

} // namespace
