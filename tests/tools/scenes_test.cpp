// The local game server's scenes without sockets: which lines each one sends, keep-alive by keep-alive,
// once the game's first wave has gone out, and the wave check of the mini boss's turret kills.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scenes.h"
#include "wave_check.h"

namespace {

using localserver::ScenePlayer;

// What a scene sends for a player of `player_class`: the first wave's answer, then `keep_alives`
// keep-alives, each entry the text sent after one of them (entry 0 with the wave).
std::vector<std::string> play(const std::string& name, int keep_alives,
                              const std::string& player_class = "alpha", int partner_ship = 0) {
    // An unknown scene name or a ship class out of range gives no scene. The check here is an
    // EXPECT because an ASSERT can't be used in a function that returns a value, so the early
    // return below keeps the empty optional from being dereferenced.
    std::optional<localserver::Scene> scene = localserver::make_scene(name, player_class, partner_ship);
    EXPECT_TRUE(scene.has_value()) << name;
    if (!scene) return {};
    ScenePlayer player(std::move(*scene));
    std::vector<std::string> out;
    // Nothing before the game's first wave.
    EXPECT_EQ(player.on_message("ka," + player_class, ""), "");
    // The player is handed both the client's message and the server's own reply to it. The start
    // of the game doesn't set the scene going; the reply that carries the first wave does.
    EXPECT_EQ(player.on_message("sm_getMyStats,10," + player_class, "bhv_startGame,1#"), "");
    out.push_back(player.on_message("sm_getFS," + player_class, "bhv_sEW,1,7,1#"));
    // The result holds keep_alives + 1 entries, because entry 0 went out with the wave. Index n is
    // therefore the text sent after the nth keep-alive.
    for (int k = 0; k < keep_alives; ++k)
        out.push_back(player.on_message("ka," + player_class, ""));
    return out;
}

// Joining the entries drops the borders between keep-alives, which suits checks on order or on how
// often a line appears, but not on timing.
std::string all(const std::vector<std::string>& sent) {
    std::string out;
    for (const std::string& s : sent)
        out += s;
    return out;
}

// `lines` appear in `text` in this order.
void expect_in_order(const std::string& text, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        // The search goes on from the end of the previous match, so a line listed twice must
        // really appear twice. Other text may stand between the lines. A failed ASSERT leaves only
        // this helper, and the calling test carries on.
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << " in " << text;
        at = found + line.size();
    }
}

TEST(Scenes, APartnerJoinsMidWaveWithItsStatsThenTapsMovesAndFiresItsDrones) {
    // Fourteen keep-alives are enough for the arrival in entry 1 and two full rounds of six,
    // entries 2 to 7 and 8 to 13. The size is asserted first because the entries are read by index
    // below.
    const std::vector<std::string> sent = play("partner", 14, "alpha", 2);
    ASSERT_EQ(sent.size(), 15U);
    // Stats with the wave, the arrival one keep-alive later, mid-wave.
    EXPECT_NE(sent[0].find("bhv_sps,shp_cl,2,beta#"), std::string::npos);
    EXPECT_NE(sent[0].find("bhv_sps,userName,Wingmate,beta#"), std::string::npos);
    EXPECT_NE(sent[0].find("bhv_sps,d_type0,4,beta#"), std::string::npos);
    EXPECT_EQ(sent[1], "bhv_PlayerStatus,joined,beta,0#");
    // Beta's taps are "1" and "4", its lane moves name slot 1, its drones are slots 0 and 1.
    expect_in_order(all(sent),
                    {"1#", "4#l,1#", "s_df,0,1,beta#", "c,1#s_dC,1,2,beta#", "r,1#4#s_df,0,3,beta#"});
    // The play goes on: six keep-alives later the same lines again, and the arrival only once.
    EXPECT_EQ(sent[8], sent[2]);
    EXPECT_EQ(sent[13], sent[7]);
    // The second search starts one character past the first hit, so finding nothing proves that
    // the arrival was not sent again in the second round.
    EXPECT_EQ(all(sent).find("bhv_PlayerStatus", all(sent).find("bhv_PlayerStatus") + 1), std::string::npos);
}

// Alpha is the partner unless the player is alpha, and then it is beta. The scene must use the
// same choice, which the joined line for a beta player confirms. Ship class 4 is refused, one past
// the classes 0 to 3 that the partner-ships scene flies, and so is a scene name that doesn't
// exist.
TEST(Scenes, ThePartnerIsTheFirstClassThatIsNotThePlayers) {
    EXPECT_EQ(localserver::partner_class("alpha"), "beta");
    EXPECT_EQ(localserver::partner_class("beta"), "alpha");
    EXPECT_EQ(localserver::partner_class("delta"), "alpha");
    EXPECT_EQ(play("partner", 2, "beta")[1], "bhv_PlayerStatus,joined,alpha,0#");
    EXPECT_FALSE(localserver::make_scene("partner", "alpha", 4).has_value());
    EXPECT_FALSE(localserver::make_scene("parade", "alpha").has_value());
}

TEST(Scenes, ThePartnerFliesEachShipClassInTurnLeavingBetween) {
    const std::string text = all(play("partner-ships", 40));
    std::vector<std::string> order;
    // For each ship the class must be sent before the partner joins, and the partner must leave
    // before the next class is announced. The 40 keep-alives have to be enough for all four
    // visits; a longer scene would need a larger number here.
    for (int ship = 0; ship < 4; ++ship) {
        order.push_back("bhv_sps,shp_cl," + std::to_string(ship) + ",beta#");
        order.push_back("bhv_PlayerStatus,joined,beta,0#");
        order.push_back("s_dC,1,2,beta#");
        order.push_back("bhv_playerDead,beta#");
    }
    expect_in_order(text, order);
}

TEST(Scenes, TheOffersArriveAsAlertsOneAKeepAlive) {
    // The first offer goes out together with the wave, so six offers fill entries 0 to 5. The
    // three empty entries at the end show that the list doesn't start over straight away.
    const std::vector<std::string> sent = play("offers", 8);
    const std::vector<std::string> expected = {"scr_addAlert,6,scr_buyAcePack,1#",
                                               "bhv_createAdButton,1,0#",
                                               "bhv_getMorePU#",
                                               "bhv_autoJoin,G4711,25,0#",
                                               "bhv_sFJB,2,30,0,Nova#",
                                               "bhv_discord#",
                                               "",
                                               "",
                                               ""};
    EXPECT_EQ(sent, expected);
}

TEST(Scenes, AnAiFighterArrivesAndAnotherTakesItsPlace) {
    const std::vector<std::string> sent = play("fighter", 10);
    ASSERT_EQ(sent.size(), 11U);
    EXPECT_EQ(sent[1], "bhv_lf,1,0,1,12#");
    EXPECT_EQ(sent[8], "bhv_lf,2,3,4,40#");
    // The two arrivals are seven keep-alives apart. Comparing the joined text with just these two
    // lines proves that the other nine entries are empty.
    EXPECT_EQ(all(sent), sent[1] + sent[8]);
}

TEST(Scenes, TheMiniBossSceneStartsAtLevel419) {
    const std::optional<localserver::Scene> scene = localserver::make_scene("miniboss", "alpha");
    ASSERT_TRUE(scene.has_value());
    EXPECT_EQ(scene->start_level, 419);
    // With no lines of its own, the scene only sets the level at which the session starts.
    EXPECT_TRUE(scene->lines.empty());
}

TEST(Scenes, TheStoryScenesStartANewPlayerAtLevelZeroAndAToldOneAtLevel45) {
    // What a scene asks of the session before play: its start level, the stats and balance values
    // to put in the profile, and whether the opening is played.
    struct Case {
        const char* name;
        int start_level;
        localserver::KeyValues stats, balance;
        bool opening_story;
    };
    const Case cases[] = {
        {"tutorial", 0, {{"t_prg", "0"}, {"u_p", "0"}}, {{"t_fs", "4"}}, true},
        {"story", 45, {{"t_prg", "1"}}, {}, false},
    };
    for (const Case& k : cases) {
        const std::optional<localserver::Scene> scene = localserver::make_scene(k.name, "alpha");
        ASSERT_TRUE(scene.has_value()) << k.name;
        EXPECT_EQ(scene->start_level, k.start_level) << k.name;
        EXPECT_EQ(scene->stats, k.stats) << k.name;
        EXPECT_EQ(scene->balance, k.balance) << k.name;
        EXPECT_EQ(scene->opening_story, k.opening_story) << k.name;
        EXPECT_TRUE(scene->lines.empty()) << k.name; // the session plays these, on the client's reports
    }
    // The partner scene is the contrast: it leaves the start level unset instead of giving 0, so a
    // scene without a wish can be told from one that really wants level 0.
    const std::optional<localserver::Scene> partner = localserver::make_scene("partner", "alpha");
    ASSERT_TRUE(partner.has_value());
    EXPECT_FALSE(partner->start_level.has_value());
    EXPECT_FALSE(partner->opening_story);
}

TEST(Scenes, TheGrantsComeThreeKeepAlivesApartOverAndOver) {
    const std::vector<std::string> sent = play("grants", 16);
    // Entries not filled in below stay empty, so the final comparison also checks the quiet
    // keep-alives. Gold comes at 2, powerups at 5 and gems at 8. The round then begins again on
    // the next keep-alive, which makes it seven long: 9, 12, 15, and gold once more at 16.
    std::vector<std::string> expected(17);
    for (const int at : {2, 9, 16})
        expected[static_cast<std::size_t>(at)] = "bhv_goldBounty,5000#";
    for (const int at : {5, 12})
        expected[static_cast<std::size_t>(at)] = "bhv_grantPowerups,aamf#";
    expected[8] = "bhv_grantGems,250#";
    expected[15] = "bhv_grantGems,250#";
    EXPECT_EQ(sent, expected);
}

TEST(Scenes, TheStoreSceneOpensTheShopThenSendsTheOffersThePreviewAndTheAutopilotReceipt) {
    const std::vector<std::string> sent = play("store", 13);
    // The index is the keep-alive after which a line is due, and the whole list is compared, so a
    // line that comes one keep-alive early or late fails the test just as a missing one does.
    std::vector<std::string> expected(14);
    expected[1] = "bhv_openMenu,obj_store_menu#";
    expected[4] = "bhv_offer3#";
    expected[7] = "bhv_showGemAward,250#";
    expected[8] = "bhv_createAdButton,0,0#";
    expected[10] = "bhv_doAdsPreview#";
    expected[12] = "bhv_purchReceipt,7#";
    EXPECT_EQ(sent, expected);
}

TEST(Scenes, TheMiniBossWaveSharesEachTurretOnceAndIsClearedWithItsLevel) {
    struct Case {
        std::vector<const char*> messages;
        bool holds;
    };
    const Case cases[] = {
        {{"b_EC,0,0,alpha", "b_EC,2,0,alpha", "b_EC,1,0,alpha", "sm_LC,419,alpha"}, true},
        {{"b_EC,0,0,alpha", "b_EC,0,0,alpha"}, false}, // one turret twice
        {{"b_EC,1,2,alpha"}, false},                   // no turret there
        {{"bhv_BMD,3,alpha"}, false},                  // the mini boss has no modules
    };
    for (const Case& k : cases) {
        // Each case needs its own check, because the turrets already reported are remembered: the
        // second case fails only through its repeated message.
        localserver::WaveCheck check;
        // The check must see what the server sent before it sees the client's messages, since the
        // level and the wave that the kills and the clear are held against come from there.
        check.on_sent("bhv_startGame,419#bhv_sEW,419,55,1#");
        check.on_received("sm_tH0e+0,alpha");
        for (const char* m : k.messages)
            check.on_received(m);
        EXPECT_EQ(check.failed(), !k.holds) << k.messages.front();
        // In a case that holds, no report line may say FAILED, and in one that doesn't, each line
        // must. An empty report would pass this loop, so the result of failed() above is what
        // decides the case.
        for (const std::string& line : check.take_report())
            EXPECT_EQ(line.find("FAILED") == std::string::npos, k.holds) << line;
    }
}

} // namespace
