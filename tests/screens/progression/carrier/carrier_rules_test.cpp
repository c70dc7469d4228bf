// The carrier's rules as plain values: the owned-ships text, the camera's jumps, the launch's climb, and
// every story line fitting its panel in the panel's own font.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/carrier_rules.h"
#include "screens/progression/carrier/carrier_story.h"
#include "support/test_client.h"

namespace {

TEST(CarrierRules, TheOwnedShipsTextIsReadCharacterByCharacterFromItsNumber) {
    struct Case {
        double pr_inv;
        std::string states; // ships 1 to 3: the character, '-' for none
    };
    // Ship n reads the nth character of the number's text. 2 has one character, so ships 2 and 3
    // have none, and 1.5 gives ship 2 the point itself.
    for (const Case& k :
         std::vector<Case>{{112, "112"}, {221, "221"}, {2, "2--"}, {0, "0--"}, {1.5, "1.5"}}) {
        SCOPED_TRACE(k.pr_inv);
        std::string got;
        for (int ship = 1; ship <= 3; ++ship) {
            const char ch = carrier::owned_ships_char(k.pr_inv, ship);
            got += ch == '\0' ? '-' : ch;
        }
        EXPECT_EQ(got, k.states);
    }
    // In 112 the second character is "1", for sale, and the third is "2", owned.
    EXPECT_TRUE(carrier::ship_for_sale(112, 2));
    EXPECT_TRUE(carrier::ship_owned(112, 3));
    EXPECT_FALSE(carrier::ship_for_sale(2, 2)); // a missing character is not "1"
    EXPECT_EQ(carrier::owned_ships_char(112, 0), '\0');
    EXPECT_EQ(carrier::owned_ships_char(112, 1.5), '\0');
    // A value that is not a number reads like 0 and so offers and owns nothing.
    EXPECT_EQ(carrier::owned_ships_char(std::nan(""), 1), '0');
}

TEST(CarrierRules, TheJumpOutAndTheJumpBackFollowTheViewWidth) {
    struct Case {
        double width, out, back;
    };
    // The jump back is the width plus 623, for example 522 + 623 = 1145. The jump out grows far
    // more slowly, about 0.124 per unit of width, and its values are rounded to two places, hence
    // the tolerance.
    for (const Case& k :
         std::vector<Case>{{430, 1072.27, 1053}, {522, 1083.67, 1145}, {696, 1105.23, 1319}}) {
        SCOPED_TRACE(k.width);
        EXPECT_NEAR(carrier::showroom_jump(k.width), k.out, 0.005);
        EXPECT_DOUBLE_EQ(carrier::bay_jump(k.width), k.back);
    }
    // At width 452 the two jumps meet, both at 452 + 623 = 1075.
    EXPECT_DOUBLE_EQ(carrier::showroom_jump(452), carrier::bay_jump(452));
}

TEST(CarrierRules, TheClimbGrowsByAQuarterFromFiveAndStopsAtItsTopSpeed) {
    struct Case {
        double speed, next;
    };
    // 2 would grow to 2.5 but is raised to the starting speed of 5, and 150 would grow to 187.5
    // but is held at the limit. Infinity and NaN must also end in a usable speed.
    for (const Case& k : std::vector<Case>{{0, 5},
                                           {5, 6.25},
                                           {2, 5},
                                           {100, 125},
                                           {150, carrier::kTopLaunchSpeed},
                                           {carrier::kTopLaunchSpeed, carrier::kTopLaunchSpeed},
                                           {INFINITY, carrier::kTopLaunchSpeed},
                                           {std::nan(""), 5}}) {
        SCOPED_TRACE(k.speed);
        EXPECT_DOUBLE_EQ(carrier::next_launch_speed(k.speed), k.next);
    }
    EXPECT_GE(carrier::kTopLaunchSpeed, 100);
}

TEST(CarrierRules, TheShipsHaveTheirPhasesAndPrices) {
    for (int n = 1; n <= 3; ++n) {
        const carrier::PrestigeShip* s = carrier::prestige_ship(n);
        ASSERT_NE(s, nullptr);
        // Description phases 6, 4 and 5 for ships 1 to 3 give own phases 10, 8 and 9; the prompts
        // are 15, 16 and 17.
        EXPECT_EQ(s->own_phase, s->description_phase + 4);
        EXPECT_EQ(s->prompt_phase, 14 + n);
        EXPECT_EQ(s->scrap_cost, 4000);
        EXPECT_EQ(s->crystal_cost, 17);
        EXPECT_EQ(s->core_cost, 8);
    }
    // Number 4 has an entry, but its prompt phase of 0 means it has no purchase prompt. 0 and 2.5
    // have no entry at all.
    EXPECT_EQ(carrier::prestige_ship(4)->prompt_phase, 0);
    EXPECT_EQ(carrier::prestige_ship(0), nullptr);
    EXPECT_EQ(carrier::prestige_ship(2.5), nullptr);
}

TEST(CarrierStory, EveryPhaseHasOneLineInOrderAndEachFitsThePanelInItsFont) {
    test::TestClient t;
    rt::Context& c = t.c();
    // The font is set first because both the wrapping and the widths below are measured in the
    // current font.
    c.draw.set_font(c.assets.font(carrier::kStoryFont));
    ASSERT_NE(c.draw.font(), rt::kNone);
    std::vector<int> phases;
    for (const carrier::StoryLine& line : carrier::story_lines()) {
        SCOPED_TRACE(line.phase);
        phases.push_back(line.phase);
        const std::vector<std::string> lines = c.draw.layout_lines(line.text, carrier::kStoryWrap);
        EXPECT_LE(static_cast<int>(lines.size()), carrier::kStoryMaxLines);
        for (const std::string& l : lines)
            EXPECT_LE(c.draw.text_width(l), carrier::kStoryWrap) << l;
        // The text starts 22 into the panel and takes one line gap per wrapped line, so the sum
        // must stay within the panel's height.
        EXPECT_LE(22 + carrier::kStoryLineGap * static_cast<double>(lines.size()),
                  carrier::kStoryPanelHeight);
        EXPECT_EQ(line.text.find('#'), std::string_view::npos); // the outlined text would break there
    }
    // The expected list is 1 to 22 without 18, which has no line. Comparing it whole catches a
    // missing, repeated or misplaced phase.
    std::vector<int> wanted;
    for (int p = 1; p <= 22; ++p)
        if (p != 18) wanted.push_back(p);
    EXPECT_EQ(phases, wanted);
    EXPECT_EQ(carrier::story_line(0), nullptr);
    EXPECT_EQ(carrier::story_line(18), nullptr);
}

} // namespace
