// The local game server's wave check over small hand-made transcripts of both directions: "> " lines are
// what the server sent, "< " lines what the client said, "hang up" the client leaving.
//
// Level 19 builds a boss (its wall's modules are shared by address, 0 to 14), 419 the mini boss.
//
// Seed "3" gives pattern 3, "rxpxxooxoxsospx" (left column "rxpxx", centre "ooxox", right "sospx"), and
// "s" pattern 3: in mode "1" only cell 0 (b_EC,0,0) is a powerup enemy; in mode "2" cells 2, 10, 12 and
// 13 are (b_EC,0,2, b_EC,2,0, b_EC,2,2, b_EC,2,3). Cells 5, 6, 8 and 11 are empty (b_EC,1,0 ...).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wave_check.h"

namespace {

// What one transcript left behind: whether a rule was broken, how many waves counted as held, and
// the report as one text, so that a test can compare it whole.
struct Outcome {
    bool failed = false;
    int held = 0;
    std::string report; // every line, each closed by "\n"
};

// Plays a transcript into a new WaveCheck and collects the result. The two-character prefix picks
// the direction and is cut off before the message is passed on. An entry with neither prefix that
// is not "hang up" reaches no handler, so a mistyped event drops out of the transcript silently.
// No hang-up is added at the end: a transcript that stops in a wave which has broken no rule gets
// no line for that wave.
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
    // The fields of bhv_sEW are the level, the seed and the mode. Sending it does not begin the
    // wave; the client's sm_tH0e+0 does, and kills that arrive between the two still belong to the
    // wave before.
    return {"> bhv_startGame,1#", "> bhv_sEW,1,3," + mode + "#", "< sm_tH0e+0,beta"};
}

// Takes the first list by value and returns it extended, so calls can be nested to chain the
// builders below without changing what they were given.
std::vector<std::string> with(std::vector<std::string> events, const std::vector<std::string>& more) {
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

// Level 19 started and its boss wave begun, with seed 1000.
std::vector<std::string> boss_wave() {
    return {"> bhv_startGame,19#", "> bhv_sEW,19,1000,1#", "< sm_tH0e+0,beta"};
}

// The modules from address `high` down to `low` shared, then `keep_alives` keep-alives.
std::vector<std::string> modules(int high, int low, int keep_alives = 0) {
    // Counts down with both ends included: modules(14, 12, 5) gives addresses 14, 13 and 12 and
    // then five keep-alives. The keep-alives come last because they stand for the time that passes
    // after the final module.
    std::vector<std::string> out;
    for (int a = high; a >= low; --a)
        out.push_back("< bhv_BMD," + std::to_string(a) + ",beta");
    for (int k = 0; k < keep_alives; ++k)
        out.emplace_back("< ka,beta");
    return out;
}

// The boss killed and its clear 150 steps later, answered by the checkpoint, whose launch starts level 20.
std::vector<std::string> boss_killed_and_launched() {
    // The wave is not finished with at the end of this list. After the launch the client still
    // owes a second clear, named after the new level, so callers add sm_LC,20 or leave it out to
    // test that debt. The five keep-alives put the first clear inside the accepted time after the
    // kill.
    return with(with(boss_wave(), modules(14, 0, 5)), {"< sm_LC,19,beta", "> bhv_mStart,0,1,0#",
                                                       "< sm_playerReady,beta", "> bhv_startNewLevel,20#"});
}

// Covers the ways a wave may end without breaking a rule: cleared, cleared by the watchdog, lost
// to the boss, or cut off by the hang-up. A wave's line is written when the client begins the next
// wave or hangs up, which is why most of these transcripts close with one of the two.
TEST(WaveCheck, AWaveThatSharesItsPlainCellsOnceAndReportsOneClearHolds) {
    struct Case {
        const char* what;
        // In the lost fight, 14 to 11 are 4 modules shared by fighting, and 10 to 0 are the 11
        // reported after the player's destruction, 15 in all before sm_resetBoss. The nine
        // keep-alives in between count for nothing, since the boss is not dead yet. The wave sent
        // as "G" keeps level 19 but begins a new set of addresses, so sharing 14 to 0 again is no
        // repeat.
        std::vector<std::string> events;
        // The level printed is the one the check worked out, not always the one in the message:
        // "TIMEOUT" after level 19 is reported as level 20, and "G" after a lost level 19 stays
        // 19. An owed clear is added to the line of the boss wave that caused it, not to the wave
        // that follows.
        const char* line;
    };
    // Two clears can carry the same number and mean different things. After the boss of level 19,
    // the first sm_LC,20 pays the debt of wave 1 and the second one clears wave 2. The debt names
    // the level that was started next, so after level 419 and a grand prestige it is sm_LC,1 and
    // not 420. A clear seen before the first wave, such as sm_LC,7 at the sign-in, is passed over.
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
         "wave 1, level 19, seed 3: 0 modules shared, cleared\nwave 2, level 20, seed 4: 1 kills shared, "
         "cleared\n"},
        {"the boss killed, its clear after the kill, the owed clear in the next level's room",
         with(boss_killed_and_launched(),
              {"< sm_LC,20,beta", "< sm_getFS,beta", "> bhv_sEW,20,3,1#", "< sm_tH0e+0,beta",
               "< b_EC,0,1,beta", "< sm_LC,20,beta", "hang up"}),
         "wave 1, level 19, seed 1000: 15 modules shared, cleared; sm_LC,20 owed after the kill came next\n"
         "wave 2, level 20, seed 3: 1 kills shared, cleared\n"},
        {"a lost fight shares every module left and its wave comes again",
         with(with(boss_wave(), modules(14, 11, 9)),
              with(with({"< sm_playerDestroyed,self,beta"}, modules(10, 0)),
                   with({"< sm_resetBoss,beta", "> bhv_sEW,G,1000,1#", "< sm_tH0e+0,beta"},
                        with(modules(14, 0, 6), {"< sm_LC,19,beta", "hang up"})))),
         "wave 1, level 19, seed 1000: 15 modules shared, lost\n"
         "wave 2, level 19, seed 1000: 15 modules shared, cleared\n"},
        {"the mini boss's kill owes its clear to the room of a grand prestige's level start",
         {"> bhv_startGame,419#", "> bhv_sEW,419,5,1#", "< sm_tH0e+0,beta", "< sm_LC,419,beta",
          "> bhv_mStart,0,1,0#", "< sm_grandPrestige,beta", "> bhv_startGame,1#", "< sm_LC,1,beta",
          "> bhv_sEW,1,3,1#", "< sm_tH0e+0,beta", "hang up"},
         "wave 1, level 419, seed 5: 0 kills shared, cleared; sm_LC,1 owed after the kill came next\n"
         "wave 2, level 1, seed 3: 0 kills shared, still running at the hang-up\n"},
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
        // Comparing the whole report also shows that no extra line was written for any wave.
        EXPECT_EQ(out.report, k.line) << k.what;
    }
}

// Each transcript breaks one rule, and its failure must be reported by the last event given, with
// no hang-up to bring it out. Rules about something that did not happen need the next wave to
// begin first: a missing clear is noticed only at the following sm_tH0e+0, whereas a hang-up at
// the same point is accepted as a wave still running.
TEST(WaveCheck, EachBrokenRuleFailsTheRunAndNamesTheWave) {
    struct Case {
        // A cell is named by column and row, five rows to a column, so its place in the pattern is
        // column * 5 + row. For seed 3, b_EC,1,0 is cell 5, an "o" and therefore empty. b_EC,2,0
        // is cell 10, an "s", which counts as a powerup enemy in mode 2. Column 3 and a column of
        // "x" lie outside the grid and name no cell.
        std::vector<std::string> events;
        // The message tells where the wave stood. With modules 14 to 12 shared it reads 3 of 15,
        // and a client that begins a wave before one was sent leaves the seed empty, because no
        // bhv_sEW supplied it.
        const char* line;
    };
    // The time between the boss's kill and its clear is measured in keep-alives. One is too early
    // and seven too late, while the transcripts that must hold use five and six. The clear is also
    // refused while only some modules are shared, and sm_resetBoss is held to the full 15. When
    // level 1 is sent again after its clear, the wave has no formation, so a kill in it fails even
    // though cell 0,1 is a plain enemy in the same pattern.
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
        {{"> bhv_startGame,19#", "< bhv_BMD,3,beta"},
         "FAILED a kill shared before any wave: bhv_BMD,3,beta\n"},
        {with(first_wave(), {"< bhv_BMD,3,beta"}),
         "FAILED wave 1, level 1, seed 3: bhv_BMD,3 in a wave that builds no boss\n"},
        {with(boss_wave(), {"< bhv_BMD,15,beta"}),
         "FAILED wave 1, level 19, seed 1000: bhv_BMD,15 names no module\n"},
        {with(boss_wave(), {"< bhv_BMD,-1,beta"}),
         "FAILED wave 1, level 19, seed 1000: bhv_BMD,-1 names no module\n"},
        {with(boss_wave(), {"< bhv_BMD,x,beta"}),
         "FAILED wave 1, level 19, seed 1000: bhv_BMD,x names no module\n"},
        {with(boss_wave(), {"< bhv_BMD,7,beta", "< bhv_BMD,7,beta"}),
         "FAILED wave 1, level 19, seed 1000: bhv_BMD,7 shared twice\n"},
        {with(with(boss_wave(), modules(14, 12, 5)), {"< sm_LC,19,beta"}),
         "FAILED wave 1, level 19, seed 1000: sm_LC,19 before the kill, with 3 of 15 modules shared\n"},
        {with(with(boss_wave(), modules(14, 0, 1)), {"< sm_LC,19,beta"}),
         "FAILED wave 1, level 19, seed 1000: sm_LC,19 came 1 keep-alives after the kill, not about 150 "
         "steps\n"},
        {with(with(boss_wave(), modules(14, 0, 7)), {"< sm_LC,19,beta"}),
         "FAILED wave 1, level 19, seed 1000: sm_LC,19 came 7 keep-alives after the kill, not about 150 "
         "steps\n"},
        {with(with(boss_wave(), modules(14, 12)), {"< sm_resetBoss,beta"}),
         "FAILED wave 1, level 19, seed 1000: sm_resetBoss with 3 of 15 modules shared: the loss reports "
         "every "
         "live module\n"},
        {with(with(boss_wave(), modules(14, 0)), {"< sm_resetBoss,beta", "< sm_LC,19,beta"}),
         "FAILED wave 1, level 19, seed 1000: a level clear after sm_resetBoss, sm_LC,19\n"},
        {with(boss_killed_and_launched(), {"< sm_getFS,beta", "> bhv_sEW,20,3,1#", "< sm_tH0e+0,beta"}),
         "FAILED wave 1, level 19, seed 1000: no sm_LC,20 owed after the kill came from the room of level "
         "20\n"},
        {with(boss_killed_and_launched(), {"< sm_LC,20,beta", "< sm_LC,20,beta"}),
         "FAILED wave 1, level 19, seed 1000: a second level clear, sm_LC,20\n"},
        {{"> bhv_startGame,1#", "< sm_tH0e+0,beta"},
         "FAILED wave 1, level 1, seed : the client began a wave it was never sent\n"},
    };
    for (const Case& k : cases) {
        const Outcome out = run(k.events);
        EXPECT_TRUE(out.failed) << k.line;
        EXPECT_EQ(out.report, k.line);
    }
}

// Wave 1 breaks a rule and is then cleared normally. The clear does not redeem it: it keeps its
// single FAILED line and gets no second one. Wave 2 starts with no kills recorded and is the one
// wave counted as held, while failed() stays true for the whole run.
TEST(WaveCheck, AFailedWaveIsNotCountedAsHeldAndTheNextOneIsJudgedAfresh) {
    const Outcome out =
        run(with(first_wave(), {"< b_EC,1,0,beta", "< sm_LC,1,beta", "> bhv_sEW,2,3,1#", "< sm_tH0e+0,beta",
                                "< b_EC,0,1,beta", "< sm_LC,2,beta", "hang up"}));
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.held, 1);
    EXPECT_EQ(out.report, "FAILED wave 1, level 1, seed 3: b_EC,1,0 names an empty cell of the pattern\n"
                          "wave 2, level 2, seed 3: 1 kills shared, cleared\n");
}

// Level 0 started and the opening's first wave begun, seed 3 (cell 0 is the "r" cell of pattern 3).
std::vector<std::string> opening_wave() {
    // At level 0 the "r" cell is a plain enemy, so b_EC,0,0 is a valid kill here although the same
    // seed and mode forbid it at level 1.
    return {"> bhv_startGame,0#", "> bhv_sEW,0,3,1#", "< sm_tH0e+0,beta"};
}

// Level 0 loosens two rules. A wave may be followed by the next without a clear, which is reported
// as the story moving on, and sm_LC,7 is taken as the crash report, accepted once in a wave. In a
// wave of level 1 the first case fails for the missing clear and the second for naming another
// level.
TEST(WaveCheck, TheStorysWavesMoveOnAsTheStoryDoesAndItsReportsAreChecked) {
    struct Case {
        const char* what;
        // A single sent entry can hold several messages: "Ka#bhv_sEW,0,3,1#" has to be split at
        // the "#", or the wave behind the Ka would be missed.
        std::vector<std::string> events;
        const char* report;
    };
    // sm_tutComplete,A changes the running wave from level 0 to level 1 without starting a new
    // one. From then on its clear must be sm_LC,1, cell 0 counts as a powerup enemy, and the line
    // names level 1. That is why A is refused in a wave that is already at level 1, while B and D
    // are accepted there.
    const std::vector<Case> cases = {
        {"a strong wave followed by the next with no clear",
         with(opening_wave(), {"< ka,beta", "> Ka#bhv_sEW,0,3,1#", "< sm_tH0e+0,beta", "< b_EC,0,0,beta",
                               "< sm_LC,0,beta", "hang up"}),
         "wave 1, level 0, seed 3: 0 kills shared, the story moved on\n"
         "wave 2, level 0, seed 3: 1 kills shared, cleared\n"},
        {"the crash landing's report is no clear of the wave",
         with(opening_wave(), {"< sm_LC,7,beta", "> bhv_sEW,0,3,1#", "< sm_tH0e+0,beta", "hang up"}),
         "wave 1, level 0, seed 3: 0 kills shared, the story moved on\n"
         "wave 2, level 0, seed 3: 0 kills shared, still running at the hang-up\n"},
        {"a second crash report in one wave", with(opening_wave(), {"< sm_LC,7,beta", "< sm_LC,7,beta"}),
         "FAILED wave 1, level 0, seed 3: a second crash report, sm_LC,7\n"},
        {"the opening's end builds its last wave at level 1, where the r cell carries a powerup",
         with(opening_wave(), {"< sm_tutComplete,A,beta", "< b_EC,0,1,beta", "< sm_LC,1,beta",
                               "> bhv_sEW,2,3,1#", "< sm_tH0e+0,beta", "< sm_LC,2,beta", "hang up"}),
         "wave 1, level 1, seed 3: 1 kills shared, cleared\n"
         "wave 2, level 2, seed 3: 0 kills shared, cleared\n"},
        {"after the opening's end the wave is no level-0 wave",
         with(opening_wave(), {"< sm_tutComplete,A,beta", "< b_EC,0,0,beta"}),
         "FAILED wave 1, level 1, seed 3: b_EC,0,0 names a powerup enemy, whose kill is never shared\n"},
        {"a later segment's report in any wave",
         with(first_wave(),
              {"< sm_tutComplete,B,beta", "< sm_tutComplete,D,beta", "< sm_LC,1,beta", "hang up"}),
         "wave 1, level 1, seed 3: 0 kills shared, cleared\n"},
        {"the opening's end outside the opening", with(first_wave(), {"< sm_tutComplete,A,beta"}),
         "FAILED wave 1, level 1, seed 3: sm_tutComplete,A outside the opening's waves\n"},
        {"no part of the story", with(first_wave(), {"< sm_tutComplete,E,beta"}),
         "FAILED wave 1, level 1, seed 3: sm_tutComplete,E names no part of the story\n"},
        {"above level 0 sm_LC,7 is the clear of another level", with(first_wave(), {"< sm_LC,7,beta"}),
         "FAILED wave 1, level 1, seed 3: sm_LC,7 names another level\n"},
    };
    for (const Case& k : cases) {
        const Outcome out = run(k.events);
        // Whether the run should fail is read from the expected text, so the table needs no
        // separate flag that could disagree with it.
        EXPECT_EQ(out.failed, std::string(k.report).find("FAILED") != std::string::npos) << k.what;
        EXPECT_EQ(out.report, k.report) << k.what;
    }
}

} // namespace
