// Buying a weapon on the ARMS and MISSILE screens, over the loopback server with pointer presses: the
// card's gold test, the payment panels' powerup and gem tests, what goes out as "sm_buyUpgrade" and what
// the local store holds before any answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "support/pointer.h"
#include "support/ship_rig.h"
#include "ui/obj_kd_button.h"

namespace {

// Presses a button like a player: down, then up a step later, then the steps until it delivers.
void press(test::ShipWireRig& w, rt::InstanceId button_id) {
    // An id that no longer names a button ends only this helper, because ASSERT_NE returns from
    // press alone and the calling test runs on. Its later checks then show the missing delivery.
    auto* b = w.c().world.find_as<obj_kd_button>(button_id);
    ASSERT_NE(b, nullptr);
    const double px = b->x + b->width / 2, py = b->y + b->height / 2;
    test::pointer_down(w.c(), px, py);
    w.step();
    test::pointer_up(w.c(), px, py);
    w.step(8);
}

// Gathers the live cards of one object type in the order the world visits them. Callers rely on
// that order: index 0 is the first choice and index 1 the second. The pointers belong to the
// world, so fetch the cards again after steps that may have replaced the screen.
std::vector<obj_weapon_card*> cards(test::ShipWireRig& w, const char* type) {
    std::vector<obj_weapon_card*> out;
    w.c().world.for_each(type, [&](rt::Instance& i) {
        if (auto* card = dynamic_cast<obj_weapon_card*>(&i); card && card->alive()) out.push_back(card);
    });
    return out;
}

// Finds the live payment panel whose menu_choice is `kind`, either kPowerups or kGems. It gives
// null when no such panel is up, and the last one visited if several match.
obj_upgrade_confirm_panel* panel_of_kind(test::ShipWireRig& w, int kind) {
    obj_upgrade_confirm_panel* found = nullptr;
    w.c().world.for_each(obj_upgrade_confirm_panel::kTypeName, [&](rt::Instance& i) {
        auto* p = dynamic_cast<obj_upgrade_confirm_panel*>(&i);
        if (p && p->alive() && p->menu_choice == kind) found = p;
    });
    return found;
}

// Counts purchases by message prefix: rfind with position 0 can match only at the start of the
// text, so the product and the payment letter don't matter. Tests pair it with a search for the
// full text, which by itself would not notice a purchase sent twice.
int buy_messages(test::ShipWireRig& w) {
    const std::vector<std::string> sent = w.texts();
    return static_cast<int>(std::count_if(
        sent.begin(), sent.end(), [](const std::string& m) { return m.rfind("sm_buyUpgrade", 0) == 0; }));
}

// The ARMS screen over `a_type` 3 with gold, powerups and gems for its first choice (id 5), whose buy
// button is pressed: the confirm view with its payment panels is up. Null when no screen was made.
obj_weapon_menu* confirm_first_choice(test::ShipWireRig& w) {
    w.g().start_received = 1;
    w.stat("a_type", "3");
    // The balances let either panel pay. The gold is exactly the price of weapon 5, whose 5
    // powerups are also covered exactly, and its gem price is 5 / 4 rounded up, so 2 of the 9
    // gems.
    w.stat("c_g", "1160000");
    w.stat("s_lvl", "5");
    w.stat("c_pm", "9");
    auto* menu = w.c().world.create_as<obj_weapon_menu>("obj_arms_menu", 0, 576);
    if (!menu) return nullptr;
    // The screen needs these steps to put up its cards and their buttons before one can be
    // pressed.
    w.step(12);
    press(w, cards(w, "obj_arms_upgrade_panel")[0]->buy_button);
    w.step();
    return menu;
}

// One purchase attempt: the balances before it, the card and panel pressed, and what must follow.
// A row that expects a shake has an empty message, since nothing may be sent. The three stats are
// the store's values after the panel press.
struct Purchase {
    const char* name;
    const char* gold;
    const char* powerups; // s_lvl
    const char* gems;     // c_pm
    int card;             // 0 the first choice (id 5, a shot), 1 the second (id 6, a beam)
    int kind;             // the payment panel pressed
    const char* message;  // "" for none
    double a_type, s_dmg, shot;
    bool card_shakes, panel_shakes;
};

// Each row sets a balance right at or just under a price, so an off-by-one in a comparison shows.
// Gold is tested when the card is pressed, before the confirm view exists; powerups and gems are
// tested only when a panel is pressed.
TEST(WeaponPurchase, TheArmsScreenTestsThePricesAndSendsThePurchase) {
    const int P = obj_upgrade_confirm_panel::kPowerups, G = obj_upgrade_confirm_panel::kGems;
    // Weapon 5 costs 1160000 gold plus 5 powerups or 2 gems, so 1159999 gold, 4 powerups or 1 gem
    // is one too few. The beam, weapon 6, costs 1500000 gold and 6 powerups. The short-of-gold row
    // holds plenty of gems to show that they can't stand in for gold.
    const Purchase cases[] = {
        {"powerups", "1160000", "5", "0", 0, P, "sm_buyUpgrade,P,5,Arms,0,beta#", 5, 170000, 1, false, false},
        {"short of gold", "1159999", "5", "9", 0, P, "", 3, 13300, 1, true, false},
        {"short of powerups", "1160000", "4", "0", 0, P, "", 3, 13300, 1, false, true},
        {"gems", "1160000", "4", "2", 0, G, "sm_buyUpgrade,G,5,Arms,0,beta#", 3, 13300, 1, false, false},
        {"short of gems", "1160000", "4", "1", 0, G, "", 3, 13300, 1, false, true},
        {"a beam", "1500000", "6", "0", 1, P, "sm_buyUpgrade,P,6,Arms,0,beta#", 6, 110000, 0, false, false},
    };
    for (const Purchase& k : cases) {
        // A new rig for each row keeps stats and sent messages from carrying over, which the
        // message count depends on.
        test::ShipWireRig w("beta");
        w.g().start_received = 1;
        w.g().start_received = 1; // the buttons work once the game has started
        w.stat("a_type", "3");
        // Damage and shot start at the equipped weapon's values, so a purchase that leaves the
        // store alone can be told from one that equips the new weapon.
        w.stat("s_dmg", "13300");
        w.stat("shot", "1");
        w.stat("c_g", k.gold);
        w.stat("s_lvl", k.powerups);
        w.stat("c_pm", k.gems);
        auto* menu = w.c().world.create_as<obj_weapon_menu>("obj_arms_menu", 0, 576);
        ASSERT_NE(menu, nullptr);
        w.step(12);
        std::vector<obj_weapon_card*> choices = cards(w, "obj_arms_upgrade_panel");
        ASSERT_EQ(choices.size(), 2U) << k.name;
        obj_weapon_card* card = choices[static_cast<std::size_t>(k.card)];
        press(w, card->buy_button);
        if (k.card_shakes) {
            // A refused card shakes and marks gold as the reason. The screen stays on its choices,
            // mode 0, so there is no panel to press and the row ends here.
            EXPECT_GT(card->zazz_time, 0) << k.name;
            EXPECT_EQ(card->zazz_gold, 1) << k.name;
            EXPECT_EQ(menu->menu_mode, 0) << k.name;
            EXPECT_EQ(buy_messages(w), 0) << k.name;
            continue;
        }
        // Mode 1 is the confirm view. Without it there are no payment panels, so the rest of the
        // row would mean nothing.
        ASSERT_EQ(menu->menu_mode, 1) << k.name;
        w.step();
        obj_upgrade_confirm_panel* panel = panel_of_kind(w, k.kind);
        ASSERT_NE(panel, nullptr) << k.name;
        press(w, panel->buy_button);
        if (k.panel_shakes) {
            // A refused payment shakes its own panel and keeps the confirm view up, so the player
            // can still choose the other way to pay.
            EXPECT_GT(panel->zazz_time, 0) << k.name;
            EXPECT_EQ(buy_messages(w), 0) << k.name;
            EXPECT_EQ(menu->menu_mode, 1) << k.name;
        } else {
            const std::vector<std::string> sent = w.texts(1);
            EXPECT_NE(std::find(sent.begin(), sent.end(), k.message), sent.end())
                << k.name << " " << ::testing::PrintToString(sent);
            // Exactly one message may go out. The screen then moves to its after-purchase view,
            // mode 2, and both payment panels are gone.
            EXPECT_EQ(buy_messages(w), 1) << k.name;
            EXPECT_EQ(menu->menu_mode, 2) << k.name;
            EXPECT_EQ(w.c().world.count(obj_upgrade_confirm_panel::kTypeName), 0) << k.name;
        }
        // Powerups change the store at once: row one goes from weapon 3 with 13300 damage to
        // weapon 5 with 170000, and the beam also turns shot from 1 to 0. Gems send their message
        // but leave the old weapon's values in place.
        EXPECT_DOUBLE_EQ(getPlayerStat(w.c(), "a_type", "self"), k.a_type) << k.name;
        EXPECT_DOUBLE_EQ(getPlayerStat(w.c(), "s_dmg", "self"), k.s_dmg) << k.name;
        EXPECT_DOUBLE_EQ(getPlayerStat(w.c(), "shot", "self"), k.shot) << k.name;
    }
}

// The same flow on the other screen, with the balances at the exact price of missile 8, which is
// 6000000000 gold and 14 powerups. The message has the same layout and says Missile where the
// other screen says Arms.
TEST(WeaponPurchase, TheMissileScreenSendsItsPurchaseAndEquipsTheMissile) {
    test::ShipWireRig w("beta");
    w.g().start_received = 1;
    w.stat("m_type", "7");
    w.stat("c_g", "6000000000");
    w.stat("m_lvl", "14");
    ASSERT_TRUE(run_script_command(w.c(), {"bhv_openMenu", "obj_missile_menu", "MISSILE"}));
    auto* menu = w.c().world.first_as<obj_weapon_menu>();
    ASSERT_NE(menu, nullptr);
    w.step(12);
    std::vector<obj_weapon_card*> choices = cards(w, "obj_missile_upgrade_panel");
    ASSERT_EQ(choices.size(), 2U);
    press(w, choices[0]->buy_button);
    w.step();
    obj_upgrade_confirm_panel* gems = panel_of_kind(w, obj_upgrade_confirm_panel::kGems);
    ASSERT_NE(gems, nullptr);
    // On the gem panel this field holds gems: 14 / 4 is 3.5, rounded up to 4.
    EXPECT_DOUBLE_EQ(gems->arms_powerups, 4); // 14 powerups in gems
    obj_upgrade_confirm_panel* powerups = panel_of_kind(w, obj_upgrade_confirm_panel::kPowerups);
    ASSERT_NE(powerups, nullptr);
    press(w, powerups->buy_button);
    const std::vector<std::string> sent = w.texts(1);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "sm_buyUpgrade,P,8,Missile,0,beta#"), sent.end());
    // Paying with powerups moves the store from missile 7 to 8 together with its damage, as it
    // does for arms.
    EXPECT_DOUBLE_EQ(getPlayerStat(w.c(), "m_type", "self"), 8);
    EXPECT_DOUBLE_EQ(getPlayerStat(w.c(), "m_dmg", "self"), 234000000);
}

// Both panels can be paid for here, so a single message can't be explained by a short balance: the
// first purchase must shut out the second.
TEST(WeaponPurchase, BothPaymentButtonsPressedTogetherBuyOnce) {
    test::ShipWireRig w("beta");
    ASSERT_NE(confirm_first_choice(w), nullptr);
    obj_upgrade_confirm_panel* p = panel_of_kind(w, obj_upgrade_confirm_panel::kPowerups);
    obj_upgrade_confirm_panel* g = panel_of_kind(w, obj_upgrade_confirm_panel::kGems);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(g, nullptr);
    // Both buttons are looked up before either is pressed, while both panels are certain to be up.
    auto* pb = w.c().world.find_as<obj_kd_button>(p->buy_button);
    auto* gb = w.c().world.find_as<obj_kd_button>(g->buy_button);
    ASSERT_NE(pb, nullptr);
    ASSERT_NE(gb, nullptr);
    // Each button gets only two steps, fewer than the eight that press waits, so the second button
    // goes down before the first has had that time to deliver. Using press here would turn the
    // test into two separate purchases.
    for (obj_kd_button* b : {pb, gb}) {
        test::pointer_down(w.c(), b->x + 10, b->y + 10);
        w.step();
        test::pointer_up(w.c(), b->x + 10, b->y + 10);
        w.step();
    }
    w.step(10);
    (void)w.texts(1);
    EXPECT_EQ(buy_messages(w), 1);
}

// Back opens a fresh screen built from the weapon in the store. After powerups that is already
// weapon 5, whose only choice is 7; after gems it is still weapon 3, which offers 5 and 6 again.
TEST(WeaponPurchase, TheAfterPurchaseBackButtonOpensTheChoicesOfTheWeaponInTheStore) {
    struct Case {
        int kind;
        std::vector<double> first_choices; // the fresh screen's cards before the server's answer
    };
    for (const Case& k :
         {Case{obj_upgrade_confirm_panel::kPowerups, {7}}, Case{obj_upgrade_confirm_panel::kGems, {5, 6}}}) {
        test::ShipWireRig w("beta");
        obj_weapon_menu* menu = confirm_first_choice(w);
        ASSERT_NE(menu, nullptr);
        obj_upgrade_confirm_panel* panel = panel_of_kind(w, k.kind);
        ASSERT_NE(panel, nullptr);
        press(w, panel->buy_button);
        ASSERT_EQ(menu->menu_mode, 2);
        // Back replaces the screen, so menu is not used again after this press.
        press(w, menu->back_button);
        w.step(11);
        // Reads the live cards anew at each call, so the same helper serves both the screen behind
        // Back and the one opened later.
        auto ids = [&] {
            std::vector<double> out;
            for (obj_weapon_card* card : cards(w, "obj_arms_upgrade_panel"))
                out.push_back(card->my_arms);
            return out;
        };
        EXPECT_EQ(ids(), k.first_choices) << k.kind;
        if (k.kind == obj_upgrade_confirm_panel::kGems) {
            // The server's stats equip the weapon; the next fresh screen offers its choices.
            w.stat("a_type", "5");
            w.step(2);
            // The open screen's cards would be counted along with the new ones, so every menu is
            // closed before the next screen is made.
            close_every_menu(w.c());
            ASSERT_NE(w.c().world.create("obj_arms_menu", 0, 576), nullptr);
            w.step(12);
            EXPECT_EQ(ids(), std::vector<double>{7});
        }
    }
}

} // namespace
