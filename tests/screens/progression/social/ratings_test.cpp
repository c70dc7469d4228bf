// The rating screens through the real dispatcher and the loopback server: the rating menu's choice and
// submission, "My Role", the result dialogs' titles, bars and marked row, the role help's grid and the
// role texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/hud/alert_bar_fields.h"
#include "core/state/globals.h"
#include "screens/progression/social/obj_rate_menu.h"
#include "screens/progression/social/obj_social_menu.h"
#include "screens/progression/social/rating_dialogs.h"
#include "screens/progression/social/rating_parts.h"
#include "support/space_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::SpaceRig;
using Texts = std::vector<std::string>;

// Picks out the buttons whose owner is this menu, in the order the world visits them. The callers
// compare whole lists, so a change in the order in which buttons are made shows up as a failure.
std::vector<std::string> menu_buttons(SpaceRig& s, const obj_rate_menu& m) {
    std::vector<std::string> out;
    s.c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        if (b.the_object == m.id()) out.push_back(b.action);
    });
    return out;
}

// The alert is raised first, so that a submission has one to take away. The step at the end gives
// the menu time to settle before its buttons are listed or pressed.
obj_rate_menu* open_menu(SpaceRig& s) {
    call_alert_bars(s.c(), kAddRateAlertOp);
    auto* m = s.c().world.create<obj_rate_menu>(0, 108);
    m->menu_title = "Rating";
    s.k.r.step();
    return m;
}

TEST(Ratings, ChoosingKeepsOnlyTheChosenButtonAndSubmitSendsWithAWingmate) {
    // Without a wingmate there is nobody to rate, so no message goes out, yet the alert, the menu
    // and the dialog must behave just the same.
    for (bool wingmate : {true, false}) {
        SpaceRig s(50, 522, false);
        if (wingmate) s.g().wingmate_class = "alpha";
        obj_rate_menu* m = open_menu(s);
        EXPECT_EQ(menu_buttons(s, *m), (Texts{"close", "confirm_rating0", "confirm_rating1",
                                              "confirm_rating2", "confirm_rating3"}));
        EXPECT_EQ(m->info_text,
                  "Choose a rating. Remember, if you guess the one most people pick, you win gems!");
        s.press(m->id(), "confirm_rating2");
        // Choosing removes the three other ratings and adds the submit button, so five buttons
        // become three. The text changes from the invitation to a description of the chosen
        // rating.
        EXPECT_EQ(menu_buttons(s, *m), (Texts{"close", "confirm_rating2", "confirm_rating"}));
        EXPECT_EQ(m->info_text, "A Greedy player tries to take all Powerups and Gold for themselves.");
        s.press(m->id(), "confirm_rating2");
        EXPECT_EQ(menu_buttons(s, *m).size(), 3U) << "Submit Rating is made once";
        ASSERT_EQ(s.k.kinds(), std::vector<int>{kRateAlertKind});
        (void)s.fresh();
        s.press(m->id(), "confirm_rating");
        // The 2 sent is the number at the end of the chosen button's action. Earlier messages were
        // drained just before the press, so only the submission can show up here.
        EXPECT_EQ(s.fresh(wingmate ? 1 : 0), wingmate ? Texts{"sm_subRate,2,beta#"} : Texts{});
        EXPECT_TRUE(s.k.kinds().empty()) << "the rate alert goes either way";
        EXPECT_EQ(s.c().world.first_as<obj_rate_menu>(), nullptr);
        auto* d = s.c().world.first_as<obj_rating_result>();
        ASSERT_NE(d, nullptr);
        // The title only holds the place until the server's answer arrives and replaces it.
        EXPECT_EQ(d->title_string, "Getting Info");
        EXPECT_EQ(std::vector<double>({d->x, d->y, d->width, d->height}),
                  std::vector<double>({16, 128, 490, 556}));
    }
}

TEST(Ratings, TheMenusCrossAndCancelCloseOrGoBack) {
    SpaceRig s(50, 522, false);
    obj_rate_menu* m = open_menu(s);
    // One bare button is used for all the calls with its action changed between them, so the menu
    // is driven directly and not through a press.
    obj_kd_button caller;
    caller.action = "confirm_rating1";
    m->on_operation(s.c(), rt::kActionOp, &caller);
    caller.action = "cancel_rating";
    m->on_operation(s.c(), rt::kActionOp, &caller);
    // Cancel works in two stages. The first undoes the choice, sets it to -1 and brings all five
    // buttons back, and the second finds no choice and closes the menu.
    EXPECT_EQ(m->choice, -1);
    EXPECT_EQ(menu_buttons(s, *m).size(), 5U);
    m->on_operation(s.c(), rt::kActionOp, &caller);
    EXPECT_EQ(s.c().world.first_as<obj_rate_menu>(), nullptr) << "without a choice it closes";

    m = open_menu(s);
    // The result dialog is opened over the menu, so that the cross has to clear away both.
    open_rating_result(s.c(), "Getting Info");
    s.press(m->id(), "close");
    EXPECT_EQ(s.c().world.first_as<obj_rate_menu>(), nullptr);
    EXPECT_EQ(s.c().world.first(obj_modal_dialog::kTypeName), nullptr);
}

TEST(Ratings, MyRoleAsksForTheRoleAndClosesTheScreen) {
    SpaceRig s(50);
    (void)s.fresh();
    s.press(s.screen()->id(), "show_my_role");
    EXPECT_EQ(s.fresh(1), Texts{"sm_myRate,beta#"});
    EXPECT_EQ(s.screen(), nullptr);
    auto* d = s.c().world.first_as<obj_rating_result>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title_string, "Getting Info");
    // Before any counts arrive the total is already 1 and not 0, which keeps it usable as a
    // divisor for the bars.
    EXPECT_EQ(d->total, 1);
}

TEST(Ratings, TheResultTakesItsTitleCountsAndRole) {
    struct Case {
        const char* line;
        const char* title;
        std::vector<double> bars;
        int role;
    };
    // A bar is 78 long plus its share of 245. Counts 1-2-3-4 add up to 10, so the first is 78 +
    // 245 / 10 = 102.5 and the last 78 + 98 = 176. Text that is no number and missing counts are
    // 0, so "5-x" gives the first bar all of it, 323. With nothing counted every bar stays at 78.
    const Case cases[] = {
        {"bhv_ratingResult,-1,0-0-0-0,0", "Your Role", {78, 78, 78, 78}, 0},
        {"bhv_ratingResult,4,1-2-3-4,90", "Correct, you win!", {102.5, 127, 151.5, 176}, 90},
        {"bhv_ratingResult,3,5-x,83", "Incorrect", {323, 78, 78, 78}, 83},
        {"bhv_ratingResult,0,3,77", "Incorrect", {323, 78, 78, 78}, 77},
    };
    for (const Case& e : cases) {
        SpaceRig s(50, 522, false);
        open_rating_result(s.c(), "Getting Info");
        s.k.send(e.line);
        auto* d = s.c().world.first_as<obj_rating_result>();
        ASSERT_NE(d, nullptr) << e.line;
        EXPECT_EQ(d->title_string, e.title) << e.line;
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(d->bar_length(i), e.bars[static_cast<std::size_t>(i)]) << e.line << " " << i;
        EXPECT_EQ(d->role, e.role);
    }
}

TEST(Ratings, AResultWithoutItsDialogDoesNothingAndARightGuessPaysGems) {
    SpaceRig s(50, 522, false);
    // A winning result that finds no dialog waiting is dropped whole: it pays no gems and opens no
    // dialog of its own.
    s.k.send("bhv_ratingResult,4,1-2-3-4,90");
    EXPECT_EQ(s.c().world.first("obj_grant_gem"), nullptr);
    EXPECT_EQ(s.c().world.first_as<obj_rating_result>(), nullptr);

    // The menu is here only to be closed. Its disappearance is the visible effect of the payment,
    // which the first half of the test did not have.
    s.c().world.create<obj_rate_menu>(0, 108);
    open_rating_result(s.c(), "Getting Info");
    s.k.send("bhv_ratingResult,4,1-2-3-4,90");
    EXPECT_EQ(s.c().world.first_as<obj_rate_menu>(), nullptr) << "the gems close the open screen";
}

TEST(Ratings, ARatingReceivedMarksItsRowWithAnElevenStepPulse) {
    struct Case {
        const char* rating;
        const char* title;
        int row;
    };
    // The number picks both the name in the title and the row to mark. An unknown one such as 7
    // leaves the name out and gives row -1, so no row is marked.
    const Case cases[] = {{"0", "New Rating: Active", 0},
                          {"1", "New Rating: Generous", 1},
                          {"2", "New Rating: Greedy", 2},
                          {"3", "New Rating: Idle", 3},
                          {"7", "New Rating: ", -1}};
    for (const Case& e : cases) {
        SpaceRig s(50, 522, false);
        open_rating_result(s.c(), "Getting Info");
        s.k.send(std::string("bhv_rateeResult,") + e.rating + ",1-2-3-4,91");
        // A received rating uses a dialog class of its own, so the waiting one must go, or two
        // would stand over each other.
        EXPECT_EQ(s.c().world.first_as<obj_rating_result>(), nullptr) << "the waiting dialog closed";
        auto* d = s.c().world.first_as<obj_ratee_result>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title_string, e.title);
        EXPECT_EQ(d->rating, e.row);
        // The total is the sum of the counts, 1 + 2 + 3 + 4 = 10.
        EXPECT_EQ(d->total, 10);
        // The pulse may be anywhere in its cycle by now, so its present value is kept and compared
        // after eleven steps instead of a fixed number. The small tolerance allows for rounding.
        const double start = d->color_lerp;
        s.k.r.step(11);
        EXPECT_NEAR(d->color_lerp, start, 1e-9) << "an 11-step cycle";
    }
}

TEST(Ratings, TheQuestionMarkOpensTheRoleHelpInTheResultsPlace) {
    SpaceRig s(50, 522, false);
    open_rating_result(s.c(), "Getting Info");
    s.k.r.step(2); // the dialog builds its buttons
    s.press(s.c().world.first_as<obj_rating_result>()->id(), "rating_help");
    // The help takes the result's place, so the result must be gone and not merely covered.
    EXPECT_EQ(s.c().world.first_as<obj_rating_result>(), nullptr);
    auto* h = s.c().world.first_as<obj_rating_help>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->title_string, "Rating System");
}

TEST(Ratings, TheRoleGridPicksTheCellUnderAPress) {
    SpaceRig s(50, 522, false);
    obj_rating_help* h = open_rating_help(s.c());
    const double x = h->x, y = h->y;
    struct Case {
        double px, py;
        int role;
    };
    // Cells are 64 square and start at 38, 88 from the dialog's corner. Columns are 84 apart,
    // which leaves a gap of 20, while rows follow each other without one. Near edges belong to the
    // cell and far edges do not: 101.9 is inside, 102 is not. Column 3 of row 1 is 87 + 4 + 3 =
    // 94. The last row starts at 83, so its column 3 is 86.
    const Case cases[] = {
        {x + 38, y + 88, 87},
        {x + 101.9, y + 151.9, 87},
        {x + 102, y + 100, -1},
        {x + 38 + 84, y + 88, 88},
        {x + 38 + 252, y + 88 + 64, 94},
        {x + 38, y + 88 + 128, 95},
        {x + 38 + 84 * 3, y + 88 + 192, 86},
        {x + 37.9, y + 100, -1},
        {x + 50, y + 87.9, -1},
        {x + 50, y + 88 + 256, -1},
    };
    for (const Case& e : cases)
        EXPECT_EQ(h->role_at(e.px, e.py), e.role) << e.px - x << "," << e.py - y;
    // The first press selects 87. The second, at 110, falls between 102 and 122 where no cell is,
    // and must not overwrite the role with -1.
    h->on_global_press(s.c(), x + 50, y + 100);
    h->on_global_press(s.c(), x + 110, y + 100); // the gap keeps the role
    EXPECT_EQ(h->role, 87);
}

TEST(Ratings, EachRoleHasItsText) {
    SpaceRig s(50, 522, false);
    // The server sets the numbers of ratings needed for the bronze and diamond roles. The 5 and
    // the 40 in the texts below come from these two values, so they must arrive first.
    s.k.send("bhv_sbs,b_rt,5");
    s.k.send("bhv_sbs,d_rt,40");
    struct Case {
        int role;
        std::string text;
        int icon;
    };
    // Roles run in groups of four from bronze to diamond: 83 to 86, 87 to 90 and 95 to 98. Role 0
    // gives the general explanation, while -1 and 99 lie outside the roles and give no text.
    const Case cases[] = {
        {-1, "", -1},
        {0, "Players with enough Ratings receive Roles. Roles grant permanent bonuses.", -1},
        {83, "Bronze Tycoon: 5 Idle and Greedy. Get 10% bonus gold.", 3},
        {86, "Diamond Tycoon: 40 Idle and Greedy. Get 100% bonus gold.", 3},
        {87, "Bronze Knight: 5 Active and Generous. Get 1/3 additonal powerups.", 0},
        {90, "Diamond Knight: 40 Active and Generous. Get 4/3 additonal powerups.", 0},
        {95, "Bronze Rogue: 5 Active and Greedy. Get 5% bonus arms and missile crit chance.", 2},
        {98, "Diamond Rogue: 40 Active and Greedy. Get 50% bonus arms and missile crit chance.", 2},
        {99, "", -1},
    };
    for (const Case& e : cases) {
        EXPECT_EQ(role_text(s.c(), e.role), e.text) << e.role;
        // An icon of -1 in the table means that the row has no icon to check, not that the
        // function should return -1.
        if (e.icon >= 0) {
            EXPECT_EQ(role_family_icon(e.role), e.icon) << e.role;
        }
    }
    EXPECT_EQ(role_family_icon(91), 1) << "Benefactor";
}

} // namespace
