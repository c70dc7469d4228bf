// The older character screen and its dialogs through the loopback server, class "beta": the clothes
// request as it opens, Change Avatar waiting for a new face, the older auto-fire region, wearing from the
// cosmetic dialog, the scrap dialog's counting and messages, the item stats text, and the pieces the
// server may open alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/globals.h"
#include "core/state/inventories.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/progression/character/obj_character_menu.h"
#include "screens/progression/character/obj_cosmetic_dialog.h"
#include "screens/progression/character/obj_sell_dialog.h"
#include "screens/progression/character/obj_stats_dialog.h"
#include "store/obj_monetization_controller.h"
#include "support/character_rig.h"
#include "support/shop_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::CharacterRig;
using Texts = std::vector<std::string>;

// Opens the screen as the server does, by message. The result is null if none was made.
obj_character_menu* open_older(CharacterRig& k, const std::string& title = "Pilot") {
    k.send("bhv_openMenu,obj_character_menu," + title);
    return k.c().world.first_as<obj_character_menu>();
}

// Takes the base rig, so the character tests and the shop test below can share it. The target must
// not be null.
void call(test::AlertRig& k, rt::Instance* target, const std::string& action) {
    obj_kd_button caller;
    caller.action = action;
    k.c().world.call(target->id(), rt::kActionOp, &caller);
}

// The first check waits for one message; the second, twenty steps later, shows that the request is
// not repeated while no list arrives.
TEST(OlderCharacter, ItAsksForTheClothesOnceAndRestsAt128) {
    CharacterRig k;
    ASSERT_NE(open_older(k), nullptr);
    EXPECT_EQ(k.texts(1), Texts{"sm_ui,h,beta#"});
    k.r.step(20);
    EXPECT_EQ(k.texts(), Texts{"sm_ui,h,beta#"});
    EXPECT_EQ(k.c().world.first_as<obj_character_menu>()->y, 128);
    // The title is the player's name and not the "Pilot" of the message that opened it.
    EXPECT_EQ(k.c().world.first_as<obj_character_menu>()->menu_title, k.g().username);
}

TEST(OlderCharacter, ItsButtonsAndInventoryPanelSlideWithItAtEveryStep) {
    CharacterRig k;
    auto* m = open_older(k);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->y, 576);
    k.r.step(); // the controls come one step after the set-up
    // Measures each control from the screen's own corner, so the numbers stay the same only if
    // everything moves together. A control that vanished would shorten the list and fail the
    // comparison too.
    const auto places = [&] {
        std::vector<std::pair<double, double>> out;
        for (rt::InstanceId b : m->my_buttons)
            if (rt::Instance* i = k.c().world.find(b)) out.emplace_back(i->x - m->x, i->y - m->y);
        if (rt::Instance* p = k.c().world.find(m->inventory_panel))
            out.emplace_back(p->x - m->x, p->y - m->y);
        return out;
    };
    const auto first = places();
    ASSERT_EQ(first.size(), 6u) << "Enter Name or Sell, Change Avatar, Stats, two switches, the panel";
    EXPECT_EQ(first.back(), (std::pair<double, double>{54, 346}));
    // The comparison comes before each step, so the places are checked all the way along the slide
    // and not only at rest.
    for (int step = 0; step < 20; ++step) {
        EXPECT_EQ(places(), first) << "step " << step << " at " << m->y;
        k.r.step();
    }
    EXPECT_EQ(m->y, 128);
}

// The request carries no face; the server chooses it. Until avr really changes the button stays
// off, which keeps a second request from going out while the first is open.
TEST(OlderCharacter, ChangeAvatarAsksTheServerAndWaitsForANewFace) {
    CharacterRig k;
    auto* m = open_older(k);
    k.r.step(12); // past the first refresh, which enables the button
    call(k, m, "avatar");
    k.r.step();
    // Waits for two messages, since the clothes request from the opening comes first.
    EXPECT_EQ(k.texts(2).back(), "sm_changeAvatar,beta#");
    auto* b = k.c().world.find_as<obj_kd_button>(m->avatar_button);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->enabled, 0);
    k.r.step(30);
    EXPECT_EQ(b->enabled, 0) << "the same face keeps it waiting";
    k.r.stat("avr", "5");
    int steps = 0;
    // The limit of 40 ends the loop if the button never comes back, and the range below then
    // fails. A range is used because the button returns at a refresh and not at the very step the
    // stat arrives.
    while (b->enabled == 0 && steps < 40) {
        k.r.step();
        ++steps;
    }
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 21);
}

// The region is measured back from the right edge: from 158 to 60 units before it across, and from
// 252 to 332 down. The left and top edges count, the right and bottom ones do not. At 430 that is
// x 272 up to but not including 370.
TEST(OlderCharacter, TheAutoFireRegionLiesFromTheRightEdge) {
    struct Case {
        int view;
        double dx, dy;
        bool counts;
    };
    const Case cases[] = {{430, 430 - 158, 252, true},        {430, 430 - 60 - 0.1, 331.9, true},
                          {430, 430 - 158 - 0.1, 300, false}, {430, 430 - 60, 300, false},
                          {696, 696 - 158, 252, true},        {696, 696 - 100, 332, false}};
    for (const Case& e : cases) {
        CharacterRig k(e.view);
        k.r.stat("a_f", "1");
        k.r.step();
        auto* m = open_older(k);
        k.r.step(20);
        k.tap(m->x + e.dx, m->y + e.dy);
        k.r.step(2);
        // The stat starts at 1, and a tap that counts turns it to 2.
        EXPECT_EQ(getPlayerStat(k.c(), "a_f", "self"), e.counts ? 2 : 1)
            << e.view << " " << e.dx << "," << e.dy;
    }
}

// The list becomes four entries, 1, 12, 19 and 20, with quantities 1, 2, 1 and 3. Wearing position
// 1 takes out the whole entry with both copies, and items and quantities must close up together or
// they would no longer match.
TEST(OlderCharacter, WearingTheSecondOfFourEntriesSendsItsSlotAndKeepsTheOthersInOrder) {
    CharacterRig k;
    bhv_opInvNew(k.c(), "h", "1-12-12-19-20-20-20");
    auto* d = open_cosmetic_dialog(k.c(), 1, 54, 474, -60);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->item_type, "a_msk");
    EXPECT_EQ(open_cosmetic_dialog(k.c(), 0, 54, 474, -60), nullptr) << "one at a time";
    k.r.step(2);
    call(k, d, "wear");
    k.r.step();
    // This dialog names the slot by its stat key, a_msk, where the newer grid sends a number.
    EXPECT_EQ(k.texts(1).back(), "sm_equip,cos_12,a_msk,beta#");
    EXPECT_EQ(k.g().clothes_inventory_length, 3);
    EXPECT_EQ(k.g().clothes_inventory_items, (std::vector<int>{1, 19, 20}));
    EXPECT_EQ(k.g().clothes_inventory_quantities, (std::vector<int>{1, 1, 3}));
    EXPECT_FALSE(k.c().world.any(obj_cosmetic_dialog::kTypeName));
    // Also unlike the newer grid, which writes the look on the client at once.
    EXPECT_EQ(getPlayerString(k.c(), "a_msk", "self"), "") << "no stat is written";
}

// The panel's cell of entry n: six 50-unit cells a row, from (12, 43) of the panel's top left.
void tap_entry(CharacterRig& k, const rt::Instance& panel, int n) {
    // The 25 puts the tap in the middle of the cell. Entry 1 is 87 right and 68 down from the
    // panel's corner; entry 7 starts the second row's second cell, 87 right and 118 down.
    k.tap(panel.x + 12 + 50 * (n % 6) + 25, panel.y + 43 + 50 * (n / 6) + 25);
}

// Follows the whole path from tap to message at the narrowest and the widest view.
TEST(OlderCharacter, ATapOnACosmeticItemOpensItsDialogOverThePanelAndWearingItGoesOnTheWire) {
    for (int view : {430, 696}) {
        CharacterRig k(view);
        auto* m = open_older(k);
        k.r.step(20); // at rest
        auto* panel = k.c().world.find_as<obj_inventory_panel>(m->inventory_panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->inventory_type, obj_inventory_panel::kItems);
        tap_entry(k, *panel, 0);
        // A tap before the list has come must open nothing, since there is no entry behind the
        // cell yet.
        EXPECT_FALSE(k.c().world.any(obj_cosmetic_dialog::kTypeName)) << "the list has not arrived";
        k.send("bhv_opInvNew,h,1-12-12-19-20-20-20");
        k.r.step();
        tap_entry(k, *panel, 1);
        auto* d = k.c().world.first_as<obj_cosmetic_dialog>();
        ASSERT_NE(d, nullptr) << view;
        EXPECT_EQ(d->x, panel->x);
        EXPECT_EQ(d->y, panel->y);
        // The dialog leaves 54 units on either side: 322 wide at 430 and 588 at 696.
        EXPECT_EQ(d->width, view - 108);
        EXPECT_EQ(d->height, 344);
        // A lower depth is drawn in front.
        EXPECT_LT(d->depth, panel->depth) << "in front of the panel";
        EXPECT_EQ(d->item_number, 12);
        EXPECT_EQ(d->inventory_pos, 1);
        EXPECT_EQ(d->item_type, "a_msk");
        // The tap falls on another entry while the dialog is open; neither a new dialog nor a
        // change of item may follow.
        tap_entry(k, *panel, 0);
        EXPECT_EQ(k.c().world.first_as<obj_cosmetic_dialog>(), d) << "one dialog at a time";
        k.r.step(2);
        call(k, d, "wear");
        k.r.step();
        // The complete traffic of the scene, so the taps that were refused sent nothing.
        EXPECT_EQ(k.texts(), (Texts{"sm_ui,h,beta#", "sm_equip,cos_12,a_msk,beta#"})) << view;
    }
}

// The panel is still on its way up when the dialog is opened at its corner. The dialog has to end
// where the panel ends, or it would stay too low with its buttons out of reach.
TEST(OlderCharacter, ADialogOpenedWhileTheScreenSlidesRestsOverThePanelWithItsButtonsInView) {
    CharacterRig k;
    bhv_opInvNew(k.c(), "h", "1-12-19");
    auto* m = open_older(k);
    k.r.step(3);
    ASSERT_GT(m->y, 128) << "still sliding";
    auto* panel = k.c().world.find_as<obj_inventory_panel>(m->inventory_panel);
    ASSERT_NE(panel, nullptr);
    tap_entry(k, *panel, 0);
    auto* d = k.c().world.first_as<obj_cosmetic_dialog>();
    ASSERT_NE(d, nullptr);
    k.r.step(20);
    EXPECT_EQ(m->y, 128);
    EXPECT_EQ(d->y, panel->y);
    // All three buttons must have moved along with the dialog; up to 2 units above its top edge
    // are allowed.
    for (rt::InstanceId b : {d->ok_button, d->back_button, d->cancel_button}) {
        const rt::Instance* i = k.c().world.find(b);
        ASSERT_NE(i, nullptr);
        EXPECT_GE(i->y, d->y - 2);
        EXPECT_LE(i->y, d->y + d->height);
    }
}

// The first argument is the rarity as text and the second the slot's stat key. A rarity without a
// name, such as 7, leaves only the slot's word.
TEST(OlderCharacter, TheRarityLineNamesTheRarityAndTheSlot) {
    EXPECT_EQ(rarity_line("10", "a_hat"), "Rare Hat");
    EXPECT_EQ(rarity_line("0", "a_msk"), "Uncommon Mask");
    EXPECT_EQ(rarity_line("4", "sh_lvl"), "Common Ship Paint");
    EXPECT_EQ(rarity_line("7", "a_hat"), "Hat");
}

// Null once the scrap dialog is closed.
obj_sell_view* scrap_view(CharacterRig& k) {
    return k.c().world.first_as<obj_sell_view>();
}

std::vector<obj_sell_tree_item*> scrap_tiles(CharacterRig& k) {
    std::vector<obj_sell_tree_item*> out;
    for (rt::InstanceId id : scrap_view(k)->tree_items)
        if (auto* t = k.c().world.find_as<obj_sell_tree_item>(id)) out.push_back(t);
    return out;
}

// Twenty units in from the corner lies inside the tile.
void tap_tile(CharacterRig& k, const obj_sell_tree_item& t) {
    k.tap(t.x + 20, t.y + 20);
}

// A tap counts as long as the total is below 100 beforehand, so the total may pass it: 90 + 30
// gives 120, and the next tap adds nothing. The five items make two tiles, item 3 with four and
// item 7 with one.
TEST(ScrapDialog, TapsCountUntilTheTotalReaches100AndOkSendsEachCountedTile) {
    CharacterRig k;
    bhv_opInvNew(k.c(), "h", "3-3-3-3-7");
    auto* d = open_sell_dialog(k.c());
    k.r.step(2);
    ASSERT_NE(scrap_view(k), nullptr);
    std::vector<obj_sell_tree_item*> t = scrap_tiles(k);
    ASSERT_EQ(t.size(), 2u);
    d->scrap = 90;
    t[1]->value = 30;
    tap_tile(k, *t[1]);
    EXPECT_EQ(d->scrap, 120);
    tap_tile(k, *t[0]);
    EXPECT_EQ(d->scrap, 120) << "nothing more counts";
    // Resets the total only. The one piece already counted on the second tile stays counted and
    // turns up in the messages at the end.
    d->scrap = 0;
    t[0]->value = 25;
    tap_tile(k, *t[0]);
    tap_tile(k, *t[0]);
    k.r.step(6);
    // The OK button is kept in cancel_button. It follows the total at a refresh, so six steps pass
    // before each look at it.
    auto* ok = k.c().world.find_as<obj_kd_button>(d->cancel_button);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->enabled, 0);
    // Two taps of 25 made 50, too little for OK; the total is set by hand to exactly 100, the
    // lowest that enables it.
    d->scrap = 100;
    k.r.step(6);
    EXPECT_EQ(ok->enabled, 1);
    call(k, d, "ok");
    k.r.step();
    // One message for each counted tile, with item, count and the value of a single piece: two of
    // item 3 at 25 and one of item 7 at 30.
    EXPECT_EQ(k.texts(2), (Texts{"sm_siv,cos_03,2,25,beta#", "sm_siv,cos_07,1,30,beta#"}));
    EXPECT_FALSE(k.c().world.any(obj_sell_view::kTypeName));
}

// On the desktop the store is left as the rig sets it up and no purchase starts; on Android it is
// set to ready and one does.
TEST(ScrapDialog, BuyClosesTheDialogAndHandsTheCrateToTheStore) {
    for (const char* platform : {"desktop", "android"}) {
        test::ShopRig k(522, platform);
        const bool phone = std::string(platform) == "android";
        if (phone) k.r.n.t().platform().store.status_value = 1; // the phone's store is ready
        auto* d = open_sell_dialog(k.c());
        k.r.step(2);
        call(k, d, "buy");
        k.r.step(3);
        EXPECT_FALSE(k.c().world.any(obj_sell_dialog::kTypeName)) << platform;
        // The controller takes the product; only a ready store starts the purchase.
        EXPECT_EQ(k.money()->product_to_purchase, "") << platform;
        const auto& calls = k.r.n.t().platform().store.calls;
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "acquire:kd.bx.items.8") != calls.end(), phone)
            << platform;
        // Buying must not scrap anything, so none of the messages may be the one that OK sends for
        // a tile.
        for (const std::string& t : k.texts())
            EXPECT_EQ(t.rfind("sm_siv", 0), std::string::npos) << t;
    }
}

// Lines count from zero, and the text is compared exactly, spaces included: some bonuses have one
// before the percent sign and others do not. A multiplier shows as what it adds, 1.25 as +25. The
// 1.15 case needs rounding, since 1.15 - 1 lies just under 0.15 in floating point and cutting it
// off would give 14.
TEST(ItemStats, TheTextHasFifteenLinesWithItsOwnForms) {
    struct Case {
        std::string key, value;
        std::size_t line;
        std::string text;
    };
    const Case cases[] = {
        {"b_si", "45", 9, "*Boss Fire Rate Reduction : 1.50 seconds"},
        {"b_tr", "5", 13, "*Beam Charge Reduction: -0 taps"},
        {"ad_x", "1.5", 3, "Arms Damage Bonus: +50 %"},
        {"ad_x", "1.15", 3, "Arms Damage Bonus: +15 %"},
        {"md_x", "1.25", 5, "Missle Damage Bonus: +25 %"},
        {"a_type", "999", 2, "Crit Chance Bonus: +0%"},
    };
    for (const Case& e : cases) {
        CharacterRig k;
        k.r.stat(e.key, e.value);
        k.r.step();
        const std::string text = scr_getStatsString(k.c());
        std::vector<std::string> lines;
        std::size_t from = 0;
        // Cuts at each line break. The piece after the last break is added below, so fourteen
        // breaks make fifteen lines.
        for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
            lines.push_back(text.substr(from, at - from));
        lines.push_back(text.substr(from));
        ASSERT_EQ(lines.size(), 15u);
        EXPECT_EQ(lines[e.line], e.text) << e.key;
        EXPECT_EQ(lines[14], "* Found on rare items Only");
    }
}

// Each type is opened by the bare message, without the screen or dialog that normally makes it. It
// must get through three steps without the partner it would look for.
TEST(MadeAlone, EveryTypeTheServerOpensAloneSendsNothingButTheClothesRequest) {
    const char* types[] = {"obj_nucharacter_menu", "obj_nu_inventory",    "obj_nu_inv_item", "obj_text_modal",
                           "obj_character_menu",   "obj_cosmetic_dialog", "obj_sell_dialog", "obj_sell_view",
                           "obj_sell_tree_item",   "obj_stats_dialog"};
    for (const char* type : types) {
        CharacterRig k;
        k.send(std::string("bhv_openMenu,") + type + ",Alone");
        k.r.step(3);
        // Passes with no message at all; if there are any, each must be the clothes request.
        for (const std::string& t : k.texts())
            EXPECT_EQ(t, "sm_ui,h,beta#") << type;
        // These four are parts of another screen or dialog and have to be gone after the three
        // steps. For the other types only the messages are checked.
        const bool orphan = std::string(type) == "obj_nu_inventory" ||
                            std::string(type) == "obj_nu_inv_item" || std::string(type) == "obj_sell_view" ||
                            std::string(type) == "obj_sell_tree_item";
        if (orphan) {
            EXPECT_FALSE(k.c().world.any(type)) << type;
        }
    }
}

} // namespace
