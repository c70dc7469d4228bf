// The SPACE screen through the real dispatcher and the loopback server: the polls it sends, the markers
// the server's lists make, move and take away, the award markers, the taps on markers, and what closing
// the screen leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/state/globals.h"
#include "platform/headless/recording_renderer.h"
#include "screens/progression/social/map_list.h"
#include "screens/progression/social/map_overlays.h"
#include "screens/progression/social/map_windows.h"
#include "screens/progression/social/obj_map.h"
#include "screens/progression/social/obj_map_item.h"
#include "screens/progression/social/obj_social_menu.h"
#include "support/space_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu_controller.h"

namespace {

using test::SpaceRig;
using Texts = std::vector<std::string>;

// The screen comes to rest at y 256 and the map's top lies 83 below it, so marker heights are
// measured from 339.
constexpr double kMapTop = 256 + 83;

// Columns share the view width less 94 between twelve: at 522 that is 428 / 12, about 35.67. The
// first column starts 20 right of the map's x.
double column_width(double vw) {
    return (vw - 94) / 12;
}

TEST(SpaceMap, TheScreenAsksForTheViewOfTheLevelOnArrivalAndEvery90Steps) {
    struct Case {
        int level;
        const char* view;
    };
    // The levels stand in pairs on both sides of each border: 99 and 100, 259 and 260, 419 and
    // 420. A border moved by one level fails here.
    const Case cases[] = {{99, "0"}, {100, "1"}, {259, "1"}, {260, "2"}, {419, "2"}, {420, "3"}};
    for (const Case& e : cases) {
        // With false as the third argument the test opens the screen itself, so the request made
        // on arrival is still there to be read.
        SpaceRig s(e.level, 522, false);
        s.open_screen();
        EXPECT_DOUBLE_EQ(s.screen()->y, 256);
        const std::string poll = std::string("sm_umap,") + e.view + ",beta#";
        EXPECT_EQ(s.fresh(1), Texts{poll}) << e.level;
        // The request of the arrival went out the step after it; the timer's go out as it fires.
        s.k.r.step(88);
        // After the arrival, 88 quiet steps and one more bring the next poll, which makes 90 with
        // the step the first request needed. From then on 89 quiet steps and one sending step
        // repeat the period, and the second round shows that the timer rearms itself.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(s.fresh(), Texts{}) << e.level;
            s.k.r.step(1);
            EXPECT_EQ(s.fresh(1), Texts{poll}) << e.level;
            s.k.r.step(89);
        }
    }
}

TEST(SpaceMap, MorePlanetsAsksForTheNextBandAtOnceAndThePollKeepsItsTime) {
    struct Case {
        int level;
        const char* next;
    };
    // The button cycles through views 0, 1 and 2 only: level 150 starts in view 1 and goes to 2,
    // level 300 starts in 2 and goes back to 0. Level 500 starts in view 3, which also leads to 0
    // and is not reached again this way.
    const Case cases[] = {{50, "1"}, {150, "2"}, {300, "0"}, {500, "0"}};
    for (const Case& e : cases) {
        SpaceRig s(e.level);
        (void)s.fresh();
        // One game is listed first so that the change of view has a marker and a table to clear
        // away. Its marker leaves as an explosion, counted below.
        s.list("10.111.1.a");
        ASSERT_EQ(s.markers().size(), 1U);
        const long long poll_left = s.screen()->timer_left(obj_social_menu::kPollTimer);
        s.press(s.screen()->id(), "change_view");
        const std::string ask = std::string("sm_umap,") + e.next + ",beta#";
        EXPECT_EQ(s.fresh(1), Texts{ask}) << e.level;
        EXPECT_EQ(s.map()->current_view, e.next);
        EXPECT_EQ(s.map()->map_mode, map_mode_init);
        EXPECT_FALSE(s.g().map_data.has_value()) << "the table goes";
        EXPECT_TRUE(s.markers().empty());
        EXPECT_EQ(s.count(obj_map_explosion::kTypeName), 1);
        const long long left = s.screen()->timer_left(obj_social_menu::kPollTimer);
        // The press costs one step and the button's delivery delay, and the timer has lost exactly
        // that much. A handler that restarted the timer would leave more here.
        EXPECT_EQ(left, poll_left - 1 - obj_kd_button::kDeliverSteps) << "the poll keeps its time";
        // Stops one step short of the due time, where silence is expected; the two steps after it
        // carry the timer past firing.
        s.k.r.step(static_cast<int>(left) - 1);
        EXPECT_EQ(s.fresh(), Texts{}) << e.level;
        s.k.r.step(2);
        EXPECT_EQ(s.fresh(1), Texts{ask}) << "the poll comes when it was due";
    }
}

TEST(SpaceMap, KeyMStepsThroughEveryBandAndWaitsForTheNextPoll) {
    SpaceRig s(50);
    (void)s.fresh();
    s.list("10.111.1.a");
    std::vector<std::string> views;
    // Four presses from view 0 go once round and end where they began. Unlike the button, the key
    // does pass through view 3.
    for (int i = 0; i < 4; ++i) {
        s.c().input_queue.key_down('M');
        s.k.r.step();
        views.push_back(s.map()->current_view);
    }
    EXPECT_EQ(views, (Texts{"1", "2", "3", "0"}));
    EXPECT_EQ(s.fresh(), Texts{}) << "nothing is sent at once";
    EXPECT_TRUE(s.markers().empty());
    // The key clears the markers but leaves the table, so the table now names a game that has no
    // marker. The button drops both.
    ASSERT_TRUE(s.g().map_data.has_value()) << "the table stays";
    s.k.r.step(static_cast<int>(s.screen()->timer_left(obj_social_menu::kPollTimer)) + 1);
    EXPECT_EQ(s.fresh(1), Texts{"sm_umap,0,beta#"});
    // The first list finds game 111 in the table without a marker and only removes that entry. The
    // second list then meets an unknown game and makes its marker, so after the key a game takes
    // two lists to show.
    s.list("10.111.1.a");
    EXPECT_EQ(s.marker("111"), nullptr) << "the stale entry goes first";
    s.list("10.111.1.a");
    EXPECT_NE(s.marker("111"), nullptr);
}

// In the formula below, t falls from 1 at the bottom of a band towards 0 at its top. Level 99 of
// the first hundred gives t = 0.01, so (46 + 3.68) x 0.75 = 37.26. Level 259 is 159 of 160 levels
// up its band, so t = 0.00625 and the height is 36.225. Level 580 lies 160 above 420 and stands at
// the bottom again.
TEST(SpaceMap, AMarkerStandsAtTheHeightOfItsLevelInItsBand) {
    struct Case {
        const char* level;
        double height;
    };
    // The map picture is 460 high: (46 + t x 368) x 0.75.
    const Case cases[] = {{"0", 310.5},   {"99", 37.26},   {"100", 310.5}, {"259", 36.225},
                          {"260", 310.5}, {"419", 36.225}, {"420", 310.5}, {"580", 310.5}};
    SpaceRig s(50);
    // The expected heights are worked out for this picture height, so a different one must stop
    // the test before they are compared.
    ASSERT_DOUBLE_EQ(map_picture_height(s.c()), 460);
    std::string games;
    for (const Case& e : cases)
        games += std::string(games.empty() ? "" : "-") + e.level + ".t" + e.level + ".0.a";
    // The levels come from four bands while the map shows view 0. A height depends on the band of
    // the game's own level and not on the view.
    s.list(games);
    for (const Case& e : cases) {
        obj_map_item* m = s.marker(std::string("t") + e.level);
        ASSERT_NE(m, nullptr) << e.level;
        EXPECT_NEAR(m->y - kMapTop, e.height, 1e-9) << e.level;
    }
}

TEST(SpaceMap, TwelveNewGamesTakeTwelveColumnsAndTheThirteenthARefilledPool) {
    SpaceRig s(50);
    std::string games;
    for (int i = 0; i < 13; ++i)
        games += std::string(games.empty() ? "" : "-") + "10.g" + std::to_string(i) + ".0.a";
    s.list(games);
    std::set<long long> first_twelve;
    for (int i = 0; i < 12; ++i) {
        obj_map_item* m = s.marker("g" + std::to_string(i));
        ASSERT_NE(m, nullptr);
        // Undoes the placing: the distance from the first column divided by the column width gives
        // the column number. It has to be whole, since a new marker stands exactly at a column's
        // start.
        const double column = (m->x - s.map()->x - 20) / column_width(522);
        EXPECT_NEAR(column, std::round(column), 1e-9);
        first_twelve.insert(std::llround(column));
    }
    // Twelve different whole numbers with 0 as the lowest and 11 as the highest mean that no
    // column was given twice before the pool ran out.
    EXPECT_EQ(first_twelve.size(), 12U);
    EXPECT_EQ(*first_twelve.begin(), 0);
    EXPECT_EQ(*first_twelve.rbegin(), 11);
    // Twelve draws empty the pool, the thirteenth fills it with twelve again and takes one, which
    // leaves 11. Without the refill there would be no column for it.
    EXPECT_EQ(s.map()->map_locations.size(), 11U) << "the thirteenth drew from a refilled pool";
}

TEST(SpaceMap, TheLetterTableGivesFramesAndFighterTypes) {
    struct Case {
        const char* letter;
        int skin, fighter;
    };
    // The frames do not simply follow the alphabet: digits give 0 to 9 and a to e give 10 to 14,
    // but f gives 18 while g, h and i take 15 to 17, and j goes on at 19. Only f to k are
    // fighters, types 1 to 6. Letters past o, capitals, longer strings and the empty string give
    // -1 for both figures.
    const Case cases[] = {{"0", 0, -1},  {"9", 9, -1},  {"a", 10, -1}, {"e", 14, -1}, {"f", 18, 1},
                          {"g", 15, 2},  {"h", 16, 3},  {"i", 17, 4},  {"j", 19, 5},  {"k", 20, 6},
                          {"l", 21, -1}, {"o", 24, -1}, {"p", -1, -1}, {"A", -1, -1}, {"ff", -1, -1},
                          {"", -1, -1},  {"10", -1, -1}};
    for (const Case& e : cases) {
        EXPECT_EQ(scr_getSkinFromLetter(e.letter), e.skin) << e.letter;
        EXPECT_EQ(scr_getFighterTypeFromLetter(e.letter), e.fighter) << e.letter;
    }
}

TEST(SpaceMap, AListSetsTheMarkersFiguresAndALaterListChangesThem) {
    SpaceRig s(50);
    // A record holds level, tag, joinable, ship letter and an optional second ship letter, split
    // by dots, and a dash separates the records. Here c gives skin 12 and d gives wingmate 13,
    // while the fighter has no fifth field and so gets wingmate -1.
    s.list("20.ab1.1.c.d-30.3fox.2.h");
    obj_map_item* player = s.marker("ab1");
    obj_map_item* fighter = s.marker("3fox");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(player->is_auto, 0);
    EXPECT_EQ(player->fighter_type, -1);
    EXPECT_EQ(player->skin, 12);
    EXPECT_EQ(player->wingmate, 13);
    EXPECT_EQ(player->joinable, 1);
    EXPECT_EQ(fighter->is_auto, 1);
    EXPECT_EQ(fighter->fighter_type, 3);
    EXPECT_EQ(fighter->skin, 16);
    EXPECT_EQ(fighter->wingmate, -1);
    s.k.r.step();
    EXPECT_EQ(fighter->level_index, 3);

    // Rising climbs 1 a step; falling stays; a missing fifth field clears the second ship.
    const double player_y = player->y, fighter_y = fighter->y;
    // The order of the games is reversed too, so a marker must be matched by its tag and not by
    // its place in the list. Game ab1 goes up from level 20 to 30 and 3fox goes down from 30 to
    // 10.
    s.list("30.ab1.3.c-10.3fox.2.h");
    EXPECT_EQ(player->wingmate, -1);
    EXPECT_EQ(player->joinable, 3);
    EXPECT_EQ(player->game_level, "30");
    // Smaller y is higher, so the current y less the climb still to come is the goal, however far
    // the marker has already moved. For level 30, t is 0.7 and the height 227.7, against 255.3 for
    // level 20: a climb of 27.6.
    EXPECT_NEAR(player->y - player->climb_remaining, kMapTop + marker_height(s.c(), 30), 1e-9);
    EXPECT_LE(fighter->climb_remaining, 0);
    const double after_list = player->y;
    s.k.r.step();
    EXPECT_DOUBLE_EQ(player->y, after_list - 1);
    EXPECT_LT(player->y, player_y);
    // The comparison is exact: a lower level updates the record but must not move the marker at
    // all.
    EXPECT_DOUBLE_EQ(fighter->y, fighter_y);
}

TEST(SpaceMap, AGameLeftOutGoesWithAnExplosionAndComesBackWithANewMarker) {
    SpaceRig s(50);
    s.list("20.ab1.1.c-20.ab2.1.c");
    const rt::InstanceId first = s.marker("ab1")->id();
    // Two games have drawn from the twelve columns, so 10 are left at this point.
    const auto columns_left = s.map()->map_locations.size();
    s.list("20.ab2.1.c");
    // The marker may still stand or may already have become its explosion, but one of the two must
    // hold. A sum of 0 would be a marker gone without a trace, and 2 an explosion beside a living
    // marker.
    EXPECT_EQ(s.count(obj_map_explosion::kTypeName) + (s.marker("ab1") ? 1 : 0), 1);
    s.k.r.step();
    EXPECT_EQ(s.marker("ab1"), nullptr);
    // The table entry has to go with the marker. A leftover entry would make the next list that
    // names ab1 drop it and not show it.
    EXPECT_EQ(s.g().map_data->count("ab1"), 0U);
    s.list("x");
    EXPECT_NE(s.marker("ab2"), nullptr) << "\"x\" keeps the markers";
    s.list("20.ab1.1.c-20.ab2.1.c");
    ASSERT_NE(s.marker("ab1"), nullptr);
    // A different instance id proves a new marker, not the old one shown again.
    EXPECT_NE(s.marker("ab1")->id(), first);
    // The column of the removed marker was not given back: the pool goes from 10 to 9 when ab1
    // returns.
    EXPECT_EQ(s.map()->map_locations.size(), columns_left - 1) << "a new column";
}

TEST(SpaceMap, RecordsTheMapCannotUseAreSkippedAndAtMost256MarkersStand) {
    SpaceRig s(50);
    // Having too few fields is what rejects a record, not what the fields contain. A level too
    // large for a double and one that is no number still get markers, as do unknown ship letters,
    // which turn into -1.
    s.list("20.ab1-1e400.big.1.a-junk.jk.1.a-20.bad.1.zz-20.9nope.1.q");
    EXPECT_EQ(s.marker("ab1"), nullptr) << "fewer than four fields";
    ASSERT_NE(s.marker("big"), nullptr);
    ASSERT_NE(s.marker("jk"), nullptr);
    EXPECT_EQ(s.marker("bad")->skin, -1);
    EXPECT_EQ(s.marker("9nope")->fighter_type, -1);
    // The text starts with a dash, so its first record is empty and has to be skipped without
    // using up a place.
    std::string flood;
    for (int i = 0; i < 300; ++i)
        flood += "-5.f" + std::to_string(i) + ".0.a";
    // The limit counts markers that stand while the list is read. The four older ones leave
    // because the flood does not name them, so 252 remain afterwards and not 256; the last to fit
    // is f251.
    s.list(flood);
    // The list met the four older markers still standing, so 252 new ones joined them up to 256.
    EXPECT_EQ(s.markers().size(), 252U);
    EXPECT_NE(s.marker("f251"), nullptr);
    EXPECT_EQ(s.marker("f252"), nullptr);
}

TEST(SpaceMap, ATapAsksAboutAPlayersGameOrOpensAFightersWindowOnlyInNormalMode) {
    struct Case {
        const char* list;
        const char* tag;
        bool normal;
        Texts sent;
        int mode_after, windows, notice_mode;
    };
    // A tap on a player's game sends its tag and level and makes the map wait for a status. A
    // fighter's tap sends nothing and opens a window, but only if its tag starts with a digit:
    // xfox has the same ship as 4fox and gets just the notice. Outside normal mode neither kind
    // does anything, and -1 stands for no notice.
    const Case cases[] = {
        {"20.ab1.1.c", "ab1", true, {"sm_status,ab1,20,beta#"}, map_mode_status_init, 0, 1},
        {"45.4fox.2.i", "4fox", true, {}, map_mode_normal, 1, 1},
        {"45.xfox.2.i", "xfox", true, {}, map_mode_normal, 0, 1},
        {"20.ab1.1.c", "ab1", false, {}, map_mode_init, 0, -1},
        {"45.4fox.2.i", "4fox", false, {}, map_mode_init, 0, -1},
    };
    for (const Case& e : cases) {
        SpaceRig s(50);
        s.list(e.list);
        s.k.r.step();
        // The mode is set by hand after the list, because with a list received the map would
        // otherwise be ready for taps.
        if (!e.normal) s.map()->map_mode = map_mode_init;
        (void)s.fresh();
        s.tap(*s.marker(e.tag));
        EXPECT_EQ(s.fresh(e.sent.size()), e.sent) << e.tag;
        EXPECT_EQ(s.map()->map_mode, e.mode_after) << e.tag;
        EXPECT_EQ(s.count(obj_map_window::kTypeName), e.windows) << e.tag;
        auto* notice = s.c().world.first_as<obj_space_wait_dialog>();
        EXPECT_EQ(notice ? notice->mode : -1, e.notice_mode) << e.tag;
        if (e.mode_after == map_mode_status_init) {
            // The first tap left normal mode, so a second one on the same marker must not send the
            // request again.
            s.tap(*s.marker(e.tag));
            EXPECT_EQ(s.fresh(), Texts{}) << "further taps wait for the next list";
        }
    }
}

TEST(SpaceMap, AwardMarkersShowWhatEachBossPaysAndToggle) {
    SpaceRig s(50);
    s.k.r.stat("aw_p", "3");
    // Awards start switched on. This press turns them off, so the markers counted below are those
    // placed by hand.
    s.press(s.screen()->id(), "awards_toggle");
    ASSERT_EQ(s.count(obj_map_award::kTypeName), 0);
    struct Band {
        const char* view;
        int first;
    };
    // The first three views hold four bosses each, numbered on from view to view: 0 to 3, 4 to 7
    // and 8 to 11. The k-th marker visited is taken as boss first + k, so this relies on markers
    // being visited in the order they were placed.
    for (const Band& b : {Band{"0", 0}, Band{"1", 4}, Band{"2", 8}}) {
        s.c().world.destroy_all<obj_map_award>();
        place_map_awards(s.c(), b.view, s.map()->x, s.map()->y);
        std::vector<obj_map_award*> awards;
        s.c().world.for_each(obj_map_award::kTypeName,
                             [&](rt::Instance& i) { awards.push_back(dynamic_cast<obj_map_award*>(&i)); });
        ASSERT_EQ(awards.size(), 4U) << b.view;
        for (int k = 0; k < 4; ++k) {
            const int boss = b.first + k;
            // The four bosses of view 0 pay no premium award and the later eight do. Only the
            // last, boss 11, adds a core.
            EXPECT_EQ(awards[static_cast<std::size_t>(k)]->award_premium != 0, boss > 3) << boss;
            EXPECT_EQ(awards[static_cast<std::size_t>(k)]->award_core, boss == 11 ? 1 : 0) << boss;
        }
    }
    s.c().world.destroy_all<obj_map_award>();
    // View 3 has no bosses to pay, so placing awards there must make nothing.
    place_map_awards(s.c(), "3", s.map()->x, s.map()->y);
    EXPECT_EQ(s.count(obj_map_award::kTypeName), 0);

    s.press(s.screen()->id(), "awards_toggle");
    s.k.r.step();
    EXPECT_EQ(s.count(obj_map_award::kTypeName), 4);
    auto* notice = s.c().world.first_as<obj_space_wait_dialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->text(), "Radar Scan in Progress");
    // Even a list that changes no marker ends the scan notice, since it is an answer from the
    // server.
    s.list("x");
    EXPECT_EQ(s.count(obj_space_wait_dialog::kTypeName), 0);
}

TEST(SpaceMap, AnAwardMarkerDrawsItsRowsFromTheBottomUpAndHidesZeros) {
    struct Case {
        double gems, crystal, core, megadust;
        std::vector<std::string> icons;
    };
    const Case cases[] = {
        {5,
         12,
         1,
         3e6,
         {"spr_hud_stardust", "spr_hud_gems", "spr_hud_crystal", "spr_hud_cores", "spr_hud_megadust"}},
        {0, 12, 0, 0, {"spr_hud_stardust", "spr_hud_crystal"}},
        {0, 0, 1, 0, {"spr_hud_stardust", "spr_hud_cores"}},
    };
    for (const Case& e : cases) {
        SpaceRig s(420); // the highest band has no awards of its own
        auto* a = s.c().world.create<obj_map_award>(100, 500);
        a->award_prestige = 250;
        a->award_premium = e.gems;
        a->award_crystal = e.crystal;
        a->award_core = e.core;
        a->grand_prestige = e.megadust;
        // The marker takes its position from the map plus these offsets. They are set to match
        // where it was created, so that the step below leaves it at 100, 500.
        a->offset_x = 100 - s.map()->x;
        a->offset_y = 500 - s.map()->y;
        s.k.r.step();
        std::vector<std::string> icons;
        // Starts below anything drawn, so the first row passes. After that each icon must have a
        // smaller y than the one before, which checks the drawing order and the stacking together.
        double last_y = 1e9;
        for (const platform::DrawCall& call : s.k.r.n.t().platform().renderer.frame()) {
            if (call.kind != platform::DrawCall::Kind::Sprite) continue;
            const rt::SpriteInfo* info = s.c().assets.sprite_info(call.sprite);
            const std::string name = info ? info->name : "";
            // The frame also holds the screen's other sprites; only those with the icon prefix are
            // rows of the award marker.
            if (name.rfind("spr_hud_", 0) != 0) continue;
            icons.push_back(name);
            EXPECT_LT(call.y, last_y) << name << " stands above the row before";
            last_y = call.y;
        }
        EXPECT_EQ(icons, e.icons);
    }
}

TEST(SpaceMap, AwardMarkersKeepTheirPlaceOnTheMapWhileItSlides) {
    SpaceRig s(50, 522, false);
    // The screen is created low, at 576, and left to slide up, so the map is moving when its
    // awards first appear.
    s.c().world.create<obj_social_menu>(0, 576);
    s.k.r.step(11); // the map's first scan, while the screen still slides
    ASSERT_GT(s.count(obj_map_award::kTypeName), 0);
    s.k.r.step(10);
    std::vector<double> during;
    s.c().world.for_each(obj_map_award::kTypeName, [&](rt::Instance& i) {
        // Offsets from the map are kept instead of screen positions, because the map itself moves
        // between the two measurements.
        during.push_back(i.x - s.map()->x);
        during.push_back(i.y - s.map()->y);
    });
    // Two presses take the markers away and place them afresh. If the first ones had lagged behind
    // the sliding map, their offsets would differ from the new ones.
    s.press(s.screen()->id(), "awards_toggle");
    s.press(s.screen()->id(), "awards_toggle");
    s.k.r.step(2);
    std::vector<double> after;
    s.c().world.for_each(obj_map_award::kTypeName, [&](rt::Instance& i) {
        after.push_back(i.x - s.map()->x);
        after.push_back(i.y - s.map()->y);
    });
    EXPECT_EQ(during, after);
}

TEST(SpaceMap, ClosingTheScreenByAnyRoadTakesEverythingOfTheMapAlong) {
    enum class Road { CloseButton, Backspace, MyRole, NewScreen };
    for (Road road : {Road::CloseButton, Road::Backspace, Road::MyRole, Road::NewScreen}) {
        SpaceRig s(50);
        s.c().world.create<obj_menu_controller>(0, 0);
        s.list("20.ab1.1.c-45.4fox.2.i");
        // Opens the fighter window first, so that closing has a window and a notice to take along
        // as well as the markers.
        s.tap(*s.marker("4fox"));
        ASSERT_EQ(s.count(obj_map_window::kTypeName), 1);
        obj_social_menu* screen = s.screen();
        switch (road) {
        case Road::CloseButton:
            // The close button is found by its target's type, while the screen's own buttons are
            // found by the screen's instance id.
            s.press(s.c().types.find("obj_menu_controller"), "close");
            break;
        case Road::Backspace:
            s.c().input_queue.key_down(rt::key::backspace);
            s.k.r.step();
            break;
        case Road::MyRole:
            s.press(screen->id(), "show_my_role");
            break;
        case Road::NewScreen:
            s.c().world.create("obj_rate_menu", 0, 576);
            s.k.r.step();
            break;
        }
        EXPECT_EQ(s.screen(), nullptr) << static_cast<int>(road);
        // Explosions left by the markers live until their first step, so one more step is needed
        // before the counts can be 0.
        s.k.r.step();
        for (const char* type :
             {obj_map::kTypeName, obj_map_item::kTypeName, obj_map_award::kTypeName,
              obj_space_wait_dialog::kTypeName, obj_map_window::kTypeName, obj_map_explosion::kTypeName})
            EXPECT_EQ(s.count(type), 0) << type << " " << static_cast<int>(road);
        EXPECT_FALSE(s.g().map_data.has_value());
        int own_buttons = 0;
        s.c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& b) {
            const std::string& a = static_cast<obj_kd_button&>(b).action;
            // The sum adds 1 for a button with one of the screen's three actions. Buttons are told
            // apart by action because other screens may have theirs in the world, as after opening
            // a new screen.
            own_buttons += a == "change_view" || a == "show_my_role" || a == "awards_toggle" ? 1 : 0;
        });
        EXPECT_EQ(own_buttons, 0);
    }
}

TEST(SpaceMap, ClosingLeavesAnExplosionForEveryMarkerThatGoesAtItsFirstStep) {
    SpaceRig s(50);
    s.list("20.ab1.1.c-45.4fox.2.i");
    close_every_menu(s.c());
    EXPECT_EQ(s.count(obj_map_explosion::kTypeName), 2);
    s.k.r.step();
    EXPECT_EQ(s.count(obj_map_explosion::kTypeName), 0);
}

TEST(SpaceMap, ANewScreenDropsTheTableARoomChangeLeftBehind) {
    SpaceRig s(50);
    s.list("20.ab1.1.c");
    // Taking the instances out silently leaves the table set, as the assertion below confirms; an
    // ordinary close would have cleared it.
    s.c().world.remove_silently(s.screen());
    s.c().world.remove_silently(s.map());
    s.c().world.remove_silently(s.marker("ab1"));
    ASSERT_TRUE(s.g().map_data.has_value());
    s.open_screen();
    // The new screen has to clear the table itself. Otherwise ab1 would be a known game without a
    // marker, and the first list would only drop its entry.
    EXPECT_FALSE(s.g().map_data.has_value());
    s.list("20.ab1.1.c");
    EXPECT_NE(s.marker("ab1"), nullptr) << "the game shows at the first list";
}

} // namespace
