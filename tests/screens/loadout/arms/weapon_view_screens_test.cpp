// Screenshots of the weapon screens' later views on the software renderer at 522 wide, each reached with
// pointer presses as a player reaches it: the ARMS confirm view with the refused powerup price shaking,
// the MISSILE detail view of a card's weapon with its five figure lines, and the ARMS after-purchase view
// under the purchase shine halfway through its fade.
//
// Every run draws the view and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/state/globals.h"
#include "screens/loadout/arms/obj_buy_shine.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/obj_weapon_card.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "support/pointer.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"
#include "ui/obj_kd_button.h"

namespace {

constexpr int kViewWidth = 522;
constexpr int kViewHeight = 928;

// The screen of that type over the battle's sky with the bar below, 40 steps after it was made: its
// cards and their buttons are up.
obj_weapon_menu* open_screen(test::SdlTestClient& s, const char* type, const char* title,
                             std::span<const test::SceneStat> stats) {
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::send_scene_stats(c, stats);
    c.g->start_received = 1;
    if (!c.world.create<obj_menu_bar>(0, 0)) return nullptr;
    auto* menu = c.world.create_as<obj_weapon_menu>(type, 0, 576);
    if (!menu) return nullptr;
    menu->menu_title = title;
    for (int i = 0; i < 40; ++i)
        c.step();
    return menu;
}

// Presses a button like a player: down, a step, up, and the steps until its action is delivered.
void press(rt::Context& c, rt::InstanceId button) {
    const auto* b = c.world.find_as<obj_kd_button>(button);
    ASSERT_NE(b, nullptr);
    const double px = b->x + b->width / 2, py = b->y + b->height / 2;
    test::pointer_down(c, px, py);
    c.step();
    test::pointer_up(c, px, py);
    for (int i = 0; i < 8; ++i)
        c.step();
}

template <typename T> T* first_live(rt::Context& c, const char* type, bool (*fits)(const T&)) {
    T* found = nullptr;
    c.world.for_each(type, [&](rt::Instance& i) {
        if (auto* t = dynamic_cast<T*>(&i); t && t->alive() && !found && fits(*t)) found = t;
    });
    return found;
}

obj_weapon_card* first_card(rt::Context& c, const char* type) {
    return first_live<obj_weapon_card>(c, type, [](const obj_weapon_card&) { return true; });
}

obj_upgrade_confirm_panel* powerup_panel(rt::Context& c) {
    return first_live<obj_upgrade_confirm_panel>(
        c, obj_upgrade_confirm_panel::kTypeName, [](const obj_upgrade_confirm_panel& p) {
            return p.menu_choice == obj_upgrade_confirm_panel::kPowerups;
        });
}

// Arms 3 offers id 5 (Needle Driver: 1160000 gold, 5 powerups, 2 gems) and id 6.
constexpr test::SceneStat kArmsStats[] = {
    {"setup", "a_type", "3"}, {"setup", "s_lvl", "5"}, {"setup", "c_g", "1200000"},
    {"setup", "c_pm", "4"},   {"setup", "shot", "1"},  {"setup", "s_dmg", "13300"},
};

// The ARMS screen over those stats with its first choice's buy pressed, so the confirm view is up: the
// screen in `menu` and the powerup panel returned (null when either is missing).
obj_upgrade_confirm_panel* confirm_first_choice(test::SdlTestClient& s, obj_weapon_menu*& menu) {
    rt::Context& c = s.c();
    menu = open_screen(s, "obj_arms_menu", "ARMS", kArmsStats);
    const obj_weapon_card* card = menu ? first_card(c, "obj_arms_upgrade_panel") : nullptr;
    if (!card) return nullptr;
    press(c, card->buy_button);
    c.step();
    return powerup_panel(c);
}

TEST(WeaponViewScreens, TheConfirmViewShakesTheRefusedPowerupPrice) {
    test::SdlTestClient s("screen=" + std::to_string(kViewWidth) + "x928", true);
    rt::Context& c = s.c();
    obj_weapon_menu* menu = nullptr;
    obj_upgrade_confirm_panel* panel = confirm_first_choice(s, menu);
    ASSERT_TRUE(menu && panel);
    // Four powerups held where the panel asks five: its buy refuses and the price shakes.
    test::send_scene_stats(c, std::vector<test::SceneStat>{{"setup", "s_lvl", "4"}});
    press(c, panel->buy_button);
    ASSERT_EQ(panel->zazz_powerups, 1);
    // A frame with the price 4 units right of its place, while the screen's pulse is well into its colour.
    for (int i = 0; i < 30 && (menu->color_merge < 0.6 || panel->zazz_time % 2 == 1); ++i)
        c.step();
    s.run_until(c.step_number() + 1);
    ASSERT_GT(panel->zazz_time, 0);
    EXPECT_EQ(panel->shake(panel->zazz_powerups), 4.0);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("arms_confirm_522"));
}

TEST(WeaponViewScreens, ACardsHelpShowsTheMissilesFiveFigureLines) {
    test::SdlTestClient s("screen=" + std::to_string(kViewWidth) + "x928", true);
    rt::Context& c = s.c();
    // Missile 7 offers id 8, the Swarm Pod.
    constexpr test::SceneStat kStats[] = {
        {"setup", "m_type", "7"}, {"setup", "m_lvl", "6"},         {"setup", "m_ch", "0"},
        {"setup", "c_g", "0"},    {"setup", "m_dmg", "210000000"},
    };
    obj_weapon_menu* menu = open_screen(s, "obj_missile_menu", "MISSILE", kStats);
    ASSERT_NE(menu, nullptr);
    press(c, first_card(c, "obj_missile_upgrade_panel")->help_button);
    s.run_until(c.step_number() + 1);
    EXPECT_EQ(menu->menu_mode, 2);
    EXPECT_EQ(menu->current_arms, 8);
    EXPECT_EQ(menu->current_dps_string, "145M");
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("missile_detail_522"));
}

TEST(WeaponViewScreens, APowerupPurchaseShowsTheShineHalfwayThroughItsFade) {
    test::SdlTestClient s("screen=" + std::to_string(kViewWidth) + "x928", true);
    rt::Context& c = s.c();
    obj_weapon_menu* menu = nullptr;
    const obj_upgrade_confirm_panel* panel = confirm_first_choice(s, menu);
    ASSERT_TRUE(menu && panel);
    // Down and up on the panel's buy; the purchase comes some steps later.
    const auto* b = c.world.find_as<obj_kd_button>(panel->buy_button);
    ASSERT_NE(b, nullptr);
    const double px = b->x + b->width / 2, py = b->y + b->height / 2;
    test::pointer_down(c, px, py);
    c.step();
    test::pointer_up(c, px, py);
    obj_buy_shine* shine = nullptr;
    for (int i = 0; i < 12 && !shine; ++i) {
        c.step();
        shine =
            first_live<obj_buy_shine>(c, obj_buy_shine::kTypeName, [](const obj_buy_shine&) { return true; });
    }
    ASSERT_NE(shine, nullptr);
    // Made at full strength, a tenth less each step: five steps leave it half faded.
    while (shine->alpha > 0.55)
        c.step();
    s.run_until(c.step_number() + 1);
    EXPECT_EQ(menu->menu_mode, 2);
    EXPECT_EQ(menu->current_arms, 5);
    EXPECT_NE(c.world.find(menu->back_button), nullptr);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("arms_purchased_522"));
}

} // namespace
