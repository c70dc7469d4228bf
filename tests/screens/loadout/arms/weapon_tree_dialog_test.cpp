// Taps on the upgrade trees' nodes and the tree dialog they open: which taps open it, what it holds,
// its buttons, and where its close and its help lead.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "screens/loadout/arms/obj_weapon_card.h"
#include "screens/loadout/arms/obj_weapon_tree_dialog.h"
#include "support/weapon_trees.h"
#include "ui/obj_kd_button.h"

namespace {

using test::box_centre_x;
using test::box_centre_y;
using test::tree_node;

// Flag i tells whether weapon i has been met. The string covers the 45 arms, which is more than
// the missile tree needs.
const std::string kAllMet(45, '1');

// Taps the middle of a node's box, since the node's own x and y are not that middle. The tap goes
// to whatever lies at that point, so an open dialog may take it in the node's place.
void tap_node(uitest::UiRig& r, double id) {
    const obj_weapon_tree_item* node = tree_node(r.c(), id);
    ASSERT_NE(node, nullptr) << id;
    r.click(box_centre_x(*node), box_centre_y(*node));
}

// Null when no dialog is open. Look it up again after each tap, because a tap may have replaced
// the dialog.
obj_weapon_tree_dialog* dialog(uitest::UiRig& r) {
    return r.c().world.first_as<obj_weapon_tree_dialog>();
}

TEST(WeaponTreeTaps, ADarkNodeIgnoresTheTap) {
    uitest::UiRig r;
    // Weapon 5 not met; weapon 3, equipped, stands in the middle.
    test::open_weapon_tree(r, "obj_arms_menu", "3", "11111011");
    // Flag 5 is the only 0 in the string, so this tap must do nothing. The tap on weapon 4 that
    // follows proves that a tap in the same tree does open a dialog.
    tap_node(r, 5);
    EXPECT_EQ(dialog(r), nullptr);
    tap_node(r, 4);
    ASSERT_NE(dialog(r), nullptr);
    EXPECT_DOUBLE_EQ(dialog(r)->current_arms, 4);
}

TEST(WeaponTreeTaps, ATapInsideTheOpenDialogIsIgnoredAndOneElsewhereReplacesIt) {
    uitest::UiRig r;
    test::open_weapon_tree(r, "obj_arms_menu", "3", kAllMet);
    tap_node(r, 3);
    ASSERT_NE(dialog(r), nullptr);
    r.step();
    // Weapon 5's box lies under the dialog, weapon 1's below it.
    const obj_weapon_tree_dialog* first = dialog(r);
    // The id is kept to tell whether the same dialog survives the next tap; equal contents alone
    // would not rule out a new dialog for the same weapon.
    const rt::InstanceId first_id = first->id();
    const obj_weapon_tree_item* under = tree_node(r.c(), 5);
    // Confirms the layout the test depends on: if weapon 5's middle were not within the dialog's
    // height, the tap would not test a covered node.
    ASSERT_GT(box_centre_y(*under), first->y);
    ASSERT_LT(box_centre_y(*under), first->y + first->height);
    tap_node(r, 5);
    ASSERT_NE(dialog(r), nullptr);
    EXPECT_EQ(dialog(r)->id(), first_id);
    EXPECT_DOUBLE_EQ(dialog(r)->current_arms, 3);
    tap_node(r, 1);
    // A count of one shows that the old dialog went away and was not left underneath the new one.
    EXPECT_EQ(r.c().world.count(obj_weapon_tree_dialog::kTypeName), 1);
    ASSERT_NE(dialog(r), nullptr);
    EXPECT_DOUBLE_EQ(dialog(r)->current_arms, 1);
}

TEST(WeaponTreeTaps, ANodeTakesTapsOnlyWhereTheCanvasShowsIt) {
    uitest::UiRig r;
    const test::OpenTree t = test::open_weapon_tree(r, "obj_arms_menu", "3", kAllMet);
    ASSERT_NE(t.view, nullptr);
    obj_weapon_tree_item* node = tree_node(r.c(), 2);
    // Moving the node by hand puts the canvas edge through the middle of its box. Both taps then
    // land inside the box, 10 pixels to either side of the edge, and only the canvas decides
    // between them.
    node->x = t.view->x - obj_weapon_tree_item::kBoxSize / 2; // half of its box past the canvas's left
    r.click(t.view->x - 10, box_centre_y(*node));
    EXPECT_EQ(dialog(r), nullptr);
    r.click(t.view->x + 10, box_centre_y(*node));
    ASSERT_NE(dialog(r), nullptr);
    EXPECT_DOUBLE_EQ(dialog(r)->current_arms, 2);
}

// Both arms kinds and a missile are covered, as their figures differ: arms show taps where
// missiles show seconds. The index is the weapon's place among the pictures of its kind, so weapon
// 5 is Shot 4 and weapon 6 is Beam 2, while missile 8 keeps its own id.
TEST(WeaponTreeDialog, ItHoldsTheWeaponsNameFiguresAndPricesAndBuildsItsButtonsAStepLater) {
    struct Case {
        const char* screen;
        const char* equipped;
        double tapped;
        const char* name;
        const char* beam;
        double index;
        const char* damage;
        const char* chance;
        const char* mult;
        // Gold is a double because 6000000000 does not fit in a 32-bit integer.
        double gold;
        const char* powerups;
    };
    const Case cases[] = {
        {"obj_arms_menu", "3", 5, "Needle Driver", "Shot", 4, "170K", "1taps", "x3", 1160000, "5"},
        {"obj_arms_menu", "3", 6, "Arc Beam", "Beam", 2, "110K", "8taps", "x4", 1500000, "6"},
        {"obj_missile_menu", "8", 8, "Swarm Pod", "Missile", 8, "234M", "2secs", "x3", 6000000000, "14"},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        test::open_weapon_tree(r, k.screen, k.equipped, kAllMet);
        tap_node(r, k.tapped);
        obj_weapon_tree_dialog* d = dialog(r);
        ASSERT_NE(d, nullptr) << k.name;
        EXPECT_EQ(d->title_string, k.name);
        EXPECT_EQ(d->beam, k.beam);
        EXPECT_DOUBLE_EQ(d->weapon_index, k.index) << k.name;
        EXPECT_DOUBLE_EQ(d->current_arms, k.tapped);
        EXPECT_EQ(d->damage_string, k.damage);
        EXPECT_EQ(d->critical_string, k.chance);
        EXPECT_EQ(d->multiplier_string, k.mult);
        EXPECT_EQ(d->gold_cost_string, getNumberString(k.gold));
        EXPECT_EQ(d->powerup_cost_string, k.powerups);
        EXPECT_EQ(d->nokay, 1);
        EXPECT_EQ(d->draw_things, 0);
        // 161 is half the width of 322, which centres the dialog in the view.
        EXPECT_DOUBLE_EQ(d->x, test::kTreeViewWidth / 2 - 161);
        EXPECT_DOUBLE_EQ(d->y, 412);
        EXPECT_DOUBLE_EQ(d->width, 322);
        EXPECT_DOUBLE_EQ(d->height, 254);
        EXPECT_EQ(d->depth, -300);
        // The tap came with the release; the buttons come one step after.
        EXPECT_EQ(d->ok_button, 0);
        EXPECT_EQ(d->help_button, 0);
        // The dialog is checked before this step, with no buttons, and again after it. A button id
        // of 0 means that there is none, and cancel_button keeps it because nokay is set.
        r.step();
        EXPECT_NE(r.c().world.find(d->ok_button), nullptr) << "the close button";
        EXPECT_EQ(d->cancel_button, 0) << "no OK button";
        const auto* help = r.c().world.find_as<obj_kd_button>(d->help_button);
        ASSERT_NE(help, nullptr);
        EXPECT_DOUBLE_EQ(help->x, d->x + 266);
        EXPECT_DOUBLE_EQ(help->y, d->y + 84);
        EXPECT_DOUBLE_EQ(help->width, 20);
        EXPECT_EQ(help->depth, -380);
        EXPECT_EQ(help->action, "help");
    }
}

// The view's id is taken first, so the test can show that closing the dialog leaves the tree, its
// 45 nodes and the menu's tree mode, 4, as they were.
TEST(WeaponTreeDialog, CloseShutsTheDialogAndLeavesTheTree) {
    uitest::UiRig r;
    const test::OpenTree t = test::open_weapon_tree(r, "obj_arms_menu", "3", kAllMet);
    ASSERT_NE(t.view, nullptr);
    const rt::InstanceId view = t.view->id();
    tap_node(r, 4);
    r.step();
    const auto* close = r.c().world.find_as<obj_kd_button>(dialog(r)->ok_button);
    ASSERT_NE(close, nullptr);
    r.click(close->x + 24, close->y + 24);
    // The button delivers its action some steps after the click, so the dialog is still open until
    // then.
    r.step(7);
    EXPECT_EQ(dialog(r), nullptr);
    EXPECT_TRUE(r.exists(view));
    EXPECT_EQ(r.c().world.count(obj_weapon_tree_item::kTypeName), 45);
    EXPECT_EQ(t.menu->menu_mode, 4);
}

// Follows the whole round trip: tree, dialog, help, the weapon's details, then Back to a fresh
// screen of the same type.
TEST(WeaponTreeDialog, HelpClosesTheTreeIntoTheWeaponsDetailsWithABackButtonThatReopensTheScreen) {
    struct Case {
        const char* screen;
        const char* equipped;
        double tapped;
        const char* title; // as a server might have titled the screen
        const char* back_to;
        const char* card;
    };
    const Case cases[] = {
        {"obj_arms_menu", "3", 6, "Arms", "ARMS", "obj_arms_upgrade_panel"},
        {"obj_missile_menu", "8", 9, "missiles", "MISSILE", "obj_missile_upgrade_panel"},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        const test::OpenTree t = test::open_weapon_tree(r, k.screen, k.equipped, kAllMet);
        ASSERT_NE(t.view, nullptr);
        // The titles differ in case or wording from the names Back uses, so the later check proves
        // that going_back_to comes from the kind of screen and is not copied from the title.
        t.menu->menu_title = k.title;
        // These ids are saved before help is pressed, because the menu then gets another back
        // button and its help_button is cleared. Without the copies, the test could not show that
        // the old buttons are gone.
        const rt::InstanceId tree_back = t.menu->back_button, help_button = t.menu->help_button;
        const rt::InstanceId view = t.view->id(), menu = t.menu->id();
        ASSERT_TRUE(r.exists(tree_back) && r.exists(help_button));
        tap_node(r, k.tapped);
        r.step();
        const auto* help = r.c().world.find_as<obj_kd_button>(dialog(r)->help_button);
        ASSERT_NE(help, nullptr);
        r.click(help->x + 10, help->y + 10);
        r.step(6); // delivered seven steps after the press
        EXPECT_EQ(dialog(r), nullptr) << k.screen;
        EXPECT_FALSE(r.exists(view));
        EXPECT_EQ(r.c().world.count(obj_weapon_tree_item::kTypeName), 0);
        EXPECT_FALSE(r.exists(tree_back));
        EXPECT_FALSE(r.exists(help_button));
        // The field must be cleared as well as the button destroyed, or the menu would keep an id
        // that names nothing.
        EXPECT_EQ(t.menu->help_button, 0);
        EXPECT_EQ(t.menu->menu_mode, 2);
        EXPECT_DOUBLE_EQ(t.menu->current_arms, k.tapped);
        // The name frame and the stats card of the tapped weapon.
        int cards = 0;
        r.c().world.for_each(k.card, [&](rt::Instance& i) {
            const auto* card = dynamic_cast<const obj_weapon_card*>(&i);
            // Cards already destroyed may still be visited and must not be counted, since the
            // total has to be exactly two.
            if (!card || !card->alive()) return;
            ++cards;
            EXPECT_DOUBLE_EQ(card->my_arms, k.tapped);
        });
        EXPECT_EQ(cards, 2) << k.screen;
        const auto* back = r.c().world.find_as<obj_kd_button>(t.menu->back_button);
        ASSERT_NE(back, nullptr);
        EXPECT_DOUBLE_EQ(back->y, 776);
        // 73 is half the button's width of 146, so it stands centred.
        EXPECT_DOUBLE_EQ(back->x, test::kTreeViewWidth / 2 - 73);
        EXPECT_DOUBLE_EQ(back->width, 146);
        EXPECT_EQ(back->depth, -480);
        EXPECT_EQ(back->going_back_to, k.back_to);
        r.click(back->x + 20, back->y + 20);
        r.step(6);
        // The old menu is gone from here on, so t.menu must not be read again; everything below
        // looks at the new screen.
        EXPECT_FALSE(r.exists(menu));
        auto* again = r.c().world.first_as<obj_weapon_menu>();
        ASSERT_NE(again, nullptr) << k.screen;
        EXPECT_EQ(again->type_name(), k.screen);
        // The fresh screen carries the fixed name and not the odd title set above, and it starts
        // in mode 0 with the choices.
        EXPECT_EQ(again->menu_title, k.back_to);
        EXPECT_EQ(again->menu_mode, 0);
    }
}

} // namespace
