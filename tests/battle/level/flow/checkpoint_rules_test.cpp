// The checkpoint screen's rules on plain values: the buttons and waits by level, the grand prestige's
// three conditions at their edges, the animation curves, the countdown, the prestige ship pictures and
// the cargo lines.
#include <gtest/gtest.h>

#include <string>

#include "battle/level/flow/checkpoint_rules.h"

namespace {

using namespace checkpoint;

TEST(CheckpointRules, TheLevelDecidesTheButtonsThePanelsAndTheWait) {
    struct Case {
        long long level;
        bool about, roll, about_after_roll, crystal, grand;
        int wait;
    };
    // The levels sit on both sides of each change: the wait doubles between 399 and 419, the roll
    // is gone at 439, and the grand prestige button is there from the start at 459.
    const Case cases[] = {
        {19, false, false, false, false, false, 900}, {119, false, false, false, false, false, 900},
        {139, false, true, false, true, false, 900},  {399, false, true, false, true, false, 900},
        {419, false, true, true, true, true, 1800},   {420, false, true, true, true, true, 1800},
        {439, false, false, true, true, true, 1800},  {459, true, false, true, true, true, 1800},
    };
    for (const Case& k : cases) {
        const ButtonSet set = buttons_at(k.level);
        EXPECT_EQ(set.about_grand, k.about) << k.level;
        EXPECT_EQ(set.roll, k.roll) << k.level;
        // This rule holds at 439 too, where there is no roll, so on its own it does not mean that
        // a roll is offered.
        EXPECT_EQ(about_grand_after_roll(k.level), k.about_after_roll) << k.level;
        EXPECT_EQ(shows_crystal(k.level), k.crystal) << k.level;
        EXPECT_EQ(shows_grand(k.level), k.grand) << k.level;
        EXPECT_EQ(launch_wait(k.level), k.wait) << k.level;
    }
}

TEST(CheckpointRules, GrandPrestigeNeedsAllThreeAtTheirEdges) {
    const GrandStanding just{1000, 1000, 2, 3, 5, 1, 16};
    struct Case {
        const char* what;
        GrandStanding s;
        bool eligible;
    };
    // Each copy lowers one field and keeps the rest at the edge, so a failure points to a single
    // condition. Without the crystal won here, the 16 already held are not enough.
    GrandStanding low_megadust = just, low_cores = just, low_crystals = just;
    low_megadust.multiplier = 1.999;
    low_cores.cores_owned = 4;
    low_crystals.crystal_won = 0;
    for (const Case& k : {Case{"just enough", just, true}, Case{"Megadust", low_megadust, false},
                          Case{"cores", low_cores, false}, Case{"crystals", low_crystals, false}})
        EXPECT_EQ(eligible_for_grand(k.s), k.eligible) << k.what;
}

TEST(CheckpointRules, TheCurvesStartAndEndWhereTheScreenNeedsThem) {
    // The title shrinks along a cubic: 0.85 plus 20 times the cube of the share of 20 steps still
    // left. Halfway that share is 0.5, its cube 0.125 and the scale 3.35. From step 21 the scale
    // is plainly 1, a small jump up from 0.85.
    EXPECT_DOUBLE_EQ(title_scale(0), 20.85);
    EXPECT_DOUBLE_EQ(title_scale(10), 0.85 + 20 * 0.125);
    EXPECT_DOUBLE_EQ(title_scale(20), 0.85);
    EXPECT_DOUBLE_EQ(title_scale(21), 1);
    EXPECT_DOUBLE_EQ(header_start(522), -139);
    EXPECT_DOUBLE_EQ(footer_start(522), -661);
    EXPECT_DOUBLE_EQ(slide_offset(0, -661), -661);
    // The slide uses the same cubic on its start offset, so halfway from -600 it stands at -75.
    EXPECT_DOUBLE_EQ(slide_offset(10, -600), -600 + 600 * 0.125);
    EXPECT_DOUBLE_EQ(slide_offset(20, -661), 0);
    EXPECT_DOUBLE_EQ(slide_offset(-1, -661), -661); // not started
    // The scroller moves 2 a call and wraps, so from -208 it takes 120 calls to reach 32 and one
    // more to return.
    EXPECT_DOUBLE_EQ(next_scroller(-208), -206);
    EXPECT_DOUBLE_EQ(next_scroller(30), 32);
    EXPECT_DOUBLE_EQ(next_scroller(32), -208); // 34 is above 33
}

TEST(CheckpointRules, TheCountdownStaysInItsRange) {
    // The index is shifted by one so that -1 taps can be tried: below 0 taps the digit stays 3,
    // and past 3 taps it stays 0.
    const std::string digits[] = {"3", "3", "2", "1", "0", "0"};
    for (int taps = -1; taps <= 4; ++taps)
        EXPECT_EQ(countdown_digit(taps), digits[taps + 1]) << taps;
}

TEST(CheckpointRules, CargoLinesTakeSlotsZeroToSevenOnly) {
    struct Case {
        const char* line;
        bool taken;
        int slot;
        bool out;
        const char* arms;
        const char* prestige;
    };
    // A line is a slot number and then either "out" or up to five texts, split at the dashes. In
    // "7-a-m-d-f-p" the first text is "a" and the fifth "p", while a shorter line leaves its last
    // texts empty. A slot must be whole and in range: 2.5 is refused rather than cut to 2, and
    // 1e300 must be refused before any conversion to int, which would be undefined.
    const Case cases[] = {
        {"0-out", true, 0, true, "", ""},    {"7-a-m-d-f-p", true, 7, false, "a", "p"},
        {"3-a--m", true, 3, false, "a", ""}, {"8-out", false, 0, false, "", ""},
        {"x-out", false, 0, false, "", ""},  {"2.5-out", false, 0, false, "", ""},
        {"", false, 0, false, "", ""},       {"1e300-out", false, 0, false, "", ""},
    };
    for (const Case& k : cases) {
        const std::optional<CargoLine> c = parse_cargo(k.line);
        ASSERT_EQ(c.has_value(), k.taken) << k.line;
        // A refused line has no value to read, and its refusal has just been checked.
        if (!c) continue;
        EXPECT_EQ(c->slot, k.slot) << k.line;
        EXPECT_EQ(c->out, k.out) << k.line;
        EXPECT_EQ(c->texts[0], k.arms) << k.line;
        EXPECT_EQ(c->texts[4], k.prestige) << k.line;
    }
}

TEST(CheckpointRules, BothExplanationsAreListedLineByLine) {
    EXPECT_EQ(explanation(false).size(), 5U);
    EXPECT_EQ(explanation(false)[1], "Required:");
    EXPECT_EQ(explanation(true).size(), 4U);
    EXPECT_EQ(explanation(true)[3], "Return to Level 1.");
}

} // namespace
