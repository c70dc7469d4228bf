// The ARMS and MISSILE screens' set-up: the equipped weapon, its figures, the screen's style and title
// plate, and the figure lines of the detail view.
#include <gtest/gtest.h>

#include <string>

#include "core/state/globals.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "support/ui_rig.h"

namespace {

// Goes through the server's stat command. The menu reads these stats in its set-up, so this has to
// be called before the screen is made.
void set_own(uitest::UiRig& r, const char* key, const char* value) {
    r.client.command("bhv_sps", {key, value, "setup"});
}

// The white copy of a text of the last frame (its black shadow lies under it, a little lower right).
const platform::DrawCall* white_text(uitest::UiRig& r, const std::string& text) {
    // The text must match in full, line breaks included, and the first match in drawing order is
    // returned. The pointer refers to the last frame, so use it before another step draws.
    for (const platform::DrawCall& call : r.platform().renderer.frame())
        if (call.kind == platform::DrawCall::Kind::Text && call.text == text && call.color == rt::c_white)
            return &call;
    return nullptr;
}

// What one screen type must come up with. In the damage text the total is the weapon's damage
// times one plus the powerups: 13300 x 3 = 39900 shows as 39.9K, and 2420 x 3 = 7260 is rounded to
// 7.3K.
struct Screen {
    const char* type;
    const char* equipped_key;
    const char* menu_type;
    int tree_style;
    int or_base;
    int plate;
    const char* damage;
};

// Arms id 3 is Scatter Vulcan (13300), missile id 3 Seeker Missile (2420), both with 2 powerups.
const Screen kScreens[] = {
    {"obj_arms_menu", "a_type", "arms", 2, rt::make_color(0xBF, 0x00, 0x32), 0,
     "13.3K x 1+2 =\n Total: 39.9K"},
    {"obj_missile_menu", "m_type", "missile", 4, rt::make_color(0x32, 0x00, 0xBF), 1,
     " 2.4K x 1+2 = Total:  7.3K"},
};

TEST(WeaponMenu, TheSetUpReadsTheEquippedWeaponAndStylesTheScreen) {
    for (const Screen& s : kScreens) {
        uitest::UiRig r;
        set_own(r, s.equipped_key, "3");
        // Both level stats are set for both screens, so the same set-up gives either weapon its
        // two powerups.
        set_own(r, "s_lvl", "2");
        set_own(r, "m_lvl", "2");
        // The server's open command with a title of its own: the plate still names the screen.
        ASSERT_TRUE(r.client.command("bhv_openMenu", {s.type, "Weapons"}));
        auto* menu = r.c().world.first_as<obj_weapon_menu>();
        ASSERT_NE(menu, nullptr) << s.type;
        EXPECT_EQ(menu->type_name(), s.type);
        EXPECT_EQ(menu->menu_title, "Weapons");
        EXPECT_DOUBLE_EQ(menu->current_arms, 3) << s.type;
        EXPECT_EQ(menu->menu_type, s.menu_type);
        EXPECT_EQ(menu->current_damage_string, s.damage);
        EXPECT_EQ(menu->or_base, s.or_base) << s.type;
        EXPECT_EQ(menu->nameplate_sprite, s.plate) << s.type;
        EXPECT_EQ(menu->depth, -45);
        auto* see_all = r.c().world.find_as<obj_kd_button>(menu->tree_button);
        ASSERT_NE(see_all, nullptr) << s.type;
        EXPECT_EQ(see_all->draw_style, s.tree_style) << s.type;
    }
}

TEST(WeaponMenu, TheFiguresRevealTheWeaponInMemoryOnly) {
    for (const Screen& s : kScreens) {
        uitest::UiRig r;
        set_own(r, s.equipped_key, "4");
        // This is a reference into the globals, so it shows the flags as they are after the screen
        // is made, without being read again. The std::string in the condition makes it compare the
        // text and not two pointers.
        const std::string& flags =
            s.menu_type == std::string("arms") ? r.g().unlocked_arms : r.g().unlocked_missiles;
        const std::string file =
            s.menu_type == std::string("arms") ? "unlocked_arms.dat" : "unlocked_missiles.dat";
        const auto before = r.c().files.read_work(file);
        ASSERT_NE(r.c().world.create(s.type, 0, 576), nullptr);
        // The length is asserted first because the next line reads position 4, the flag of the
        // equipped weapon.
        ASSERT_GE(flags.size(), 5U);
        EXPECT_EQ(flags[4], '1') << s.type;
        EXPECT_EQ(r.c().files.read_work(file), before) << s.type;
    }
}

TEST(WeaponMenu, AnEquippedIdWithNoRowShowsEmptyFigures) {
    uitest::UiRig r;
    // No weapon row has this id. The figures fall back to 0 damage, 0 powerups and 1 tap, and the
    // flags keep one character for each item, so the reveal has not padded them up to the id.
    set_own(r, "a_type", "1000000000");
    auto* menu = r.make<obj_weapon_menu>("obj_arms_menu", 0, 576);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->current_damage_string, "0 x 1+0 =\n Total: 0");
    EXPECT_DOUBLE_EQ(menu->current_taps, 1);
    EXPECT_EQ(r.g().unlocked_arms.size(), r.g().arms_data.item_count());
}

TEST(WeaponMenu, TheDetailViewDrawsTheFigureLinesUnderTheStatsCard) {
    struct Case {
        const char* type;
        const char* key;
        const char* id;
        // The lines stand 32 units apart, starting at 342, and the missile screen has two more
        // than the arms screen.
        std::vector<std::pair<std::string, double>> lines; // text and its distance below the screen's top
    };
    const Case cases[] = {
        {"obj_arms_menu", "a_type", "0", {{"Taps per Shot: 1", 342}, {"Critical Multiplier: 2x", 374}}},
        {"obj_missile_menu",
         "m_type",
         "8",
         {{"Seconds per Missile:2", 342},
          {"Barrage Multiplier: 3x", 374},
          {"DPS: 145M", 406},
          {"Fire Rate: 2 seconds per shot.", 438}}},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        set_own(r, k.key, k.id);
        auto* menu = r.make<obj_weapon_menu>(k.type, 0, 576);
        ASSERT_NE(menu, nullptr);
        r.step(11);
        // The mode is switched by hand after the screen has run its first steps, and one more step
        // draws the detail view. Positions are compared relative to the menu, so the check does
        // not depend on where the screen stands.
        menu->menu_mode = 2;
        r.step();
        for (const auto& [text, below] : k.lines) {
            const platform::DrawCall* drawn = white_text(r, text);
            ASSERT_NE(drawn, nullptr) << k.type << ": " << text;
            EXPECT_DOUBLE_EQ(drawn->x, menu->x + 74) << text;
            EXPECT_DOUBLE_EQ(drawn->y, menu->y + below) << text;
        }
        // Leaving the detail view must remove the lines from the very next frame. This search is
        // not limited to the white copy.
        menu->menu_mode = 0;
        r.step();
        EXPECT_EQ(r.platform().renderer.find_text(k.lines.front().first), nullptr) << k.type;
    }
}

TEST(WeaponMenu, EveryBackButtonReopensTheScreenByItsTypeWhateverItsTitle) {
    for (const auto& [type, back_to] :
         {std::pair{"obj_arms_menu", "ARMS"}, std::pair{"obj_missile_menu", "MISSILE"}}) {
        uitest::UiRig r;
        // Both screens are opened with the title "Arms", which is not the missile screen's own. If
        // the way back were taken from the title, the missile screen would lead to the wrong
        // place.
        ASSERT_TRUE(r.client.command("bhv_openMenu", {type, "Arms"}));
        auto* menu = r.c().world.first_as<obj_weapon_menu>();
        ASSERT_NE(menu, nullptr);
        r.step(11);
        // The tree is opened by sending the operation directly, with no caller. The back button is
        // looked up only afterwards, through the id the menu then holds.
        menu->on_operation(r.c(), obj_branching_menu::kOpenTreeOp, nullptr);
        auto* back = r.c().world.find_as<obj_kd_button>(menu->back_button);
        ASSERT_NE(back, nullptr) << type;
        EXPECT_EQ(back->going_back_to, back_to);
        const rt::InstanceId old = menu->id();
        r.click(back->x + 10, back->y + 10);
        r.step(8);
        auto* fresh = r.c().world.first_as<obj_weapon_menu>();
        ASSERT_NE(fresh, nullptr) << type;
        // A different id proves that a new screen was made and that the old one was not merely
        // left standing. Its title is now the capitalised name from the button, no longer the one
        // sent with the command.
        EXPECT_NE(fresh->id(), old);
        EXPECT_EQ(fresh->type_name(), type);
        EXPECT_EQ(fresh->menu_title, back_to);
    }
}

} // namespace
