// The bottom menu bar: its buttons and their locks, the toggle, the notices, the badges and the one
// message it sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/bar/bar_rules.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "support/ship_rig.h"
#include "support/ui_rig.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

// The view width must be set first, because the bar derives its button width from it when it is
// made. The buttons exist as soon as this returns, and several tests use them without a step.
obj_menu_bar* make_bar(uitest::UiRig& r, double view_width = 522) {
    r.g().view_width = view_width;
    return r.c().world.create_as<obj_menu_bar>("obj_menu_controller", 0, 0);
}

// Sets one of the player's own stats as text. Tests that depend on the unlock progress "u_p" call
// it before making the bar, since the locks are read while the buttons are built.
void set_own(uitest::UiRig& r, const char* key, const char* value) {
    r.client.command("bhv_sps", {key, value, "setup"});
}

} // namespace

TEST(MenuBarButtons, PicturesAreWideAndStretchedOnlyAtTheWidestView) {
    struct Case {
        double view;
        bool wide;
    } cases[] = {{430, false}, {522, false}, {696, true}};
    for (const Case& k : cases) {
        uitest::UiRig r;
        obj_menu_bar* bar = make_bar(r, k.view);
        // For example, a view of 522 gives 85 * 522 / 512, about 86.7 units for each button, and
        // 696 gives about 115.5.
        EXPECT_DOUBLE_EQ(bar->button_width, 85 * k.view / 512) << k.view;
        obj_kd_button* arms = bar->button(r.c(), bar::kArms);
        ASSERT_NE(arms, nullptr);
        // A wide button has a single blank as its label, not an empty text, and the two must stay
        // distinct.
        EXPECT_EQ(arms->label, k.wide ? " " : "") << k.view;
        EXPECT_EQ(arms->draw_spr, r.c().assets.sprite(k.wide ? "spr_bar_arms_wide" : "spr_bar_arms"))
            << k.view;
        EXPECT_DOUBLE_EQ(arms->height, 46);
        // Over the open screens, under the bar's badges.
        EXPECT_EQ(arms->depth, -120);
    }
}

// Progress 1 to 3 opens one more button each time. Progress 4 opens the last one, the shop, and
// skips the fifth, space, which waits for a prestige instead.
TEST(MenuBarButtons, LockStatesFollowUnlockProgressAndPrestige) {
    struct Case {
        const char* progress;
        int prestiges;
        std::array<bool, 6> open;
    } cases[] = {
        {"0", 0, {true, false, false, false, false, false}},
        {"1", 0, {true, true, false, false, false, false}},
        {"2", 0, {true, true, true, false, false, false}},
        {"3", 0, {true, true, true, true, false, false}},
        {"4", 0, {true, true, true, true, false, true}},
        {"4", 1, {true, true, true, true, true, true}},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        set_own(r, "u_p", k.progress);
        r.g().prestige_count = k.prestiges;
        // A low level keeps the shop's own level rule out of the picture, so progress and prestige
        // alone decide.
        r.g().level = 1;
        obj_menu_bar* bar = make_bar(r);
        for (int i = 0; i < bar::kButtons; ++i) {
            obj_kd_button* b = bar->button(r.c(), i);
            ASSERT_NE(b, nullptr);
            // A locked button is still there and can be pressed; only its action differs, leading
            // to the notice instead of the screen.
            EXPECT_EQ(b->action, k.open[static_cast<std::size_t>(i)] ? "open" : "unlock_alert")
                << k.progress << "/" << k.prestiges << " button " << i;
        }
    }
}

TEST(MenuBarToggle, OpensEachScreenWithItsTitleAndPlateThenClosesIt) {
    uitest::UiRig r;
    // Progress 4 together with one prestige opens all six buttons, so the loop can go through
    // every row.
    set_own(r, "u_p", "4");
    r.g().prestige_count = 1;
    obj_menu_bar* bar = make_bar(r);
    for (int i = 0; i < bar::kButtons; ++i) {
        obj_kd_button* b = bar->button(r.c(), i);
        ASSERT_NE(b, nullptr);
        // Runs the button's action directly, without a pointer press and the steps it would take.
        b->deliver(r.c());
        const std::string screen(bar::kRows[static_cast<std::size_t>(i)].screen);
        auto* menu = dynamic_cast<obj_menu*>(r.c().world.first(screen));
        ASSERT_NE(menu, nullptr) << screen;
        EXPECT_DOUBLE_EQ(menu->y, 576);
        EXPECT_EQ(menu->menu_title, bar::kRows[static_cast<std::size_t>(i)].title);
        // The plate picture has the same number as the button for the screens before the shop. The
        // shop's plate is not checked.
        if (i < bar::kShop) {
            EXPECT_EQ(menu->nameplate_sprite, i) << screen;
        }
        r.step();
        // The same button closes the screen it opened. Each round ends with no screen of its type
        // left, so the next button starts from a closed bar.
        b->deliver(r.c());
        r.step();
        EXPECT_EQ(r.c().world.count(screen), 0) << screen;
    }
}

// Calls the operation itself instead of going through a button's action. Opened this way the
// screen starts at y 128, not at 576.
TEST(MenuBarToggle, OperationZeroOpensAtTheDialogHeightAndClosesForACloseControl) {
    uitest::UiRig r;
    obj_menu_bar* bar = make_bar(r);
    obj_kd_button* arms = bar->button(r.c(), bar::kArms);
    bar->on_operation(r.c(), obj_menu_bar::kToggleOp, arms);
    auto* menu = dynamic_cast<obj_menu*>(r.c().world.first("obj_arms_menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_DOUBLE_EQ(menu->y, 128);
    r.step();
    // The operation looks at the name of the control that called it, so the same button object now
    // stands for a close control.
    arms->uiControlName = "close";
    bar->on_operation(r.c(), obj_menu_bar::kToggleOp, arms);
    r.step();
    EXPECT_EQ(r.c().world.count(obj_menu::kTypeName), 0);
}

TEST(MenuBarNotice, ShowsTheUnlockTextAndASecondPressTakesItAway) {
    uitest::UiRig r;
    set_own(r, "u_p", "0");
    obj_menu_bar* bar = make_bar(r);
    struct Case {
        int button;
        const char* title;
        const char* body;
    } cases[] = {{bar::kMissile, "Missile Menu", "Unlocked at level 20"},
                 {bar::kSpace, "Space Menu", "Unlocked after first prestige."},
                 {bar::kShop, "Shop Menu", "Unlocked at level 90"}};
    for (const Case& k : cases) {
        // The earlier notice has not been closed here. The first dialog found must nevertheless
        // carry the new button's text, so a different notice takes the place of the old one.
        bar->button(r.c(), k.button)->deliver(r.c());
        auto* d = r.c().world.first_as<obj_modal_dialog>();
        ASSERT_NE(d, nullptr) << k.title;
        EXPECT_EQ(d->title_string, k.title);
        EXPECT_EQ(d->body_string, k.body);
        // A locked button must not open its screen behind the notice.
        EXPECT_EQ(r.c().world.count(bar::kRows[static_cast<std::size_t>(k.button)].screen), 0);
        r.step();
    }
    bar->button(r.c(), bar::kShop)->deliver(r.c()); // the same notice again
    r.step();
    EXPECT_EQ(r.c().world.count(obj_modal_dialog::kTypeName), 0);
}

// The level needed comes from the stat "shp_u", here 30, so levels 29 and 30 test both sides of
// the limit. Reaching it lifts the progress straight from 1 to 4, which changes the shop button's
// action as well.
TEST(MenuBarRefresh, ShopUnlocksOnceLocallyAndOpensTheShopButton) {
    struct Case {
        int level;
        bool unlocks;
    } cases[] = {{29, false}, {30, true}};
    for (const Case& k : cases) {
        uitest::UiRig r;
        set_own(r, "u_p", "1");
        r.client.command("bhv_sbs", {"shp_u", "30"});
        r.g().level = k.level;
        obj_menu_bar* bar = make_bar(r);
        r.step(2);
        EXPECT_EQ(getPlayerStat(r.c(), "u_p", "self"), k.unlocks ? 4 : 1) << k.level;
        EXPECT_EQ(bar->button(r.c(), bar::kShop)->action, k.unlocks ? "open" : "unlock_alert") << k.level;
        auto* d = r.c().world.first_as<obj_modal_dialog>();
        ASSERT_EQ(d != nullptr, k.unlocks) << k.level;
        // At level 29 there is no dialog, and the checks below would use a null pointer.
        if (!d) continue;
        EXPECT_EQ(d->title_string, "Shop Unlocked");
        EXPECT_EQ(d->body_string, "Buy powerful tools and support the game in the Shop menu.");
        EXPECT_EQ(d->uncancelable, 1);
        // The first dialog must be gone before the next refresh, or the count below could not tell
        // it from a second one.
        close_every_dialog(r.c());
        r.step(31); // the next refresh
        EXPECT_EQ(r.c().world.count(obj_modal_dialog::kTypeName), 0) << "only once";
    }
}

// Row 0 is the header, so level n is in row n + 1 and the badge asks about the level after the
// installed one. With -1 installed that is row 1, costing 10. With 1 installed it is row 3,
// costing 30, which is the last row and counts only if last_row_counts is set. With 2 installed
// there is no further row.
TEST(MenuBarBadges, CostRulesCountTheirRowsAsTheBarDoes) {
    const base::Table costs({{"gold", "power"}, {"10", "0"}, {"20", "0"}, {"30", "0"}});
    struct Case {
        const char* name;
        double installed, gold, powerups;
        bool last_row_counts, badge;
    } cases[] = {
        {"nothing installed, first level affordable", -1, 10, 0, true, true},
        {"nothing affordable", -1, 5, 0, true, false},
        {"drone: the last row lights", 1, 30, 0, true, true},
        {"fighter: the last row never lights", 1, 30, 0, false, false},
        {"the installed level is the top", 2, 100, 0, true, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(bar::cost_badge(costs, k.installed, k.gold, k.powerups, k.last_row_counts), k.badge)
            << k.name;
}

// Arms 0 is row 1, and its choice "2" in column 9 names row 2, which costs 50 gold and 3 powerups.
// The two rows differ in tier, so the powerups are needed as well as the gold. Each failing case
// is short by exactly one.
TEST(MenuBarBadges, ArmsNeedTheNextChoiceItsGoldTierAndPowerups) {
    // columns 5 gold, 6 powerups, 9 and 10 next choices, 11 tier
    const base::Table arms({{"h"},
                            {"a", "", "", "", "", "0", "0", "", "", "2", "0", "1"},
                            {"b", "", "", "", "", "50", "3", "", "", "0", "0", "2"}});
    struct Case {
        const char* name;
        double gold, powerups;
        bool badge;
    } cases[] = {
        {"affordable", 50, 3, true}, {"short of gold", 49, 3, false}, {"short of powerups", 50, 2, false}};
    for (const Case& k : cases)
        EXPECT_EQ(bar::arms_badge(arms, 0, k.gold, k.powerups), k.badge) << k.name;
    // Both choice columns of row 2 hold "0", meaning no choice, so even plenty of gold and
    // powerups lights nothing.
    EXPECT_FALSE(bar::arms_badge(arms, 1, 1000, 1000)) << "the last arms has no next choice";
}

// All three cases use the same time values, and with those mission 3 lights the badge. A dark
// badge for 0 and 7 therefore comes from the mission text alone.
TEST(MenuBarBadges, HarvestIgnoresMissionsZeroAndSeven) {
    for (const char* mission : {"0", "7", "3"}) {
        uitest::UiRig r;
        r.g().fighter_mission_strings[2] = mission;
        r.g().fighter_mission_time[2] = -1;
        r.g().fighter_mission_timer = static_cast<double>(r.c().clock().now_ms());
        // The std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(bar::harvest_badge(r.c()), std::string(mission) == "3") << mission;
    }
}

// Neither operation needs a calling button, so null is passed. Building after removing must give
// six buttons again, with none left over from before.
TEST(MenuBarOperations, PrestigeScreensTakeTheButtonsAwayAndGiveThemBack) {
    uitest::UiRig r;
    obj_menu_bar* bar = make_bar(r);
    bar->on_operation(r.c(), obj_menu_bar::kRemoveOp, nullptr);
    r.step();
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 0);
    bar->on_operation(r.c(), obj_menu_bar::kBuildOp, nullptr);
    r.step();
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 6);
}

TEST(MenuBarOperations, OpenRatingOpensTheRatingScreenOnlyWithAWingmate) {
    for (const char* wingmate : {"", "alpha"}) {
        uitest::UiRig r;
        obj_menu_bar* bar = make_bar(r);
        // Set after the bar is made and with no step before the delivery, so the wingmate has to
        // be read when the action runs.
        r.g().wingmate_class = wingmate;
        obj_kd_button* b = bar->button(r.c(), bar::kArms);
        // The ARMS button only serves as a carrier: its action text decides what a delivery does,
        // and its uiTextValue becomes the screen's title.
        b->action = "open_rating";
        b->uiTextValue = "Rate Player?";
        b->deliver(r.c());
        auto* menu = dynamic_cast<obj_menu*>(r.c().world.first("obj_rate_menu"));
        // The first character of an empty text is the terminating zero, so this expects a screen
        // for "alpha" and none for "".
        ASSERT_EQ(menu != nullptr, *wingmate != 0) << wingmate;
        if (!menu) continue;
        EXPECT_DOUBLE_EQ(menu->y, 108);
        EXPECT_EQ(menu->menu_title, "Rate Player?");
        r.step();
        b->deliver(r.c()); // a second time closes it
        r.step();
        EXPECT_EQ(r.c().world.count("obj_rate_menu"), 0);
    }
}

// The shop is unlocked first and the grind action delivered afterwards. The final comparison
// covers the whole list, so a message sent by the unlock would make it fail.
TEST(MenuBarWire, TheShopUnlockSendsNothingAndEnterGrindSendsGrindMode) {
    test::ShipWireRig w("beta");
    w.stat("u_p", "1");
    ASSERT_TRUE(run_script_command(w.c(), {"bhv_sbs", "shp_u", "30"}));
    w.g().level = 30;
    auto* bar = w.c().world.create_as<obj_menu_bar>("obj_menu_controller", 0, 0);
    ASSERT_NE(bar, nullptr);
    // Gives the refresh time to raise the progress before the button's action is replaced.
    w.step(3);
    ASSERT_EQ(getPlayerStat(w.c(), "u_p", "self"), 4) << "unlocked locally";
    obj_kd_button* b = bar->button(w.c(), bar::kArms);
    b->action = "enter_grind";
    b->deliver(w.c());
    w.step(2);
    // The message is the command name, a comma, the player's name given to the rig, and a closing
    // '#'.
    EXPECT_EQ(w.texts(1), std::vector<std::string>{"sm_GrindMode,beta#"}) << "the only message";
}
