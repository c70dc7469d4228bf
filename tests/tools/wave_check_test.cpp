// The local game server's wave check over small hand-made transcripts of both directions: "> " lines are
// what the server sent, "< " lines what the client said, "hang up" the client leaving.
//
// Seed "3" gives pattern 3, "rxpxxooxoxsospx" (left column "rxpxx", centre "ooxox", right "sospx"), and
// "s" pattern 3: in mode "1" only cell 0 (b_EC,0,0) is a powerup enemy; in mode "2" cells 2, 10, 12 and
// 13 are (b_EC,0,2, b_EC,2,0, b_EC,2,2, b_EC,2,3). Cells 5, 6, 8 and 11 are empty (b_EC,1,0 ...).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wave_check.h"

namespace {

struct Outcome {
    bool failed = false;
    int held = 0;
    std::string report; // every line, each closed by "\n"
};

Outcome run(const std::vector<std::string>& events) {
    localserver::WaveCheck check;
    for (const std::string& e : events) {
        if (e.rfind("> ", 0) == 0) check.on_sent(e.substr(2));
        if (e.rfind("< ", 0) == 0) check.on_received(e.substr(2));
        if (e == "hang up") check.on_hang_up();
    }
    Outcome out{check.failed(), check.waves_held(), {}};
    for (const std::string& line : check.take_report())
        out.report += line + "\n";
    return out;
}

// Level 1 started, the first wave sent and begun on the client.
std::vector<std::string> first_wave(const std::string& mode = "1") {
    return {"> bhv_startGame,1#", "> bhv_sEW,1,3," + mode + "#", "< sm_tH0e+0,beta"};
}

std::vector<std::string> with(std::vector<std::string> events, const std::vector<std::string>& more) {
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

TEST(WaveCheck, AWaveThatSharesItsPlainCellsOnceAndReportsOneClearHolds) {
    struct Case {
        const char* what;
        std::vector<std::string> events;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"the last kill crosses the next wave on the wire",
         with(first_wave(), {"< b_EC,0,1,beta", "< ka,beta", "< sm_LC,1,beta", "> bhv_sEW,2,3,1#",
                             "< b_EC,0,2,beta", "< sm_tH0e+0,beta"}),
         "wave 1, level 1, seed 3: 2 kills shared, cleared\n"},
        {"mode 2 leaves the r cell a plain enemy",
         with(first_wave("2"), {"< b_EC,0,0,beta", "< sm_LC,1,beta", "hang up"}),
         "wave 1, level 1, seed 3: 1 kills shared, cleared\n"},
        {"a boss wave shares nothing and passes through the watchdog; the TIMEOUT wave is the next level",
         {"> bhv_startGame,19#", "> bhv_sEW,19,3,1#", "< sm_tH0e+0,beta", "< sm_LC,TIMEOUT,beta",
          "> bhv_sEW,TIMEOUT,4,1#", "< sm_tH0e+0,beta", "< b_EC,0,2,beta", "< sm_LC,20,beta", "hang up"},
         "wave 1, level 19, seed 3: 0 kills shared, cleared\nwave 2, level 20, seed 4: 1 kills shared, "
         "cleared\n"},
        {"a wave still running at the hang-up needs no clear yet", with(first_wave(), {"hang up"}),
         "wave 1, level 1, seed 3: 0 kills shared, still running at the hang-up\n"},
        {"the sign-in before the first wave is not the loop's",
         {"< sm_LC,7,beta", "> bhv_startGame,1#", "> bhv_sEW,1,3,1#", "< sm_tH0e+0,beta", "< sm_LC,1,beta",
          "hang up"},
         "wave 1, level 1, seed 3: 0 kills shared, cleared\n"},
    };
    for (const Case& k : cases) {
        const Outcome out = run(k.events);
        EXPECT_FALSE(out.failed) << k.what << "\n" << out.report;
        EXPECT_EQ(out.report, k.line) << k.what;
    }
}

TEST(WaveCheck, EachBrokenRuleFailsTheRunAndNamesTheWave) {
    struct Case {
        std::vector<std::string> events;
        const char* line;
    };
    const std::vector<Case> cases = {
        {with(first_wave(), {"< b_EC,1,0,beta"}),
         "FAILED wave 1, level 1, seed 3: b_EC,1,0 names an empty cell of the pattern\n"},
        {with(first_wave(), {"< b_EC,0,0,beta"}),
         "FAILED wave 1, level 1, seed 3: b_EC,0,0 names a powerup enemy, whose kill is never shared\n"},
        {with(first_wave("2"), {"< b_EC,2,0,beta"}),
         "FAILED wave 1, level 1, seed 3: b_EC,2,0 names a powerup enemy, whose kill is never shared\n"},
        {with(first_wave(), {"< b_EC,0,1,beta", "< b_EC,0,1,beta"}),
         "FAILED wave 1, level 1, seed 3: b_EC,0,1 shared twice\n"},
        {with(first_wave(), {"< b_EC,x,1,beta"}), "FAILED wave 1, level 1, seed 3: b_EC,x,1 names no cell\n"},
        {with(first_wave(), {"< b_EC,3,1,beta"}), "FAILED wave 1, level 1, seed 3: b_EC,3,1 names no cell\n"},
        {with(first_wave(), {"< sm_LC,1,beta", "< sm_LC,TIMEOUT,beta"}),
         "FAILED wave 1, level 1, seed 3: a second level clear, sm_LC,TIMEOUT\n"},
        {with(first_wave(), {"< sm_LC,2,beta"}),
         "FAILED wave 1, level 1, seed 3: sm_LC,2 names another level\n"},
        {with(first_wave(), {"> bhv_sEW,2,5,1#", "< sm_tH0e+0,beta"}),
         "FAILED wave 1, level 1, seed 3: ended without a level clear\n"},
        // A repeated level clears the field and builds nothing.
        {with(first_wave(), {"< sm_LC,1,beta", "> bhv_sEW,1,3,1#", "< sm_tH0e+0,beta", "< b_EC,0,1,beta"}),
         "wave 1, level 1, seed 3: 0 kills shared, cleared\n"
         "FAILED wave 2, level 1, seed 3: b_EC,0,1 in a wave that builds no formation\n"},
        {{"> bhv_startGame,19#", "> bhv_sEW,19,3,1#", "< sm_tH0e+0,beta", "< b_EC,0,1,beta"},
         "FAILED wave 1, level 19, seed 3: b_EC,0,1 in a wave that builds no formation\n"},
        {{"> bhv_startGame,1#", "< b_EC,0,1,beta"}, "FAILED a kill shared before any wave: b_EC,0,1,beta\n"},
        {{"> bhv_startGame,1#", "< sm_tH0e+0,beta"},
         "FAILED wave 1, level 1, seed : the client began a wave it was never sent\n"},
    };
    for (const Case& k : cases) {
        const Outcome out = run(k.events);
        EXPECT_TRUE(out.failed) << k.line;
        EXPECT_EQ(out.report, k.line);
    }
}

TEST(WaveCheck, AFailedWaveIsNotCountedAsHeldAndTheNextOneIsJudgedAfresh) {
    const Outcome out =
        run(with(first_wave(), {"< b_EC,1,0,beta", "< sm_LC,1,beta", "> bhv_sEW,2,3,1#", "< sm_tH0e+0,beta",
                                "< b_EC,0,1,beta", "< sm_LC,2,beta", "hang up"}));
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.held, 1);
    EXPECT_EQ(out.report, "FAILED wave 1, level 1, seed 3: b_EC,1,0 names an empty cell of the pattern\n"
                          "wave 2, level 2, seed 3: 1 kills shared, cleared\n");
}

} // namespace
