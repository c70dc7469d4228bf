// The local game server's shop, in process: what it answers to "sm_buyUpgrade" and what it keeps in the
// profile, priced from the shipped tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "shop.h"

namespace {

using localserver::GameSession;
using localserver::Profile;

// One purchase against a fresh profile: a label for failure messages, the stats held beforehand,
// the client's message and the exact text expected back.
struct PurchaseCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> stats;
    const char* message;
    const char* answer;
};

// The fixture keeps no state. Each case builds its own session, so no purchase can affect another
// case.
class LocalShop : public testing::TestWithParam<PurchaseCase> {};

// The wave plan is left empty because no wave is asked for in these tests. The price tables must
// be set before the first purchase, since costs and the new weapon's damage are read from them.
GameSession shop_session(std::vector<std::pair<std::string, std::string>> stats) {
    Profile p;
    p.player_class = "beta";
    p.stats = std::move(stats);
    GameSession s(std::move(p), {});
    s.set_price_tables(localserver::load_price_tables(TB_DATA_DIR));
    return s;
}

// The whole reply is compared, so the order of the stats counts too: balances first, then the
// item, then bhv_oam, which only a completed purchase gets. Missile 8, for example, takes
// 7000000000 gold to 1000000000 and m_lvl from 20 to 6. A refusal repeats the unchanged gold and
// the balance of the chosen currency, powerups for P and c_pm for G. A message that can't be read
// as a purchase gets an empty reply.
TEST_P(LocalShop, AnswersAPurchaseWithTheChangedStatsAndTheAcknowledgementOrARefusalWithTheOldStats) {
    const PurchaseCase& c = GetParam();
    GameSession s = shop_session(c.stats);
    EXPECT_EQ(s.answer(c.message), c.answer) << c.what;
}

// Arms ids 5 (a shot, gold 1160000, 5 powerups) and 6 (a beam, gold 1500000, 6 powerups) follow id 3;
// missile id 8 costs 6000000000 gold and 14 powerups.
INSTANTIATE_TEST_SUITE_P(
    Purchases, LocalShop,
    testing::Values(
        PurchaseCase{"arms with powerups, gold and powerups just enough",
                     {{"a_type", "3"}, {"c_g", "1160000"}, {"s_lvl", "5"}},
                     "sm_buyUpgrade,P,5,Arms,0,beta#",
                     "bhv_sps,c_g,0,setup#bhv_sps,s_lvl,0,setup#bhv_sps,a_type,5,setup#"
                     "bhv_sps,s_dmg,170000,setup#bhv_sps,shot,1,setup#bhv_oam,Arms,0#"},
        PurchaseCase{"a beam with gems",
                     {{"a_type", "3"}, {"c_g", "1500001"}, {"c_pm", "2"}},
                     "sm_buyUpgrade,G,6,Arms,0,beta#",
                     "bhv_sps,c_g,1,setup#bhv_sps,c_pm,0,setup#bhv_sps,a_type,6,setup#"
                     "bhv_sps,s_dmg,110000,setup#bhv_sps,shot,0,setup#bhv_oam,Arms,0#"},
        PurchaseCase{"a missile with powerups",
                     {{"m_type", "7"}, {"c_g", "7000000000"}, {"m_lvl", "20"}},
                     "sm_buyUpgrade,P,8,Missile,0,beta#",
                     "bhv_sps,c_g,1000000000,setup#bhv_sps,m_lvl,6,setup#bhv_sps,m_type,8,setup#"
                     "bhv_sps,m_dmg,234000000,setup#bhv_oam,Missile,0#"},
        PurchaseCase{"one gold short is refused",
                     {{"a_type", "3"}, {"c_g", "1159999"}, {"s_lvl", "5"}},
                     "sm_buyUpgrade,P,5,Arms,0,beta#",
                     "bhv_sps,c_g,1159999,setup#bhv_sps,s_lvl,5,setup#"},
        PurchaseCase{"one powerup short is refused",
                     {{"a_type", "3"}, {"c_g", "1160000"}, {"s_lvl", "4"}},
                     "sm_buyUpgrade,P,5,Arms,0,beta#",
                     "bhv_sps,c_g,1160000,setup#bhv_sps,s_lvl,4,setup#"},
        PurchaseCase{"one gem short is refused",
                     {{"a_type", "3"}, {"c_g", "1160000"}, {"c_pm", "1"}},
                     "sm_buyUpgrade,G,5,Arms,0,beta#",
                     "bhv_sps,c_g,1160000,setup#bhv_sps,c_pm,1,setup#"},
        PurchaseCase{"a weapon id with no row is refused",
                     {{"c_g", "5"}, {"s_lvl", "5"}},
                     "sm_buyUpgrade,P,1000000000,Arms,0,beta#",
                     "bhv_sps,c_g,5,setup#bhv_sps,s_lvl,5,setup#"},
        PurchaseCase{"the first drone computer",
                     {{"c_g", "6000"}, {"d_lvl", "2"}},
                     "sm_buyUpgrade,P,-2,Drone,-1,beta#",
                     "bhv_sps,c_g,1000,setup#bhv_sps,d_lvl,0,setup#bhv_sps,d_cmp,0,setup#bhv_oam,Drone,-1#"},
        PurchaseCase{"the next fighter computer with gems",
                     {{"f_cmp", "0"}, {"c_g", "550000"}, {"c_pm", "1"}},
                     "sm_buyUpgrade,G,-2,Fighter,-1,beta#",
                     "bhv_sps,c_g,0,setup#bhv_sps,c_pm,0,setup#bhv_sps,f_cmp,1,setup#bhv_oam,Fighter,-1#"},
        PurchaseCase{"a drone the inventory does not hold is not installed",
                     {{"c_g", "7"}, {"d_lvl", "1"}},
                     "sm_buyUpgrade,P,3,Drone,2,beta#",
                     "bhv_sps,c_g,7,setup#bhv_sps,d_lvl,1,setup#"},
        PurchaseCase{"an unknown type gets no answer", {{"c_g", "7"}}, "sm_buyUpgrade,P,3,Hull,0,beta#", ""},
        PurchaseCase{
            "junk for the item gets no answer", {{"c_g", "7"}}, "sm_buyUpgrade,P,x,Arms,0,beta#", ""}));

TEST(LocalShop, KeepsWhatWasBoughtForTheNextSignIn) {
    GameSession s = shop_session({{"a_type", "3"}, {"c_g", "1160000"}, {"s_lvl", "5"}});
    // A refusal isn't empty either, so this only shows that the message was understood. The stats
    // read below prove that the purchase went through.
    ASSERT_NE(s.answer("sm_buyUpgrade,P,5,Arms,0,beta#"), "");
    std::string stats;
    // The stats come from the same session, so they show what the purchase wrote into the profile
    // and not just what its reply said.
    for (int chunk = 0; chunk < 10; ++chunk)
        stats += s.answer("sm_getMyStats," + std::to_string(chunk) + ",beta#");
    EXPECT_NE(stats.find("bhv_sps,a_type,5,setup#"), std::string::npos);
    EXPECT_NE(stats.find("bhv_sps,c_g,0,setup#"), std::string::npos);
    // A second purchase of the same weapon is now a side step priced like the equipped one: no powerups,
    // but its gold is gone, so it is refused.
    EXPECT_EQ(s.answer("sm_buyUpgrade,P,5,Arms,0,beta#"), "bhv_sps,c_g,0,setup#bhv_sps,s_lvl,0,setup#");
}

TEST(LocalShop, AnInstallTakesTheDroneFromTheInventoryAndAnUninstallGivesItBackForItsPrice) {
    Profile p;
    p.player_class = "beta";
    p.stats = {{"c_g", "7"}, {"d_lvl", "9"}, {"d_type0", "0"}};
    // The drones are given out of order and with a duplicate on purpose: the inventory must be
    // listed as 1-4-4-12, and an install must take only one of the two 4s.
    p.drones = {12, 4, 1, 4};
    GameSession s(std::move(p), {});
    s.set_price_tables(localserver::load_price_tables(TB_DATA_DIR));
    EXPECT_EQ(s.answer("sm_ui,d,beta#"), "bhv_opInvNew,d,1-4-4-12#");
    // The item number in the message is one below the drone type, so 3 installs a drone of type 4
    // in slot 0. Nothing is charged: c_g stays at 7 and d_lvl at 9. The reply also carries the
    // inventory again, now with a single 4.
    EXPECT_EQ(s.answer("sm_buyUpgrade,P,3,Drone,0,beta#"),
              "bhv_sps,c_g,7,setup#bhv_sps,d_lvl,9,setup#bhv_sps,d_type0,4,setup#bhv_opInvNew,d,1-4-12#"
              "bhv_oam,Drone,0#");
    // Taking the drone out costs 4 from d_lvl, 9 down to 5. The slot goes back to 0, which stands
    // for empty, and the 4 returns to its sorted place in the list.
    EXPECT_EQ(s.answer("sm_unst,0,beta#"),
              "bhv_sps,d_type0,0,setup#bhv_sps,d_lvl,5,setup#bhv_opInvNew,d,1-4-4-12#");
    // With nothing in the slot there is no charge and no new inventory, only the balance as it
    // stands. A slot that isn't a number, as in the next message, gets no reply at all.
    EXPECT_EQ(s.answer("sm_unst,0,beta#"), "bhv_sps,d_lvl,5,setup#") << "an empty slot";
    EXPECT_EQ(s.answer("sm_unst,x,beta#"), "");
}

TEST(LocalShop, LogsAClosedLootCrate) {
    // Notes from setting up the session are taken and dropped first, so that the single note
    // counted below can only come from the crate message.
    GameSession s = shop_session({});
    (void)s.take_notes();
    EXPECT_EQ(s.answer("sm_gotLootBox,beta#"), "");
    const std::vector<std::string> notes = s.take_notes();
    // The count is asserted before the first note is read by index. Only the beginning of that
    // note is compared, which leaves the rest of its wording free to change.
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes[0].rfind("sm_gotLootBox", 0), 0U);
}

} // namespace
