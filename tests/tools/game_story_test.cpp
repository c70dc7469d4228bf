// The local game server's side of the story, without sockets: the opening's level-0 waves, one for each
// phase of the story, and the story's reports, which raise the progress the next sign-in hands out.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game_session.h"

namespace {

using localserver::GameSession;
using localserver::kStrongWaveKeepAlives;

// A new player at level 0 whose battle station enters with phase 4; every wave has seed 11.
GameSession new_player(int start_level = 0) {
    localserver::Profile p;
    p.player_class = "beta";
    p.stats = {{"t_prg", "0"}, {"u_p", "0"}};
    p.balance = {{"t_fs", "4"}};
    localserver::WavePlan plan;
    plan.start_level = start_level;
    plan.seeds = {"11"};
    GameSession s(p, plan);
    s.play_opening_story();
    return s;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// `count` keep-alives answered alone.
void quiet_keep_alives(Rows& rows, int count) {
    for (int k = 0; k < count; ++k)
        rows.emplace_back("ka,beta#", "Ka#");
}

TEST(LocalStory, TheOpeningPlaysOneLevelZeroWaveAPhaseThenTheNormalLoop) {
    const std::string wave = "bhv_sEW,0,11,1#";
    Rows rows = {
        {"sm_getMyStats,10,beta#", "bhv_startGame,0#"},
        {"sm_getFS,beta#", wave},      // phase 0
        {"sm_LC,0,beta#", wave},       // phase 1
        {"sm_LC,0,beta#", wave},       // phase 2
        {"sm_LC,TIMEOUT,beta#", wave}, // phase 3: the watchdog's clear stays at level 0
        {"sm_LC,0,beta#", wave},       // phase 4: the station and enemies nobody can shoot down
    };
    quiet_keep_alives(rows, kStrongWaveKeepAlives - 1);
    rows.emplace_back("ka,beta#", "Ka#" + wave); // phase 5, as strong
    quiet_keep_alives(rows, kStrongWaveKeepAlives - 1);
    rows.emplace_back("ka,beta#", "Ka#" + wave); // phase 6: the blast, then the crash landing
    quiet_keep_alives(rows, 2 * kStrongWaveKeepAlives);
    const Rows after_crash = {
        {"sm_ui,d,beta#", "bhv_opInvNew,d,x#"},
        {"sm_LC,7,beta#", wave}, // phase 7, in the new room
        {"sm_getFS,beta#", ""},  // that room asks as every room does: no level start, no first wave
        {"sm_LC,7,beta#", ""},   // a second crash report brings nothing
        {"sm_LC,0,beta#", wave}, // phase 8
        {"sm_LC,0,beta#", wave}, // phase 9
        {"sm_LC,0,beta#", wave}, // the opening's end: the client goes on at level 1
        {"sm_tutComplete,A,beta#", ""},
        {"sm_LC,1,beta#", "bhv_sEW,2,11,1#"},
        {"ka,beta#", "Ka#"},
        {"sm_LC,7,beta#", "bhv_sEW,8,11,1#"}, // after the opening a clear is a clear
    };
    rows.insert(rows.end(), after_crash.begin(), after_crash.end());
    GameSession s = new_player();
    for (std::size_t k = 0; k < rows.size(); ++k)
        ASSERT_EQ(s.answer(rows[k].first), rows[k].second) << "row " << k << ": " << rows[k].first;
    EXPECT_FALSE(s.in_opening_story());
}

TEST(LocalStory, AGameThatStartsAboveLevelZeroOrStartsAgainPlaysNoOpening) {
    GameSession later = new_player(5);
    EXPECT_FALSE(later.in_opening_story());
    EXPECT_EQ(later.answer("sm_getMyStats,10,beta#"), "bhv_startGame,5#");
    EXPECT_EQ(later.answer("sm_getFS,beta#"), "bhv_sEW,5,11,1#");

    GameSession again = new_player();
    EXPECT_EQ(again.answer("sm_getMyStats,10,beta#"), "bhv_startGame,0#");
    EXPECT_EQ(again.answer("sm_getFS,beta#"), "bhv_sEW,0,11,1#");
    EXPECT_EQ(again.answer("sm_grandPrestige,beta#"), "bhv_startGame,1#");
    EXPECT_FALSE(again.in_opening_story());
    EXPECT_EQ(again.answer("sm_getFS,beta#"), "bhv_sEW,1,11,1#");
}

// Everything the sign-in hands out, chunk by chunk.
std::string sign_in(GameSession& s) {
    std::string out;
    for (int chunk = 0; chunk < 10; ++chunk)
        out += s.answer("sm_getMyStats," + std::to_string(chunk) + ",beta#");
    return out;
}

TEST(LocalStory, TheStorysReportsRaiseTheProgressTheNextSignInHandsOut) {
    struct Case {
        std::vector<std::string> reports;
        std::vector<std::string> handed_out; // in the next sign-in
        std::string last_note;
    };
    const std::vector<Case> cases = {
        {{"sm_tutComplete,B,beta#"},
         {"bhv_sps,t_prg,2,setup#", "bhv_sps,u_p,0,setup#"},
         "the story's part B is done: t_prg 2"},
        // A part told again, or an earlier one, lowers nothing.
        {{"sm_tutComplete,C,beta#", "sm_tutComplete,A,beta#"},
         {"bhv_sps,t_prg,3,setup#"},
         "the story's part A is done: t_prg 3"},
        {{"sm_tutComplete,D,beta#"},
         {"bhv_sps,t_prg,4,setup#", "bhv_sps,u_p,4,setup#"},
         "the story's part D is done: t_prg 4"},
        {{"sm_tutComplete,E,beta#"},
         {"bhv_sps,t_prg,0,setup#"},
         "an unreadable story report: sm_tutComplete,E,beta"},
        {{"sm_tutComplete,beta#"},
         {"bhv_sps,t_prg,0,setup#"},
         "an unreadable story report: sm_tutComplete,beta"},
        {{"sm_tutComplete,AB,beta#"},
         {"bhv_sps,t_prg,0,setup#"},
         "an unreadable story report: sm_tutComplete,AB,beta"},
    };
    for (const Case& k : cases) {
        GameSession s = new_player(45);
        for (const std::string& report : k.reports)
            EXPECT_EQ(s.answer(report), "") << report;
        const std::vector<std::string> notes = s.take_notes();
        ASSERT_FALSE(notes.empty()) << k.reports.front();
        EXPECT_EQ(notes.back(), k.last_note);
        const std::string handed = sign_in(s);
        for (const std::string& stat : k.handed_out)
            EXPECT_NE(handed.find(stat), std::string::npos) << k.reports.front() << ": " << stat;
    }
}

} // namespace
