// The SHOP through the real dispatcher and the loopback server, class "beta": its report, tabs and rows,
// the Bundles list by the player's stats, what a press on a row's buy area does on each platform and
// server, the boost dialog and its request, the pull-back timers, and the prices it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "store/obj_store_item_panel.h"
#include "store/obj_store_menu.h"
#include "store/obj_tab_panel.h"
#include "support/shop_rig.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::ShopRig;
using Texts = std::vector<std::string>;

// Everything after the product id in the purchase message a desktop row sends. Commas part the
// fields, the class name comes last and # ends the message, so a test joins a product id in front
// of it and compares the whole text.
const std::string kTestPurchaseTail = ",desktop_test_token,desktop_test_signature,desktop_test_order,P,beta#";

// Reads the states in the order of the shop's own tab_buttons list, which is Bundles, Gems,
// Boosts. The selected tab reads 0 and the other two 1. An id that no longer names a toggle button
// is skipped, so a missing tab makes the list shorter and the comparison fails.
std::vector<int> tab_states(ShopRig& k) {
    std::vector<int> out;
    for (rt::InstanceId id : k.shop()->tab_buttons)
        if (auto* b = k.c().world.find_as<obj_kd_button_toggle>(id)) out.push_back(b->button_state);
    return out;
}

// Runs at three widths because the tabs and rows follow the view. At 522 the tabs' left edges are
// 56, (522 - 91) / 2 = 215.5 and 522 - 56 - 91 = 375. The rows keep 60 free on either side, so
// they are 402 wide.
TEST(Shop, OpensReportingItselfSeenWithItsTabsAndTheBundlesRowsInPlace) {
    for (int width : {430, 522, 696}) {
        ShopRig k(width);
        obj_store_menu* s = k.open_shop();
        EXPECT_EQ(k.texts(1), (Texts{"wm_lookedPD,store,beta#"})) << width;
        const double lefts[3] = {56, (width - 91) / 2.0, width - 56 - 91.0};
        for (std::size_t t = 0; t < 3; ++t) {
            auto* b = k.c().world.find_as<obj_kd_button_toggle>(s->tab_buttons[t]);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->x, lefts[t]);
            EXPECT_EQ(b->y, 256 + 97);
            EXPECT_EQ(b->width, 91);
            EXPECT_EQ(b->height, 35);
        }
        EXPECT_EQ(tab_states(k), (std::vector<int>{0, 1, 1}));
        EXPECT_EQ(s->nameplate_sprite, 5);
        const auto rows = k.rows();
        ASSERT_EQ(rows.size(), 6u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->x, 60);
            // The first row's top is 256 + 80 + 74 = 410, and the step of 178 is a row's height of
            // 162 and a gap of 16, so the sixth row starts at 1300. Other tests here count on the
            // 410.
            EXPECT_EQ(rows[i]->y, 256 + 80 + 74 + 178.0 * static_cast<double>(i));
            EXPECT_EQ(rows[i]->width, width - 120);
            EXPECT_EQ(rows[i]->height, 162);
        }
    }
}

// The argument of open_shop picks the first tab: 0 gives Gems, and leaving it out gives Bundles.
// The gems rows are in the product table's falling order, so rows()[3] is kd.bx.gems.2, the row
// the purchase tests press.
TEST(Shop, OpenedOnGemsItSelectsGemsAndThenBundlesOnItsButton) {
    ShopRig k;
    obj_store_menu* s = k.open_shop(0);
    EXPECT_EQ(tab_states(k), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(s->nameplate_sprite, 6);
    EXPECT_EQ(k.products(),
              (Texts{"kd.bx.gems.5", "kd.bx.gems.4", "kd.bx.gems.3", "kd.bx.gems.2", "kd.bx.gems.0"}));
    k.press_tab("items");
    EXPECT_EQ(tab_states(k), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(s->nameplate_sprite, 5);
    EXPECT_EQ(k.products().front(), "kd.bx.items.10");
}

// Pressing the tab that is already selected is no idle press: it throws the panel away and builds
// a new one with its rows back at the top.
TEST(Shop, TheBoostsTabHasATallFourthRowAndTheSelectedTabRebuildsFromTheStart) {
    ShopRig k;
    obj_store_menu* s = k.open_shop();
    k.press_tab("boosts");
    EXPECT_EQ(s->nameplate_sprite, 7);
    auto rows = k.rows();
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->height, i == 3 ? 222 : 162) << i;
    // The rows are stacked by each one's own height, not by a fixed step: the fourth starts at 410
    // + 3 * 178 = 944 and the fifth at 944 + 222 + 16 = 1182.
    EXPECT_EQ(rows[4]->y, rows[3]->y + 222 + 16);
    for (obj_store_item_panel* row : rows)
        row->y -= 200; // scrolled up
    // The id is kept and not the pointer, since the press destroys the panel; looking up an id
    // that is gone gives null.
    const rt::InstanceId old_panel = k.c().world.first_as<obj_tab_panel>()->id();
    k.press_tab("boosts");
    EXPECT_EQ(k.c().world.find(old_panel), nullptr);
    ASSERT_FALSE(k.rows().empty());
    // The old rows stood at 410 - 200 = 210, so 410 shows that the new rows did not take over the
    // scroll position.
    EXPECT_EQ(k.rows().front()->y, 410);
    EXPECT_EQ(k.c().world.count(obj_tab_panel::kTypeName), 1u);
}

TEST(Shop, TheBundlesTabListsAndMarksItsRowsByRemoveAdsAndAutoFire) {
    struct Case {
        const char *af_b, *a_f;
        Texts products;
        std::vector<int> states;
    };
    const Case cases[] = {
        {"0",
         "0",
         {"kd.bx.items.10", "kd.bx.items.7", "kd.bx.items.5", "kd.bx.items.6", "kd.bx.items.9",
          "kd.bx.items.8"},
         {0, 0, 0, 1, 0, 0}},
        {"1", "1", {"kd.bx.items.11", "kd.bx.items.6", "kd.bx.items.9", "kd.bx.items.8"}, {0, 0, 0, 0}},
        {"1", "5", {"kd.bx.items.9", "kd.bx.items.8"}, {0, 0}},
        {"-1", "3", {"kd.bx.items.10", "kd.bx.items.7", "kd.bx.items.9", "kd.bx.items.8"}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ShopRig k;
        k.r.stat("af_b", c.af_b);
        k.r.stat("a_f", c.a_f);
        k.open_shop();
        EXPECT_EQ(k.products(), c.products) << c.af_b << " " << c.a_f;
        std::vector<int> states;
        for (const obj_store_item_panel* row : k.rows())
            states.push_back(row->state);
        EXPECT_EQ(states, c.states) << c.af_b << " " << c.a_f;
        if (c.products.front() == "kd.bx.items.11") {
            // table_index is the place in the product table, not in the list shown: this row comes
            // first and still has index 6. The table's matching row is one further down, so the
            // price slot is read from row 7, column 4.
            EXPECT_EQ(k.rows().front()->table_index, 6);
            EXPECT_EQ(k.rows().front()->price_slot, k.g().iap_data_items.at(7, 4));
        }
        // The label must be drawn exactly when some row is in state 1, which is the first case
        // alone. Its row is the fourth, at 944 before the shift below and 644 after it.
        const bool needs = std::find(states.begin(), states.end(), 1) != states.end();
        for (obj_store_item_panel* row : k.rows())
            row->y -= 300; // every row in the viewport
        // find_text looks at what has been drawn, so the moved rows need a step before the label
        // can be found.
        k.r.step();
        EXPECT_EQ(k.r.n.t().platform().renderer.find_text("Need Auto Fire") != nullptr, needs);
    }
}

// The buy area reaches 50 to either side of its middle and 18 up and down. Its left and top edges
// are outside and its right and bottom edges inside. The row's own top must also be more than 252:
// 253 buys and 252 does not.
TEST(Shop, ARowBuysOnlyOnAPressInItsBuyAreaWithItsTopLowEnoughInStateZeroAndNoDialogOpen) {
    enum class Setup { None, TopAt253, TopAt252, StateOne, SlotMinusOne, Dialog };
    struct Case {
        const char* name;
        Setup setup;
        double dx, dy; // from the buy area's middle
        bool buys;
    };
    const Case cases[] = {
        {"middle", Setup::None, 0, 0, true},
        {"left edge out", Setup::None, -50, 0, false},
        {"just inside the left edge", Setup::None, -49.5, 0, true},
        {"right edge in", Setup::None, 50, 0, true},
        {"past the right edge", Setup::None, 50.5, 0, false},
        {"top edge out", Setup::None, 0, -18, false},
        {"bottom edge in", Setup::None, 0, 18, true},
        {"below the bottom edge", Setup::None, 0, 18.5, false},
        {"top at 253", Setup::TopAt253, 0, 0, true},
        {"top at 252", Setup::TopAt252, 0, 0, false},
        {"state 1", Setup::StateOne, 0, 0, false},
        {"slot -1", Setup::SlotMinusOne, 0, 0, false},
        {"under a dialog", Setup::Dialog, 0, 0, false},
    };
    for (const Case& c : cases) {
        ShopRig k;
        // On this server type a desktop purchase goes out as a message and closes the shop, which
        // gives the cases two results to check.
        k.g().server_type = "Test";
        k.open_shop();
        obj_store_item_panel* row = k.rows().front();
        if (c.setup == Setup::TopAt253 || c.setup == Setup::TopAt252) {
            const double top = c.setup == Setup::TopAt253 ? 253 : 252;
            // The rows move together, by 253 - 410 = -157 or by -158, so their spacing stays as it
            // was built.
            for (obj_store_item_panel* r : k.rows())
                r->y += top - 410;
        }
        if (c.setup == Setup::StateOne) row->state = 1;
        if (c.setup == Setup::SlotMinusOne) row->price_slot = "-1";
        if (c.setup == Setup::Dialog) open_information_box(k.c(), {.width = 300, .title = "t", .body = "b"});
        // Worked out after the setup, because two of the cases move the row. For an unmoved row at
        // 522 the middle is 60 + 402 - 60 = 402 across and 410 + 162 - 34 = 538 down. The row must
        // not be used after the press, as a purchase closes the shop and its rows go with it.
        const double mx = row->x + row->width - 60, my = row->y + row->height - 34;
        // Hold the list where it is: a press also starts a drag of the rows.
        k.press(mx + c.dx, my + c.dy);
        const Texts sent = k.texts();
        const Texts bought = {"wm_lookedPD,store,beta#", "sm_pIAP,kd.bx.items.10" + kTestPurchaseTail};
        EXPECT_EQ(sent, c.buys ? bought : Texts{"wm_lookedPD,store,beta#"}) << c.name;
        EXPECT_EQ(k.shop() == nullptr, c.buys) << c.name;
    }
}

// Two things hold the message back: the server type, where Retail sends nothing and the other
// three types do, and the token. A token with a comma or a # is refused, since these characters
// part the fields and end the message. When nothing is sent the shop stays open.
TEST(Shop, TheDesktopTestPurchaseGoesOnlyToADevelopmentOrLocalServer) {
    struct Case {
        const char* server_type;
        const char* token;
        bool sent;
    };
    const Case cases[] = {{"Test", "desktop_test_token", true},
                          {"Tap Brevix Test Local", "desktop_test_token", true},
                          {"production", "desktop_test_token", true},
                          {"Retail", "desktop_test_token", false},
                          {"Test", "a,b", false},
                          {"Test", "a#", false}};
    for (const Case& c : cases) {
        ShopRig k;
        k.g().server_type = c.server_type;
        k.c().settings.set("test_purchase_token", c.token);
        k.open_shop(0);
        k.press_buy(*k.rows()[3]);
        const Texts sent = k.texts();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.size(), c.sent ? 2u : 1u) << c.server_type;
        if (c.sent) {
            EXPECT_EQ(sent.back(), "sm_pIAP,kd.bx.gems.2" + kTestPurchaseTail);
        }
        EXPECT_EQ(k.shop() == nullptr, c.sent) << c.server_type;
        // rfind from position 0 is a test for how the text begins: on the desktop the last call to
        // the platform's store, if there is one, is no acquire.
        EXPECT_TRUE(k.r.n.t().platform().store.calls.empty() ||
                    k.r.n.t().platform().store.calls.back().rfind("acquire", 0) != 0);
    }
}

// The phones do not send sm_pIAP from the row. The product goes through the controller to the
// platform's store as an acquire call, and the controller's product_to_purchase is empty again
// afterwards.
TEST(Shop, OnThePhonesARowHandsItsProductToTheControllerAndTheShopStaysOpen) {
    for (const char* platform : {"android", "ios"}) {
        ShopRig k(522, platform);
        k.g().server_type = "Test";
        k.r.n.t().platform().store.status_value = 1; // the store is ready
        k.open_shop(0);
        k.press_buy(*k.rows()[3]);
        EXPECT_NE(k.shop(), nullptr) << platform;
        for (const std::string& t : k.texts())
            EXPECT_EQ(t.rfind("sm_pIAP", 0), std::string::npos) << t;
        const auto& calls = k.r.n.t().platform().store.calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "acquire:kd.bx.gems.2"), calls.end()) << platform;
        EXPECT_EQ(k.money()->product_to_purchase, "") << platform; // the controller took the product
    }
}

// Needs an open shop. It selects Boosts, brings the row's top to 500 and presses its buy area,
// because a row whose top is at 252 or less ignores the press. The index counts from 0, and
// callers check the returned dialog for null.
obj_modal_dialog* open_boost(ShopRig& k, std::size_t index) {
    k.press_tab("boosts");
    obj_store_item_panel* row = k.rows()[index];
    for (obj_store_item_panel* r : k.rows())
        r->y -= row->y - 500; // the row in reach
    k.press_buy(*row);
    return k.dialog();
}

TEST(Shop, TheBoostDialogOffersGemsOrScrapAndNamesTheGoldBountysWorth) {
    struct Case {
        std::size_t index;
        int level;
        const char* body;
    };
    // Row 0 is paid in gems and row 4 in scrap. The level changes only how the bounty is written:
    // $1M at 93, and from the case at 94 a 1.0M with two spaces before it, which must stay in the
    // expected text.
    const Case cases[] = {
        {0, 93, "Purchase boost for 20 gems?\nDescription:\nCall in an instant gold bounty worth $1M Gold."},
        {0, 94,
         "Purchase boost for 20 gems?\nDescription:\nCall in an instant gold bounty worth  1.0M Gold."},
        {4, 10, "Purchase boost for 800 scrap?\nDescription:\nRefuel every fighter in your hangar at once."},
    };
    for (const Case& c : cases) {
        ShopRig k;
        k.g().level = c.level;
        k.open_shop();
        obj_modal_dialog* d = open_boost(k, c.index);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->body_string, c.body);
        EXPECT_EQ(d->x, 16);
        EXPECT_EQ(d->y, 128);
        EXPECT_EQ(d->width, 522 - 32);
        EXPECT_EQ(d->height, 556);
        EXPECT_EQ(d->draw_things, 0);
        // The boosts table is also read one row past the index, so row 0 of the list takes its
        // title from table row 1, column 0.
        EXPECT_EQ(d->title_string, k.g().iap_data_boosts.at(static_cast<int>(c.index) + 1, 0));
        EXPECT_EQ(d->action, "purchase_boost");
    }
}

// The dialog does not depend on the shop below it: with every menu closed first, OK still sends
// the same request. A boost has no store receipt, so x fills the token, signature and order
// fields, and X stands in place of the P of a product purchase.
TEST(Shop, TheBoostOkSendsTheRequestAndClosesTheShopAlsoAfterAPressAboveItClosedIt) {
    for (bool closed_first : {false, true}) {
        ShopRig k;
        k.open_shop();
        ASSERT_NE(open_boost(k, 0), nullptr);
        if (closed_first) close_every_menu(k.c()); // as a press above the SHOP's top edge does
        k.press_dialog("ok");
        EXPECT_EQ(k.texts().back(), "sm_pIAP,bst_gold_bounty,x,x,x,X,beta#") << closed_first;
        EXPECT_EQ(k.shop(), nullptr);
        EXPECT_EQ(k.dialog(), nullptr);
        EXPECT_EQ(k.c().world.count(obj_tab_panel::kTypeName), 0u);
    }
}

// The steps are counted by hand here, so the parts depend on each other: each starts from the
// positions the one before has left.
TEST(Shop, TheTabPanelPullsTheListBackSixteenAStep) {
    ShopRig k;
    k.open_shop();
    auto* panel = k.c().world.first_as<obj_tab_panel>();
    // Pulled down too far: timer 0 lifts the rows until the first one's top is above 252 + its height.
    for (obj_store_item_panel* r : k.rows())
        r->y += 40;
    panel->set_timer(obj_tab_panel::kMoveUpTimer, 1);
    k.r.step(4);
    // The limit is 252 + 162 = 414. The first row goes 450, 434, 418, 402, and since 402 is past
    // the limit the fourth step changes nothing. A list at rest, at 410, is within the limit too.
    EXPECT_EQ(k.rows().front()->y, 450 - 16 - 16 - 16 + 0.0);
    // Pulled up past the end: every step lowers the rows while the last one's top is above the panel's top +
    // its height.
    for (obj_store_item_panel* r : k.rows())
        r->y -= 1200;
    // Read after the rows were moved: the last one was at 402 + 890 = 1292 and is now at 92, high
    // enough for the panel to lower it by itself.
    const double last = k.rows().back()->y;
    k.r.step();
    EXPECT_EQ(k.rows().back()->y, last + 16);
    // Timer 1 lowers them once, and again while the last one is above 20 + its height.
    const double first = k.rows().front()->y;
    // The last row is now at 108, above 20 + 162 = 182, so the timer may repeat. That is why the
    // check below asks for at least 16 * 3 = 48 and not for an exact place.
    panel->set_timer(obj_tab_panel::kMoveDownTimer, 1);
    k.r.step(2);
    EXPECT_GE(k.rows().front()->y, first + 48); // two steps' lowering and the timer's
    // The destroyed screen takes the tab panel and every row with it.
    const auto rows = k.rows();
    close_every_menu(k.c());
    k.r.step();
    EXPECT_EQ(k.c().world.count(obj_tab_panel::kTypeName), 0u);
    EXPECT_EQ(k.c().world.count(obj_store_item_panel::kTypeName), 0u);
    EXPECT_EQ(k.c().world.count(obj_kd_button_toggle::kTypeName), 0u);
}

// The prices can arrive after the shop has opened. The row looks its slot up in costs again when
// it is drawn, so a changed entry shows after one step without rebuilding the tab.
TEST(Shop, ARowShowsAStorePriceAtOnce) {
    ShopRig k;
    k.open_shop(0);
    k.g().costs[4] = "4.49 EUR"; // the first row's slot
    k.r.step();
    EXPECT_NE(k.r.n.t().platform().renderer.find_text("4.49 EUR"), nullptr);
    k.rows()[0]->price_slot = "99";
    k.r.step(); // a slot outside the prices shows no price, and nothing breaks
    EXPECT_NE(k.shop(), nullptr);
}

} // namespace
