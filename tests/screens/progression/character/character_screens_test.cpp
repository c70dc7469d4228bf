// Screenshots of the character screen on the software renderer, in a running level: the main panel, the
// Change Avatar panel in hat mode with a worn hat and its Remove button, the Stats panel and the name
// entry, the older screen with its scrap dialog, the item stats and the cosmetic item dialog, at three
// widths.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/character_main_<width>.png, ...).
#include <gtest/gtest.h>

#include <string>

#include "core/state/globals.h"
#include "core/state/inventories.h"
#include "core/state/stat_commands.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/progression/character/obj_character_menu.h"
#include "screens/progression/character/obj_cosmetic_dialog.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "screens/progression/character/obj_sell_dialog.h"
#include "screens/progression/character/obj_stats_dialog.h"
#include "screens/progression/character/obj_text_modal.h"
#include "screens/progression/social/social_alert_actions.h"
#include "support/level_screens.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"

namespace {

// Prepares the shared scene in a fixed order: the class is set before level 35 starts, and the
// stats and clothes list are written once the level runs, so the panels opened afterwards have
// values to show. Each screen test calls this first.
void boot(test::SdlTestClient& s) {
    test::boot_level_screens(s, 4);
    s.g().playerClassID = "beta";
    test::start_level_screen(s, 35);
    rt::Context& c = s.c();
    s.g().username = "newplayer4821";
    // The worn look and the clothes list below must agree: look 2 in a_hat belongs to item 3,
    // which is on the list, so the hat panel has a tile to mark. The -1 in a_msk means no mask is
    // worn.
    const char* stats[][2] = {{"avr", "3"},    {"a_hat", "2"},  {"a_msk", "-1"},  {"sh_sk", "5"},
                              {"sh_lvl", "2"}, {"a_f", "3"},    {"ad_x", "1.15"}, {"md_x", "1.4"},
                              {"dd_x", "1.2"}, {"fd_x", "1.1"}, {"c_ch", "2.5"},  {"m_ch", "4"},
                              {"b_tr", "2"},   {"mi_r", "1.5"}, {"g_x", "1.35"},  {"g_pch", "3"},
                              {"f_b", "5"},    {"pu_gg", "2"},  {"shld_lv", "3"}, {"shld_rg", "0.5"},
                              {"b_si", "45"},  {"b_ss", "12"}};
    // Goes through the same stat command for every pair, one key and one text value at a time.
    for (const auto& st : stats)
        bhv_sps(c, st[0], st[1], "setup");
    // A repeated number is one entry with a higher quantity. Item 3 stands here twice, so it makes
    // a single tile of two, and the scrap scene further down relies on that pair.
    bhv_opInvNew(c, "h", "1-2-3-3-5-7-11-13-16-20-21");
}

// Runs three steps so that the screen has built its controls before it is used. The result is null
// if no screen came up, so the caller has to check it.
obj_nucharacter_menu* open_screen(test::SdlTestClient& s) {
    rt::Context& c = s.c();
    scr_characterMenu(c, {});
    s.run_until(c.step_number() + 3);
    return c.world.first_as<obj_nucharacter_menu>();
}

// Delivers an action as if a button had been pressed, without looking for a button or a place on
// the screen. The probe lives on the stack and only its action is filled in. The two steps let the
// panel change before the next press or picture.
void press_action(test::SdlTestClient& s, obj_nucharacter_menu& m, const char* action) {
    rt::Context& c = s.c();
    obj_kd_button probe;
    probe.action = action;
    c.world.call(m.id(), rt::kActionOp, &probe);
    s.run_until(c.step_number() + 2);
}

// The parameter is the view width; the height stays at 928.
class CharacterScreens : public ::testing::TestWithParam<int> {};

// The presses build on one another: a mode press needs its panel open, and "back" returns to the
// main panel before the next panel is chosen. Changing their order changes what the later pictures
// show.
TEST_P(CharacterScreens, TheMainAvatarAndStatsPanelsAndTheNameEntryShowAtEveryWidth) {
    const int width = GetParam();
    const std::string w = std::to_string(width);
    test::SdlTestClient s("screen=" + w + "x928", true);
    boot(s);
    rt::Context& c = s.c();
    obj_nucharacter_menu* m = open_screen(s);
    ASSERT_NE(m, nullptr);
    // Row 346 crosses the pilot. An empty or flat background there would not reach more than 20
    // colours, so this catches a picture that was not drawn.
    EXPECT_GT(test::colours_in_row(s.frame(), 128 + 118 + 100), 20); // the pilot
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("character_main_" + w));

    press_action(s, *m, "goto_equip_item");
    press_action(s, *m, "goto_hair");
    auto* grid = c.world.first_as<obj_nu_inventory>();
    ASSERT_NE(grid, nullptr);
    // The icon is the item number and not the look: a_hat 2 is worn, and item 3 carries that look.
    EXPECT_EQ(grid->selected_icon, 3);
    EXPECT_TRUE(s.save_screen("character_avatar_" + w));

    press_action(s, *m, "back");
    press_action(s, *m, "goto_stats");
    EXPECT_TRUE(s.save_screen("character_stats_" + w));

    press_action(s, *m, "back");
    press_action(s, *m, "name");
    // Stops here if the entry did not open, because the text set next would have no dialog to show
    // it.
    ASSERT_TRUE(c.world.any(obj_text_modal::kTypeName));
    // The text is put on the keyboard and not in the dialog; the dialog takes it over during the
    // steps that follow.
    c.platform.keyboard->set_text("Ace Pilot 7!");
    s.run_until(c.step_number() + 3);
    EXPECT_TRUE(s.save_screen("name_entry_" + w));
}

// Each case is named after its width, such as 522, so a failure shows the view at once. GoogleTest
// needs these names to be unique, so a width may stand in the list only once.
INSTANTIATE_TEST_SUITE_P(Widths, CharacterScreens, ::testing::Values(430, 522, 696),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

} // namespace

namespace {

class OlderCharacterScreens : public ::testing::TestWithParam<int> {};

// Here the pilot has a chosen name instead of the newplayer one from the set-up, and the screen is
// created directly, without a message from the server.
TEST_P(OlderCharacterScreens, TheOlderScreenTheScrapDialogAndTheItemStatsShowAtEveryWidth) {
    const int width = GetParam();
    const std::string w = std::to_string(width);
    test::SdlTestClient s("screen=" + w + "x928", true);
    boot(s);
    rt::Context& c = s.c();
    s.g().username = "AcePilot7";
    bhv_opInvNew(c, "d", "1-2-2");
    // Starts the screen at y 576, from where it slides up to its rest at 128. Pictures taken
    // before it rests would differ with the number of steps.
    auto* m = c.world.create<obj_character_menu>(0, 576);
    m->menu_title = "Pilot";
    s.run_until(c.step_number() + 20);
    EXPECT_EQ(m->y, 128);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("character_old_" + w));

    // The cosmetic dialog is pictured at the middle width only.
    if (width == 522) {
        // As the panel's press opens it: at the panel's top left, in front of it.
        const auto* panel = c.world.find_as<obj_inventory_panel>(m->inventory_panel);
        ASSERT_NE(panel, nullptr);
        // The 2 is a position counted from zero among the entries, not an item number. The list
        // begins with items 1, 2 and 3, so this opens the dialog for item 3.
        open_cosmetic_dialog(c, 2, panel->x, panel->y, panel->depth);
        s.run_until(c.step_number() + 3);
        EXPECT_TRUE(s.save_screen("cosmetic_dialog_" + w));
    }

    obj_kd_button sell;
    sell.action = "sell";
    c.world.call(m->id(), rt::kActionOp, &sell);
    s.run_until(c.step_number() + 3);
    auto* d = c.world.first_as<obj_sell_dialog>();
    ASSERT_NE(d, nullptr);
    // Does by hand what a counted tap does, keeping the three numbers in step: one fewer left, one
    // more counted, and the total raised by the tile's value. Only tiles with more than one
    // qualify, so the picture shows a tile that is partly counted and still has something left.
    for (rt::InstanceId id : c.world.first_as<obj_sell_view>()->tree_items)
        if (auto* t = c.world.find_as<obj_sell_tree_item>(id); t && t->quantity > 1 && t->value > 0) {
            t->quantity -= 1;
            t->sold += 1;
            d->scrap += t->value;
        }
    s.run_until(c.step_number() + 2);
    EXPECT_TRUE(s.save_screen("scrap_dialog_" + w));

    // Takes the scrap dialog away first so that it does not stand in the picture of the item
    // stats.
    close_every_dialog(c);
    open_stats_dialog(c);
    s.run_until(c.step_number() + 3);
    EXPECT_TRUE(s.save_screen("item_stats_" + w));
}

INSTANTIATE_TEST_SUITE_P(Widths, OlderCharacterScreens, ::testing::Values(430, 522, 696),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

} // namespace
