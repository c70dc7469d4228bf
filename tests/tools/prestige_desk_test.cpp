// The local game server's answers to a prestige: the owned list, the picks, the premium purchases, the
// prestige back to level 1, the carrier's prestige ships and the launch that starts level 1; without
// sockets, as tables of messages and what the server writes back.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_session.h"
#include "prestige_desk.h"

namespace {

using localserver::GameSession;
using localserver::Profile;
using localserver::WavePlan;

using Rows = std::vector<std::pair<std::string, std::string>>;

// The balances are picked to run out at a known point. 100 in c_pm covers one purchase of 50 but
// not a further one of 150, and 4000, 17 and 8 in c_scr, c_cry and c_crs are exactly one ship's
// price. In pr_inv the digit at place n stands for ship n, 2 meaning owned and 1 not owned, so
// "112" owns ship 3 alone.
Profile prestige_profile() {
    Profile p;
    p.player_class = "beta";
    p.stats = {{"c_pm", "100"},   {"c_pr", "100"}, {"c_g", "5000"}, {"p_l", "1"},   {"pr_inv", "112"},
               {"c_scr", "4000"}, {"c_cry", "17"}, {"c_crs", "8"},  {"shp_cl", "0"}};
    p.upgrades = {3};
    return p;
}

// The seed "123" comes back as the third field of the wave lines, as in "bhv_sEW,80,123,1#". The
// premium table has to be set before gem purchases are tried, because their prices are looked up
// in it.
GameSession session(Profile p = prestige_profile(), int level = 80) {
    WavePlan plan;
    plan.start_level = level;
    plan.seeds = {"123"};
    GameSession s(std::move(p), plan);
    s.set_premium_table(localserver::load_premium_table(TB_SOURCE_DIR "/data"));
    return s;
}

// The rows run in order against one session, so each reply depends on the rows before it. A
// mismatch doesn't stop the loop, and one wrong purchase can therefore make later rows fail as
// well.
void expect_rows(GameSession& s, const Rows& rows) {
    for (const auto& [message, reply] : rows)
        EXPECT_EQ(s.answer(message), reply) << message;
}

// The two picks answer with nothing and leave the gems alone: the first purchase after them still
// goes from 100 to 50. A refused purchase answers with the unchanged balance instead of staying
// silent. The last row shows that nodes 0, 6 and 500 joined the starting 3 and that the list is
// written in ascending order.
TEST(LocalPrestige, PicksAndGemPurchasesJoinTheOwnedListAndOnlyGemsArePaid) {
    GameSession s = session();
    expect_rows(s, {
                       {"sm_ui,c,beta#", "bhv_opInvNew,c,3#"},
                       {"sm_prpt,ppst_00,beta#", ""},
                       {"sm_prpt,gpst_06,beta#", ""},
                       {"sm_prpt,xpst_07,beta#", ""}, // no currency letter: no pick
                       {"sm_bpti,g,prm_500,beta#", "bhv_sps,c_pm,50,setup#"},
                       {"sm_bpti,g,prm_500,beta#", "bhv_sps,c_pm,50,setup#"}, // owned: once
                       {"sm_bpti,g,prm_501,beta#", "bhv_sps,c_pm,50,setup#"}, // 150 gems: too dear
                       {"sm_bpti,g,prm_999,beta#", "bhv_sps,c_pm,50,setup#"}, // no such node
                       {"sm_ui,c,beta#", "bhv_opInvNew,c,0-3-6-500#"},
                   });
}

TEST(LocalPrestige, ThePrestigeGoesBackToLevelOneAndTheLaunchStartsItWithItsFirstWave) {
    struct Case {
        const char* kind;
        const char* prestige_level;
    };
    // The profile starts with p_l at 1. The "normal" kind raises it to 2, while "zero" goes back
    // to level 1 all the same but leaves p_l at 1.
    for (const Case& k : {Case{"normal", "2"}, Case{"zero", "1"}}) {
        SCOPED_TRACE(k.kind);
        GameSession s = session();
        // The order is the client's: the prestige is acknowledged first, completing it restarts
        // the game at level 1, and the wave is held back until sm_getFS asks for it.
        expect_rows(s, {
                           {"sm_getMyStats,10,beta#", "bhv_startGame,80#"},
                           {"sm_getFS,beta#", "bhv_sEW,80,123,1#"},
                           {std::string("sm_cNPUg,") + k.kind + ",beta#", "bhv_prestiged#"},
                           {"sm_completePrestige,beta#", "bhv_startGame,1#"},
                           {"sm_ui,d,beta#", "bhv_opInvNew,d,x#"},
                           {"sm_getFS,beta#", "bhv_sEW,1,123,1#"},
                       });
        EXPECT_EQ(s.level(), 1);
        // A later sign-in starts at level 1 with no gold and the prestige level reached.
        std::string stats;
        // Chunks 0 to 9 carry the stats. Chunk 10 is the one answered with bhv_startGame, so it is
        // checked on its own below.
        for (int chunk = 0; chunk < 10; ++chunk)
            stats += s.answer("sm_getMyStats," + std::to_string(chunk) + ",beta#");
        EXPECT_NE(stats.find("bhv_sps,c_g,0,setup#"), std::string::npos) << stats;
        EXPECT_NE(stats.find(std::string("bhv_sps,p_l,") + k.prestige_level + ",setup#"), std::string::npos)
            << stats;
        EXPECT_EQ(s.answer("sm_getMyStats,10,beta#"), "bhv_startGame,1#");
    }
}

TEST(LocalPrestige, AShipIsBoughtOnceWhenEveryBalanceCoversItAndOnlyOwnedShipsAreFlown) {
    // A refused purchase answers with the four current values, so the client's display falls back
    // to what the server holds.
    const std::string unchanged = "bhv_sps,pr_inv,112,setup#bhv_sps,c_scr,4000,setup#bhv_sps,c_cry,17,setup#"
                                  "bhv_sps,c_crs,8,setup#";
    GameSession s = session();
    // A refused change of ship answers with the ship still being flown. Buying ship 2 turns "112"
    // into "122" and takes all three balances to 0, which is why ship 1 is then refused and the
    // same reply comes back. Ship 2 can be flown only after that purchase.
    expect_rows(s, {
                       {"sm_changeShip,2,beta#", "bhv_sps,shp_cl,0,setup#"}, // not owned yet
                       {"sm_changeShip,3,beta#", "bhv_sps,shp_cl,3,setup#"}, // owned ("2")
                       {"sm_buyShip,3,beta#", unchanged},                    // owned already
                       {"sm_buyShip,4,beta#", unchanged},                    // the gold ship is not sold
                       {"sm_buyShip,x,beta#", unchanged},
                       {"sm_buyShip,2,beta#", "bhv_sps,pr_inv,122,setup#bhv_sps,c_scr,0,setup#"
                                              "bhv_sps,c_cry,0,setup#bhv_sps,c_crs,0,setup#"},
                       {"sm_buyShip,1,beta#", "bhv_sps,pr_inv,122,setup#bhv_sps,c_scr,0,setup#"
                                              "bhv_sps,c_cry,0,setup#bhv_sps,c_crs,0,setup#"},
                       {"sm_changeShip,2,beta#", "bhv_sps,shp_cl,2,setup#"},
                       {"sm_changeShip,0,beta#", "bhv_sps,shp_cl,0,setup#"},
                       {"sm_changeShip,9,beta#", "bhv_sps,shp_cl,0,setup#"},
                   });
}

TEST(LocalPrestige, AShipOneResourceShortIsRefused) {
    // Each round starts from a fresh profile and lowers a single balance by one, so a refusal can
    // only come from that resource.
    for (const char* key : {"c_scr", "c_cry", "c_crs"}) {
        SCOPED_TRACE(key);
        Profile p = prestige_profile();
        localserver::set_stat(p, key,
                              key == std::string("c_scr")   ? "3999"
                              : key == std::string("c_cry") ? "16"
                                                            : "7");
        GameSession s = session(p);
        // Searching backwards from position 0 makes this a starts-with test. pr_inv still reading
        // 112 means ship 1 was not handed over.
        EXPECT_EQ(s.answer("sm_buyShip,1,beta#").rfind("bhv_sps,pr_inv,112,setup#", 0), 0U);
    }
}

TEST(LocalPrestige, TheShippedPrestigeProfileOwnsNodeThreeAndAffordsAShip) {
    std::string error;
    const std::optional<Profile> p =
        localserver::load_profile(TB_SOURCE_DIR "/tools/localserver/profiles/prestige.profile", error);
    // This has to stop the test, since the lines below dereference the profile.
    ASSERT_TRUE(p.has_value()) << error;
    EXPECT_EQ(p->upgrades, (std::set<int>{3}));
    GameSession s = session(*p);
    EXPECT_EQ(s.answer("sm_ui,c,beta#"), "bhv_opInvNew,c,3#");
    // The leading 2 in "2121" is ship 1, now owned. Only the start of the reply is compared, so
    // the balances left in the shipped profile can change without breaking this test, as long as
    // they cover the ship.
    EXPECT_EQ(s.answer("sm_buyShip,1,beta#").rfind("bhv_sps,pr_inv,2121,setup#", 0), 0U);
}

} // namespace
