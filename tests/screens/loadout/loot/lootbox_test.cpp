// The loot crate dialog: its phases step by step, its reveal, its buttons and the one "sm_gotLootBox" a
// closed crate sends, over the loopback server with pointer presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/store_link_fields.h"
#include "screens/loadout/drones/obj_nudrone_menu.h"
#include "screens/loadout/loot/obj_lootbox_open.h"
#include "support/drone_screen.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"

namespace {

// Puts the command name in front of the given fields, so {"d", "3", "r", "true"} goes out as
// bhv_getLoot with kind, id, rarity and the gold flag; shorter lists leave the flag out. The
// result is the first crate in the world and can be null, so callers assert on it before use.
obj_lootbox_open* grant(test::DroneScreenRig& r, const std::vector<std::string>& args) {
    std::vector<std::string> fields{"bhv_getLoot"};
    fields.insert(fields.end(), args.begin(), args.end());
    r.command(fields);
    return r.c().world.first_as<obj_lootbox_open>();
}

TEST(LootCrate, OneCounterAdvancesAStepAndTheRevealComesOnceAtStep80) {
    test::DroneScreenRig r;
    obj_lootbox_open* box = grant(r, {"d", "3", "r", "true"});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title_string, "Gold Loot Crate");
    EXPECT_EQ(box->crate_sprite, "spr_lootcrate_gold");
    EXPECT_DOUBLE_EQ(box->x, 16);
    EXPECT_DOUBLE_EQ(box->y, 192);
    EXPECT_EQ(box->depth, -100);
    r.step(29);
    EXPECT_EQ(box->animation_frame, 29);
    EXPECT_EQ(box->cancel_button, 0) << "no buttons before step 30";
    r.step();
    EXPECT_DOUBLE_EQ(box->lootbox_scale, 3.5);
    // The command ran between two steps, so its 30-step timer counts from the next one.
    r.step();
    EXPECT_NE(box->cancel_button, 0);
    EXPECT_NE(box->ok_button, 0);
    // Five counts share one value of this division: 2 / 5 is 0 here, 5 / 5 is 1 three steps later
    // and 20 / 5 is 4 at the end of the opening.
    EXPECT_EQ(box->lootcrate_frame / 5, 0);
    r.step(3); // counters 3 to 5 of the opening
    EXPECT_EQ(box->lootcrate_frame, 5);
    r.step(15);
    EXPECT_EQ(box->lootcrate_frame, 20);
    EXPECT_EQ(box->lootcrate_frame / 5, 4);
    // This brings the total to 79 steps since the command (29 + 1 + 1 + 3 + 15 + 30), one short of
    // the reveal.
    r.step(30);
    EXPECT_EQ(box->item_frame, 30);
    EXPECT_EQ(box->title_string, "Gold Loot Crate") << "not yet revealed at step 79";
    r.step();
    EXPECT_EQ(box->title_string, "Sentry");
    EXPECT_EQ(box->rarity_print_string, "Rare Drone");
    // The marker makes a second reveal visible, since that would write "Sentry" over it.
    box->title_string = "seen";
    r.step(5);
    EXPECT_EQ(box->title_string, "seen") << "the reveal runs once";
}

TEST(LootCrate, ScalesEaseFromHalfToThreeAndAHalf) {
    EXPECT_DOUBLE_EQ(obj_lootbox_open::scale_of(0), 0.5);
    // The three values fit 0.5 + 3 * (step / 30)^3: half way gives 0.5 + 3 * 0.125 = 0.875, where
    // a straight line would give 2.
    EXPECT_DOUBLE_EQ(obj_lootbox_open::scale_of(15), 0.875);
    EXPECT_DOUBLE_EQ(obj_lootbox_open::scale_of(30), 3.5);
}

TEST(LootCrate, TheRevealNamesTheItemByKindAndSurvivesBadIds) {
    struct Case {
        std::vector<std::string> args;
        std::string title, rarity, description;
    };
    // An unknown rarity leaves its word empty but keeps the space before "Drone", and an unknown
    // kind leaves the closed crate's title. The ids 99, 1e300 and 1.5 name no drone, yet the
    // rarity line is still filled in from the kind.
    const Case cases[] = {
        {{"h", "2", "u"}, "Pilot Helmet", "Uncommon Wearable", "Scratched, dented and still in one piece."},
        {{"d", "3", "x"}, "Sentry", " Drone", ""},
        {{"z", "1", "c"}, "Loot Crate", "Common", ""},
        {{"d", "99", "c"}, "Loot Crate", "Common Drone", ""},
        {{"d", "1e300", "c"}, "Loot Crate", "Common Drone", ""},
        {{"d", "1.5", "c"}, "Loot Crate", "Common Drone", ""},
    };
    for (const Case& k : cases) {
        test::DroneScreenRig r;
        obj_lootbox_open* box = grant(r, k.args);
        ASSERT_NE(box, nullptr);
        r.step(85);
        EXPECT_EQ(box->title_string, k.title) << k.args[0] << k.args[1];
        EXPECT_EQ(box->rarity_print_string, k.rarity) << k.args[0] << k.args[1];
        EXPECT_EQ(box->desc_string, k.description) << k.args[0] << k.args[1];
    }
}

TEST(LootCrate, EitherButtonClosesItAndSendsOneAcknowledgement) {
    for (int buttons : {0, 1, 2}) { // the OK button, the close button, both
        test::DroneScreenRig r;
        obj_lootbox_open* box = grant(r, {"f", "5", "c"});
        ASSERT_NE(box, nullptr);
        // The buttons exist only from the 31st step after the command; looked up earlier, both ids
        // would still be 0.
        r.step(31);
        // The local names and the field names cross: ok comes from cancel_button and close from
        // ok_button. The presses below go by the locals.
        auto* ok = r.c().world.find_as<obj_kd_button>(box->cancel_button);
        auto* close = r.c().world.find_as<obj_kd_button>(box->ok_button);
        ASSERT_TRUE(ok && close);
        if (buttons != 1) test::pointer_down(r.c(), ok->x + 10, ok->y + 10);
        if (buttons == 1) test::pointer_down(r.c(), close->x + 24, close->y + 24);
        r.step();
        test::pointer_up(r.c(), 0, 0);
        if (buttons == 2) {
            test::pointer_down(r.c(), close->x + 24, close->y + 24);
            r.step();
            test::pointer_up(r.c(), 0, 0);
        }
        // Counted from the first press this is 6 steps with one button and 7 with both, so the
        // crate still stands in all three runs. The 4 steps after it go past the delay.
        r.step(5);
        EXPECT_EQ(r.c().world.count(obj_lootbox_open::kTypeName), 1) << "the press acts 7 steps later";
        r.step(4);
        EXPECT_EQ(r.c().world.count(obj_lootbox_open::kTypeName), 0);
        // Comparing the whole list also rules out a second message when both buttons were pressed.
        EXPECT_EQ(r.sent("sm_gotLootBox"), std::vector<std::string>{"sm_gotLootBox,beta#"}) << buttons;
    }
}

TEST(LootCrate, ANewCrateClosesTheScreenTheDialogAndTheOldCrateWithNothingSent) {
    test::DroneScreenRig r;
    r.open();
    StoreLinkFields* store = store_link(r.c().world);
    // A store link is made if the world has none, so that there is a pending purchase for the
    // crate to clear.
    if (!store) {
        r.c().world.create(kStoreLinkType, 0, 0);
        store = store_link(r.c().world);
    }
    ASSERT_NE(store, nullptr);
    store->pending_purchase = 1;
    open_information_box(r.c(), {0, 400, "Hello", "A dialog", rt::kNone, 0, true});
    ASSERT_NE(grant(r, {"d", "1", "c"}), nullptr);
    EXPECT_EQ(r.c().world.count(obj_nudrone_menu::kTypeName), 0);
    // The crate itself counts as a modal dialog, so 1 here means the information box is gone.
    EXPECT_EQ(r.c().world.count(obj_modal_dialog::kTypeName), 1) << "only the crate";
    EXPECT_EQ(store->pending_purchase, 0);
    ASSERT_NE(grant(r, {"d", "2", "c"}), nullptr);
    r.step(3);
    EXPECT_EQ(r.c().world.count(obj_lootbox_open::kTypeName), 1);
    // A crate replaced by a newer one goes without the message that a button press would send.
    EXPECT_TRUE(r.sent("sm_gotLootBox").empty());
}

} // namespace
