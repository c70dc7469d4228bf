// The trees and their node dialogs through the real dispatcher and the loopback server, class "beta":
// premium purchases (once a visit), the prerequisite and balance refusals, "Get Gems", "Unbuy" over
// children and a grandchild, the pick boundaries, the tap gate, the new look after a prestige, and the
// screens the server opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/level/hud/obj_prestige_resource_display.h"
#include "battle/ships/ship_looks.h"
#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/obj_prestige_menu_dialog.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/prestige/prestige_run.h"
#include "store/obj_store_menu.h"
#include "support/prestige_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::PrestigeRig;
using Texts = std::vector<std::string>;

// Gives the first display in the world, or null when there is none. The callers read its strings
// without a null check, so the prestige screen has to be open first.
obj_prestige_resource_display* display(PrestigeRig& k) {
    return k.c().world.first_as<obj_prestige_resource_display>();
}

TEST(PremiumTree, EnoughGemsBuyTheNodeOnceAndOneGemTooFewShakesThePrice) {
    // The two balances sit either side of the price: 50 gems buy the node and 49 do not. The third
    // rig argument is the gem balance as text.
    for (const std::string gems : {"50", "49"}) {
        PrestigeRig k(522, "0", gems);
        ASSERT_NE(k.open_premium(), nullptr);
        // The mark is set after the screen has opened, so what is compared below is only what the
        // pick itself sent.
        k.mark();
        k.pick(0, "ok_prem", true);
        const bool bought = gems == "50";
        EXPECT_EQ(k.sent_since_mark(), bought ? Texts{"sm_bpti,g,prm_500,beta#"} : Texts{}) << gems;
        EXPECT_EQ(k.g().premium_menu_status.at(0), bought ? 1 : 0) << gems;
        // A paid pick closes its dialog. A refused one leaves it open, and the shake is then read
        // from the dialog's own fields.
        auto* d = k.c().world.first_as<obj_premium_menu_dialog>();
        EXPECT_EQ(d != nullptr, !bought) << gems;
        if (d) {
            EXPECT_EQ(d->zazz_premium, 1);
            EXPECT_GT(d->zazz_time, 50);
        }
    }
}

// With 1000 gems the price cannot be what stops the purchase, so the refusal comes from node 0 not
// being owned. Unlike a refusal for the balance, this one closes the dialog as well.
TEST(PremiumTree, APrerequisiteNotOwnedShakesAndClosesTheDialogWithoutAWord) {
    PrestigeRig k(522, "0", "1000");
    k.open_premium();
    k.mark();
    k.pick(1, "ok_prem", true);
    EXPECT_EQ(k.sent_since_mark(), Texts{});
    EXPECT_FALSE(k.c().world.any(obj_modal_dialog::kTypeName));
    EXPECT_EQ(k.g().premium_menu_status.at(1), 0);
    // The shake lands on node 0, the missing prerequisite, and not on node 1 that was picked, so
    // the player sees what to buy first.
    EXPECT_GT(k.node(0, true)->zazz_time, 50);
}

TEST(PremiumTree, ACardIsSentOnceAVisitEvenWhenAnOwnedListClearsTheNodeAgain) {
    PrestigeRig k(522, "0", "1000");
    k.open_premium();
    k.mark();
    k.pick(0, "ok_prem", true);
    // An owned list that does not name the node sets its status back to 0. The two steps let the
    // list arrive before the status is read.
    k.send("bhv_opInvNew,c,x");
    k.r.step(2);
    // The status must be 0 here, or the second pick could be refused merely because the node
    // counts as owned. With it cleared, something other than the status has to remember the
    // purchase.
    EXPECT_EQ(k.g().premium_menu_status.at(0), 0);
    k.pick(0, "ok_prem", true);
    // Two picks, one message: the second pick sends nothing yet still closes its dialog.
    EXPECT_EQ(k.sent_since_mark(), Texts{"sm_bpti,g,prm_500,beta#"});
    EXPECT_FALSE(k.c().world.any(obj_modal_dialog::kTypeName));
}

TEST(PremiumTree, GetGemsOpensTheShopOnGemsWithThePremiumScreenGoneAndTheBarBack) {
    // Ten gems are below the price of node 0, the shortage in which a player would ask for more
    // gems.
    PrestigeRig k(522, "0", "10");
    k.open_premium();
    k.pick(0, "get_gems", true);
    k.r.step();
    auto* shop = k.c().world.first_as<obj_store_menu>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->start_on_items, 0);
    EXPECT_EQ(shop->menu_title, "SHOP");
    EXPECT_EQ(k.premium(), nullptr);
    auto* bar = k.c().world.first_as<obj_menu_bar>();
    ASSERT_NE(bar, nullptr);
    // Button 0 is the sign that the bar has its buttons back. The bar object alone proves nothing,
    // because it also exists while an upgrade screen keeps the buttons away.
    EXPECT_NE(bar->button(k.c(), 0), nullptr);
}

TEST(PrestigeTree, UnbuyDropsTheNodeAndItsDirectChildrenEachFromItsOwnCurrency) {
    PrestigeRig k;
    k.open_prestige();
    k.pick(0, "ok");      // stardust 3
    k.pick(1, "ok_prem"); // gems 5, a child of 0
    k.pick(2, "ok");      // stardust 1, a child of 0
    k.pick(6, "ok");      // stardust 3, a child of 1: a grandchild of 0
    obj_prestige_menu* s = k.prestige();
    ASSERT_NE(s, nullptr);
    // Stardust picked is 3 + 1 + 3 = 7, from nodes 0, 2 and 6. Node 1 was paid in gems, so its 5
    // stands in the other total.
    EXPECT_EQ(s->working_prestige, 7);
    EXPECT_EQ(s->working_premium, 5);
    k.pick(0, "cancel");
    const NodeStatus& st = k.g().prestige_menu_status;
    // Status 2 means picked but not yet paid for, and 0 means free. Dropping node 0 takes 1 and 2
    // with it but goes one level deep only, so node 6 stays picked although its parent 1 is gone.
    EXPECT_EQ((std::vector<int>{st.at(0), st.at(1), st.at(2), st.at(6)}), (std::vector<int>{0, 0, 0, 2}));
    // Of the 7 stardust, 3 for node 0 and 1 for node 2 come back, which leaves the 3 of node 6.
    // The 5 gems of node 1 return to the gem total, not to stardust.
    EXPECT_EQ(s->working_prestige, 3);
    EXPECT_EQ(s->working_premium, 0);
    // The display shows the balance less what is picked: 100 - 3 = 97 stardust and 100 - 0 = 100
    // gems.
    EXPECT_EQ(display(k)->prestige_cur_string, "97");
    EXPECT_EQ(display(k)->premium_cur_string, "100");
}

TEST(PrestigeTree, APickPassesUpToTheBalanceWithWhatIsPickedAndShakesPastIt) {
    struct Case {
        bool gems;
        double price;
        bool passes;
        std::string text;
    };
    // With 60 of 100 already picked, a price of 40 makes exactly 100 and passes, leaving "0". A
    // price of 41 makes 101 and is refused. Both currencies must draw the line at the same place.
    for (const Case& e : {Case{false, 40, true, "0"}, Case{false, 41, false, ""}, Case{true, 40, true, "0"},
                          Case{true, 41, false, ""}}) {
        PrestigeRig k;
        k.open_prestige();
        // The total and the price are written straight into the screen and the node, so the
        // boundary does not depend on the costs in the tree's data.
        obj_prestige_menu* s = k.prestige();
        (e.gems ? s->working_premium : s->working_prestige) = 60;
        (e.gems ? k.node(0)->premium_cost : k.node(0)->prestige_cost) = e.price;
        k.pick(0, e.gems ? "ok_prem" : "ok");
        const std::string where = std::string(e.gems ? "gems " : "stardust ") + std::to_string(e.price);
        EXPECT_EQ(k.g().prestige_menu_status.at(0), e.passes ? 2 : 0) << where;
        // A refused pick must leave the total at 60, since adding the price before the check would
        // spoil later picks.
        EXPECT_EQ((e.gems ? s->working_premium : s->working_prestige), e.passes ? 100 : 60) << where;
        auto* d = k.c().world.first_as<obj_prestige_menu_dialog>();
        EXPECT_EQ(d == nullptr, e.passes) << where;
        if (d) {
            EXPECT_EQ(e.gems ? d->zazz_premium : d->zazz_prestige, 1) << where;
        }
        if (e.passes) {
            EXPECT_EQ(e.gems ? display(k)->premium_cur_string : display(k)->prestige_cur_string, e.text)
                << where;
        }
    }
}

TEST(PrestigeTree, ATapOpensTheDialogOnlyAboveTheButtonStripInsideTheCanvasOnAnOpenNodeWithoutADialog) {
    struct Case {
        std::string name;
        long long node;
        double x, y; // where the node is put; NaN keeps its place
        bool dialog_first;
        bool opens;
    };
    // NaN compares unequal even to itself, so the cases with it are told apart by std::isnan and
    // not by ==.
    const double keep = std::nan("");
    // The strip begins between 847 and 848, so these two rows fix the limit to one unit. Node 6
    // counts as locked because its parent, node 1, has not been picked in a fresh rig.
    const Case cases[] = {
        {"open root", 0, keep, keep, false, true},     {"y 847", 0, 200, 847, false, true},
        {"y 848", 0, 200, 848, false, false},          {"outside the canvas", 0, 0, 300, false, false},
        {"a dialog open", 0, keep, keep, true, false}, {"locked", 6, keep, keep, false, false},
    };
    for (const Case& e : cases) {
        PrestigeRig k;
        k.open_prestige();
        obj_upgrade_tree_item* n = k.node(e.node);
        ASSERT_NE(n, nullptr);
        if (!std::isnan(e.x)) {
            n->x = e.x;
            n->y = e.y;
        }
        // The box opened here is a plain note, not a node dialog, so the case shows that another
        // kind of dialog blocks the tap too.
        if (e.dialog_first) open_information_box(k.c(), {16, 400, "Note", "", rt::kNone, 0, false});
        // The tap lands on the node's square, inside the canvas where the square is.
        const double px = n->x + (e.x == 0 ? 16 : 32), py = n->y + (e.y >= 847 ? 8 : 32);
        k.tap(px, py);
        EXPECT_EQ(k.c().world.any(obj_prestige_menu_dialog::kTypeName), e.opens) << e.name;
    }
}

TEST(PrestigeTree, TheNewLookFollowsTheHighestPickedShipNodeUnlessTheShipClassIsOneToFour) {
    struct Case {
        std::vector<long long> picked;
        std::string ship_class;
        int expect; // 0 none, 1..5 the tier look, 10 + n the look of ship n
    };
    // The class wins over the picks: nodes 0 and 27 give tier 5 with class 0, but ship 2's look
    // with class 2. Class 7 lies outside 1 to 4, so node 5 decides and gives tier 3. Class 4 needs
    // no pick at all.
    const Case cases[] = {{{0, 27}, "0", 5}, {{0, 27}, "2", 12}, {{}, "0", 0}, {{5}, "7", 3}, {{}, "4", 14}};
    for (const Case& e : cases) {
        PrestigeRig k;
        k.r.stat("shp_cl", e.ship_class);
        k.r.step();
        for (long long node : e.picked)
            k.g().prestige_menu_status.set(node, 2);
        // The value stays -1 when 0 is expected, which is the answer for no picked ship node and
        // no class. An expected 12 becomes ship 12 - 10 = 2, and an expected 5 becomes tier 5.
        rt::SpriteId want = -1;
        if (e.expect > 10)
            want = class_ship_look(k.c(), e.expect - 10);
        else if (e.expect > 0)
            want = tier_ship_look(k.c(), e.expect);
        EXPECT_EQ(look_after_prestige(k.c()), want) << e.ship_class << " " << e.expect;
    }
}

TEST(PrestigeTree, TheScreensTheServerOpensStandAtTheTopWithTheirCloseButton) {
    for (const std::string type : {"obj_prestige_menu", "obj_premium_menu"}) {
        PrestigeRig k;
        k.send("bhv_openMenu," + type);
        k.r.step();
        // The screen is looked up by its type name because the loop covers two classes. The cast
        // gives null if nothing of that name exists or it is no menu, and the assertion stops
        // there.
        auto* s = dynamic_cast<obj_menu*>(k.c().world.first(type));
        ASSERT_NE(s, nullptr) << type;
        EXPECT_EQ(s->y, 0) << type;
        rt::Instance* close = k.c().world.find(s->close_button);
        ASSERT_NE(close, nullptr) << type;
        EXPECT_EQ(close->y, 20) << type;
    }
}

TEST(PrestigeTree, AnUpgradeScreenOpenedOverTheOtherKeepsTheBarAwayAndOnePowerupDisplayGone) {
    PrestigeRig k;
    k.open_prestige();
    // The second screen is opened by the server while the first is still up, so one closes as the
    // other opens. The close must not bring the bar back under the new screen.
    k.send("bhv_openMenu,obj_premium_menu");
    k.r.step();
    ASSERT_NE(k.premium(), nullptr);
    EXPECT_EQ(k.prestige(), nullptr);
    auto* bar = k.c().world.first_as<obj_menu_bar>();
    ASSERT_NE(bar, nullptr);
    // The bar itself lives on without its buttons, so the missing button is the thing to check and
    // not a missing bar.
    EXPECT_EQ(bar->button(k.c(), 0), nullptr);
    EXPECT_FALSE(k.c().world.any("obj_powerup_display"));
    // Both screens use this display, so a count of 1 shows that the change of screens neither left
    // the old one behind nor lost the new one.
    EXPECT_EQ(k.c().world.count("obj_prestige_resource_display"), 1);
}

} // namespace
