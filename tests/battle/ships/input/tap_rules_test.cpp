// The tap that fires the local ship: the band, the order of the tests and the debug shot's critical.
#include <gtest/gtest.h>

#include "battle/ships/input/tap_rules.h"

namespace {

TEST(TapRules, ThePlayBandRunsFrom64To128AboveTheBottomBothIncluded) {
    struct Case {
        double y;
        bool inside;
    };
    const Case cases[] = {{63, false}, {64, true}, {400, true}, {800, true}, {801, false}, {-10, false}};
    for (const Case& k : cases)
        EXPECT_EQ(in_tap_band(k.y, 928), k.inside) << k.y;
    EXPECT_TRUE(in_tap_band(672, 800));
    EXPECT_FALSE(in_tap_band(673, 800));
}

TEST(TapRules, APressIsLeftBeforeTheStartTakenOnceAndFiresOnlyWhenEverythingAllows) {
    struct Case {
        const char* what;
        TapView tap;
        TapOutcome outcome;
    };
    const TapView ok{true, true, true, false, 400, 928};
    auto with = [&](auto change) {
        TapView t = ok;
        change(t);
        return t;
    };
    const Case cases[] = {
        {"fires", ok, TapOutcome::Fires},
        {"game not started", with([](TapView& t) { t.game_started = false; }), TapOutcome::Nothing},
        {"already taken", with([](TapView& t) { t.clicked_up = false; }), TapOutcome::Nothing},
        {"no local ship", with([](TapView& t) { t.local_ship = false; }), TapOutcome::Taken},
        {"under a screen", with([](TapView& t) { t.covered = true; }), TapOutcome::Taken},
        {"above the band", with([](TapView& t) { t.y = 63; }), TapOutcome::Taken},
        {"below the band", with([](TapView& t) { t.y = 801; }), TapOutcome::Taken},
        {"not started, outside the band", with([](TapView& t) {
             t.game_started = false;
             t.y = 900;
         }),
         TapOutcome::Nothing},
    };
    for (const Case& k : cases)
        EXPECT_EQ(tap_outcome(k.tap), k.outcome) << k.what;
}

TEST(TapRules, TheDebugShotSetsACriticalAndNeverClearsIt) {
    EXPECT_EQ(debug_critical(0, 9, 10), 1);
    EXPECT_EQ(debug_critical(0, 10, 10), 0);
    EXPECT_EQ(debug_critical(1, 100, 10), 1);
    EXPECT_EQ(debug_critical(2, 0, 50), 1);
}

TEST(TapRules, TheBeamFrameAlternates) {
    EXPECT_EQ(next_beam_frame(0), 1);
    EXPECT_EQ(next_beam_frame(1), 0);
}

} // namespace
