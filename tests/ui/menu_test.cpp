// Screens and menu screens: one at a time, the slide up and the contents built on arrival, closing them
// through the menu bar, and the ARMS and MISSILE base's buttons.
#include <gtest/gtest.h>

#include "support/ui_rig.h"
#include "ui/obj_branching_menu.h"
#include "ui/obj_gui_basis.h"
#include "ui/obj_modal_dialog.h"

namespace {

using uitest::CountingMenu;
using uitest::UiRig;

// Leaves the dialog without buttons until the next step runs, since it builds them one step after
// it is made.
obj_modal_dialog* open_dialog(UiRig& r) {
    auto* d = r.make<obj_modal_dialog>("obj_modal_dialog", 16, 128);
    d->width = 400;
    d->height = 300;
    return d;
}

// Everything here closes at the moment the new screen is created, with no step in between. The
// first part goes from a plain screen and a dialog to a menu, the second from the menu back to a
// plain screen.
TEST(Screens, OpeningAScreenClosesTheOtherAndAMenuAlsoClosesEveryDialog) {
    UiRig r;
    rt::Instance* bare = r.c().world.create("obj_gui_basis", 0, 0);
    EXPECT_EQ(bare->depth, -45);
    open_dialog(r);
    r.step();
    auto* menu = r.make<CountingMenu>("test_menu", 0, 576);
    EXPECT_FALSE(bare->alive());
    EXPECT_EQ(r.c().world.count("obj_modal_dialog"), 0);
    // The step above gave the dialog its own buttons, so a count of one also shows that these went
    // away with it.
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 1); // the menu's own close button
    EXPECT_TRUE(any_menu_open(r.c()));
    r.c().world.create("obj_gui_basis", 0, 0);
    EXPECT_FALSE(menu->alive());
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 0);
    EXPECT_TRUE(any_screen_open(r.c()));
    // A plain screen counts as a screen but not as a menu, so the two questions get different
    // answers here.
    EXPECT_FALSE(any_menu_open(r.c()));
}

// The menu climbs 32 a step, from 576 to 256 in ten steps, and its close button keeps 38 below its
// top. Building waits for the step after arrival, the eleventh, which is made + 10 because the
// first step is counted as made + 0.
TEST(Menu, RisesFromTheOpeningHeightAndBuildsItsContentsOnceOnArrival) {
    UiRig r;
    auto* menu = r.make<CountingMenu>("test_menu", 0, 576);
    auto* panel = r.make<uitest::CountingPanel>("test_panel", 0, 0);
    const long long made = r.now();
    rt::Instance* close = r.c().world.find(menu->close_button);
    ASSERT_NE(close, nullptr);
    EXPECT_DOUBLE_EQ(close->x, 696 - 88);
    EXPECT_DOUBLE_EQ(close->y, 576 + 38);
    EXPECT_DOUBLE_EQ(menu->width, 696);
    r.step(10);
    EXPECT_DOUBLE_EQ(menu->y, 256);
    EXPECT_DOUBLE_EQ(close->y, 256 + 38);
    EXPECT_EQ(menu->built2, 0);
    EXPECT_EQ(menu->extended, 0);
    r.step();
    EXPECT_EQ(menu->built2, 1);
    EXPECT_EQ(menu->built3, 1);
    EXPECT_EQ(menu->built_at, made + 10);
    EXPECT_EQ(menu->extended, 1);
    // Thirty more steps give a second build or a second layout the chance to happen; the counts
    // must stay at one.
    r.step(30);
    EXPECT_EQ(panel->layouts, std::vector<long long>({made + 11})); // the panels lay themselves out next step
    EXPECT_EQ(menu->built2, 1);
    EXPECT_DOUBLE_EQ(menu->y, 256);
}

TEST(Menu, OneMadeAtItsRestingHeightBuildsInItsFirstStep) {
    UiRig r;
    // 128 is already above the resting height of 256, so the menu neither rises nor gets pulled
    // down, and nothing delays the build.
    auto* menu = r.make<CountingMenu>("test_menu", 0, 128);
    r.step();
    EXPECT_EQ(menu->built2, 1);
    EXPECT_DOUBLE_EQ(menu->y, 128);
}

TEST(Menu, DrawsItsBackgroundPiecesForTheViewWidthAndItsTitle) {
    UiRig r;
    auto* menu = r.make<CountingMenu>("test_menu", 0, 256);
    // The title and nameplate are set before the step, so that the frame it draws already shows
    // them.
    menu->menu_title = "ARMS";
    menu->nameplate_sprite = 2;
    r.step();
    const rt::SpriteId left = r.c().assets.sprite("spr_menu_bg_fixed");
    const rt::SpriteId right = r.c().assets.sprite("spr_menu_bg_slider");
    bool saw_left = false, saw_right = false;
    for (const auto& call : r.platform().renderer.frame()) {
        if (call.kind != platform::DrawCall::Kind::Sprite) continue;
        if (call.sprite == left) saw_left = call.x == 0 && call.y == 256;
        // 696 is the width of the view, so the right-hand piece is placed from the view's right
        // edge and not at a fixed spot beside the left one.
        if (call.sprite == right) saw_right = call.x == 696;
        if (call.sprite == r.c().assets.sprite("spr_menu_nameplate")) {
            EXPECT_EQ(call.frame, 2);
        }
    }
    EXPECT_TRUE(saw_left);
    EXPECT_TRUE(saw_right);
    const auto* title = r.platform().renderer.find_text("ARMS");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color, rt::make_color(0xBD, 0xFF, 0xFB));
    EXPECT_DOUBLE_EQ(title->y, 256 + 62);
}

// Keeps ids and not pointers, because the tests ask about the menu after it may have been closed.
struct Closing {
    UiRig r;
    rt::InstanceId menu = 0, dialog = 0;
    void open(bool with_bar) {
        // The menu bar is optional so that each test can run with and without it. The menu must
        // come before the dialog: creating a menu closes every dialog, so the other order would
        // leave none to check.
        if (with_bar) r.c().world.create("obj_menu_controller", 0, 0);
        menu = r.make<CountingMenu>("test_menu", 0, 576)->id();
        dialog = open_dialog(r)->id();
        r.step(3); // still rising: at 480
    }
};

// The run without the bar is the control: there the menu stays open, which shows that it is the
// bar that acts on the key.
TEST(MenuBar, BackspaceClosesTheMenuAndLeavesTheDialog) {
    for (bool with_bar : {true, false}) {
        Closing k;
        k.open(with_bar);
        k.r.key(rt::key::backspace);
        k.r.step();
        EXPECT_EQ(k.r.exists(k.menu), !with_bar);
        EXPECT_TRUE(k.r.exists(k.dialog));
    }
}

TEST(MenuBar, APressAboveTheRisingMenuClosesItAndLeavesTheDialog) {
    for (bool with_bar : {true, false}) {
        Closing k;
        k.open(with_bar);
        ASSERT_DOUBLE_EQ(k.r.c().world.find(k.menu)->y, 480);
        k.r.g().start_received = 0; // not waiting for the game start
        // The menu rises 32 in each step and goes from 480 to 416 over the two clicks, so 490 lies
        // on the menu and 400 above it. With x at 600 both presses also miss the dialog, which
        // ends at 16 + 400 = 416.
        k.r.click(600, 490);        // on the menu: stays
        EXPECT_TRUE(k.r.exists(k.menu));
        k.r.click(600, 400); // above its current top edge (it rose to 416 meanwhile)
        EXPECT_EQ(k.r.exists(k.menu), !with_bar);
        EXPECT_TRUE(k.r.exists(k.dialog));
    }
}

TEST(MenuBar, TheMenusCloseButtonClosesItThroughTheBar) {
    UiRig r;
    r.c().world.create("obj_menu_controller", 0, 0);
    auto* menu = r.make<CountingMenu>("test_menu", 0, 576);
    // Ten steps of rising and one to build, so the close button is at rest when its position is
    // read for the click.
    r.step(11);
    rt::Instance* close = r.c().world.find(menu->close_button);
    ASSERT_NE(close, nullptr);
    r.click(close->x + 19, close->y + 19);
    const rt::InstanceId id = menu->id();
    r.step(5);
    // The action follows the press with a delay: after five steps the menu is still there, and the
    // sixth closes it. A change to the button's delay shows up here first.
    EXPECT_TRUE(r.exists(id));
    r.step();
    EXPECT_FALSE(r.exists(id));
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 6); // only the bar's own six remain
}

// The colour swings between white and or_base: halfway towards blue after ten steps and back at
// white after twenty.
TEST(Menu, HighlightPulsesTowardsItsBaseColour) {
    UiRig r;
    auto* menu = r.make<CountingMenu>("test_menu", 0, 256);
    menu->or_base = rt::make_color(0, 0, 255);
    r.step(10);
    EXPECT_EQ(menu->or_color, rt::merge_color(rt::c_white, rt::make_color(0, 0, 255), 0.5));
    r.step(10);
    EXPECT_EQ(menu->or_color, rt::c_white);
}

// --- the ARMS and MISSILE base -------------------------------------------------------------------------

TEST(BranchingMenu, ItsButtonsRiseWithItAndComeToRest) {
    UiRig r;
    auto* menu = r.make<obj_branching_menu>("obj_branching_menu", 0, 576);
    auto* see_all = r.c().world.find_as<obj_kd_button>(menu->tree_button);
    auto* help = r.c().world.find_as<obj_kd_button>(menu->help_button);
    ASSERT_NE(see_all, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(see_all->label, "SEE ALL");
    EXPECT_EQ(see_all->action, "tree");
    EXPECT_DOUBLE_EQ(see_all->x, 348 - 95);
    EXPECT_DOUBLE_EQ(help->x, 348 - 115);
    r.step(20);
    EXPECT_DOUBLE_EQ(menu->y, 256);
    EXPECT_DOUBLE_EQ(see_all->y, 823);
    EXPECT_DOUBLE_EQ(help->y, 763);
}

// The help button switches the menu to mode 2, where the tree button is gone and a back button
// stands in its place. Pressing back does not undo the switch: the menu is destroyed and a new one
// of the same type is made, which starts in mode 0 and rises again.
TEST(BranchingMenu, DetailsThenBackRebuildsTheScreen) {
    UiRig r;
    auto* menu = r.make<obj_branching_menu>("obj_arms_menu", 0, 576);
    menu->menu_title = "ARMS";
    r.step(11);
    obj_kd_button* help = r.c().world.find_as<obj_kd_button>(menu->help_button);
    ASSERT_NE(help, nullptr);
    r.click(help->x + 10, help->y + 10);
    r.step(6);
    EXPECT_EQ(menu->menu_mode, 2);
    EXPECT_EQ(r.c().world.find(menu->tree_button), nullptr);
    auto* back = r.c().world.find_as<obj_kd_button>(menu->back_button);
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->y, 796);
    EXPECT_DOUBLE_EQ(back->x, 348 - 73);
    // The back button carries the menu's title, and the new menu is checked below to have it
    // again.
    EXPECT_EQ(back->going_back_to, "ARMS");
    // Both ids are read before the click, since the press removes the menu and the back button
    // alike.
    const rt::InstanceId old_menu = menu->id(), old_back = back->id();
    r.click(back->x + 10, back->y + 10);
    r.step(6);
    EXPECT_FALSE(r.exists(old_menu));
    EXPECT_FALSE(r.exists(old_back));
    ASSERT_EQ(r.c().world.count("obj_arms_menu"), 1);
    auto* again = r.c().world.first_as<obj_branching_menu>();
    ASSERT_NE(again, nullptr);
    // The object is held through the base class in C++, so its type name has to be compared to
    // tell that an arms menu was made and not a plain branching one.
    EXPECT_EQ(again->type_name(), "obj_arms_menu");
    EXPECT_EQ(again->menu_title, "ARMS");
    EXPECT_EQ(again->menu_mode, 0);
    EXPECT_GT(again->y, 256); // rising again
}

TEST(BranchingMenu, SeeAllOpensTheTreeAndClosingTakesTheTreeAlong) {
    UiRig r;
    auto* menu = r.make<obj_branching_menu>("obj_arms_menu", 0, 576);
    menu->menu_type = "arms";
    auto* card = r.make<uitest::CountingPanel>("test_panel", 40, 700);
    r.step(11);
    // Calls the operation directly, without a button or a caller, and the effect is immediate: the
    // checks that follow run without a step.
    menu->on_operation(r.c(), 9, nullptr);
    EXPECT_FALSE(card->alive());
    EXPECT_EQ(menu->menu_mode, 4);
    EXPECT_EQ(r.c().world.find(menu->tree_button), nullptr);
    auto* view = r.c().world.find_as<obj_tree_view>(menu->tree_view);
    ASSERT_NE(view, nullptr);
    // The tree leaves 50 free on either side, 696 - 2 * 50 = 596, and runs from 340 down to 340 +
    // 544 = 884.
    EXPECT_DOUBLE_EQ(view->x, 50);
    EXPECT_DOUBLE_EQ(view->y, 256 + 84);
    EXPECT_DOUBLE_EQ(view->width, 596);
    EXPECT_DOUBLE_EQ(view->height, 544);
    EXPECT_EQ(view->draw_style, 2);
    rt::Instance* back = r.c().world.find(menu->back_button);
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->y, 820);
    // The tree view is an instance of its own, so closing the menu has to take it along together
    // with the back button.
    close_every_menu(r.c());
    EXPECT_FALSE(view->alive());
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 0);
}

TEST(BranchingMenu, TheHelpButtonUnderAnOpenTreeTakesNoPress) {
    UiRig r;
    auto* menu = r.make<obj_branching_menu>("obj_arms_menu", 0, 576);
    r.step(11);
    obj_kd_button* help = r.c().world.find_as<obj_kd_button>(menu->help_button);
    ASSERT_NE(help, nullptr);
    menu->on_operation(r.c(), 9, nullptr);
    ASSERT_NE(r.c().world.find(menu->tree_view), nullptr);
    // The press lands where the help button is, under the tree. Had the button taken it, the menu
    // would be in mode 2 within the eight steps, as the details test shows after six; mode 4 means
    // that the tree is still open.
    r.click(help->x + 10, help->y + 10);
    r.step(8);
    EXPECT_EQ(menu->menu_mode, 4);
    EXPECT_NE(r.c().world.find(menu->tree_view), nullptr);
}

} // namespace
