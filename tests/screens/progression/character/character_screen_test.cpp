// The character screen through the real dispatcher and the loopback server, class "beta": the auto-fire
// box, the offer for a player without auto-fire, the panels and their buttons, the stats lines, the
// cosmetics grid's taps and Remove, and the name entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "core/state/inventories.h"
#include "core/state/stat_readers.h"
#include "screens/progression/character/character_stats.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "screens/progression/character/obj_text_modal.h"
#include "store/obj_purchase_dialog.h"
#include "support/character_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::CharacterRig;
using Texts = std::vector<std::string>;

// The modes step in two separate rings, 1 to 2 and back, and 3 to 4 to 5 to 3; stored values such
// as 7 or 2.5 are left alone. The box takes its left and top edges but not its right and bottom
// ones: 57 and 154.9 count, 56.9 and 155 do not, and likewise 553 and 632.9 against 552.9 and 633.
TEST(CharacterScreen, ThePressOnTheAutoFireBoxStepsTheStoredModeWithinItsRegionOnly) {
    struct Case {
        std::string stored;
        double dx, dy;
        bool dialog;
        int panel;
        std::string sent; // "" nothing
        double now;
    };
    const Case cases[] = {
        {"1", 57, 553, false, 0, "sm_sAF,2,beta#", 2},
        {"2", 154.9, 632.9, false, 0, "sm_sAF,1,beta#", 1},
        {"3", 100, 600, false, 0, "sm_sAF,4,beta#", 4},
        {"4", 100, 600, false, 0, "sm_sAF,5,beta#", 5},
        {"5", 100, 600, false, 0, "sm_sAF,3,beta#", 3},
        {"7", 100, 600, false, 0, "", 7},
        {"2.5", 100, 600, false, 0, "", 2.5},
        {"1", 56.9, 600, false, 0, "", 1},
        {"1", 155, 600, false, 0, "", 1},
        {"1", 100, 552.9, false, 0, "", 1},
        {"1", 100, 633, false, 0, "", 1},
        {"1", 100, 600, true, 0, "", 1},
        {"1", 100, 600, false, 3, "", 1},
    };
    for (const Case& e : cases) {
        CharacterRig k;
        k.r.stat("a_f", e.stored);
        k.r.step();
        ASSERT_NE(k.open(), nullptr);
        // Another panel covers the box's place, so the same point must no longer change the mode.
        if (e.panel == 3) k.act("goto_equip_ship");
        // An open dialog must keep the press from reaching the screen beneath it.
        if (e.dialog) open_information_box(k.c(), {16, 400, "Note", "", rt::kNone, 0, false});
        k.press_at(e.dx, e.dy);
        const Texts sent = k.sent_since_open();
        const std::string where = e.stored + " at " + std::to_string(e.dx) + "," + std::to_string(e.dy);
        EXPECT_EQ(sent, e.sent.empty() ? Texts{} : Texts{e.sent}) << where;
        // The client writes the new mode itself as it sends it, and a press that sends nothing
        // must leave the value as it was.
        EXPECT_EQ(getPlayerStat(k.c(), "a_f", "self"), e.now) << where;
    }
}

// The second press has to start from the 4 just written. Reading the 3 from before would send mode
// 4 twice.
TEST(CharacterScreen, TwoQuickPressesEachStepFromWhatTheLastOneWrote) {
    CharacterRig k;
    k.r.stat("a_f", "3");
    k.r.step();
    k.open();
    k.press_at(100, 600);
    k.press_at(100, 600);
    EXPECT_EQ(k.sent_since_open(), (Texts{"sm_sAF,4,beta#", "sm_sAF,5,beta#"}));
}

// With `a_f` at 0 there is no mode to step, so the press opens a purchase dialog. An `af_b` of "1"
// selects the `buy_ultimate_ug` offer without a close script; "0" and "-1" select `buy_ultimate`
// with one.
TEST(CharacterScreen, WithoutAutoFireThePressOpensTheUltimateOfferForTheAdsFreeState) {
    struct Case {
        std::string af_b, action;
        bool close_script;
    };
    const Case cases[] = {
        {"1", "buy_ultimate_ug", false}, {"0", "buy_ultimate", true}, {"-1", "buy_ultimate", true}};
    for (const Case& e : cases) {
        CharacterRig k;
        k.r.stat("a_f", "0");
        k.r.stat("af_b", e.af_b);
        k.r.step();
        k.open();
        k.press_at(100, 600);
        auto* d = k.c().world.first_as<obj_purchase_dialog>();
        ASSERT_NE(d, nullptr) << e.af_b;
        EXPECT_EQ(d->dialog_id, "ulti_from_char");
        EXPECT_EQ(d->action, e.action);
        EXPECT_EQ(d->close_script != nullptr, e.close_script) << e.af_b;
        // Messages about the dialog being looked at may go out, but nothing else, above all no
        // `sm_sAF`.
        for (const std::string& t : k.sent_since_open())
            EXPECT_EQ(t.rfind("wm_lookedPD", 0), 0u) << t;
        EXPECT_EQ(getPlayerStat(k.c(), "a_f", "self"), 0);
    }
}

// The panel's buttons as label, action and whether they target the music controller.
std::vector<std::string> panel_buttons(CharacterRig& k) {
    std::vector<std::string> out;
    obj_nucharacter_menu* s = k.screen();
    // Keeps the order of `my_buttons`, so the comparison checks the order too. Ids that no longer
    // name a button are passed over. The "/music" ending is added for a target other than the
    // screen, whatever that target is.
    for (rt::InstanceId b : s->my_buttons)
        if (auto* btn = k.c().world.find_as<obj_kd_button>(b))
            out.push_back(btn->label + "/" + btn->action + (btn->the_object == s->id() ? "" : "/music"));
    return out;
}

TEST(CharacterScreen, EveryPanelBuildsItsButtonsItsGridAndItsBackButton) {
    struct Case {
        std::string go;
        Texts buttons;
        int grid_mode; // -1 no grid
    };
    const Case cases[] = {
        {"back",
         {"Change Avatar/goto_equip_item", "Scrap/goto_sell_item", "Enter Name/name",
          "Change Ship/goto_equip_ship", "Scrap/goto_sell_ship", "Options/goto_options", "Stats/goto_stats",
          "Discord/goto_discord"},
         -1},
        {"goto_equip_item", {"Face/goto_face", "Hair/goto_hair", "Other/goto_mask"}, 3},
        {"goto_sell_item", {}, -1},
        {"goto_equip_ship", {}, 2},
        {"goto_sell_ship", {}, -1},
        {"goto_options", {"SOUND/sound/music", "MUSIC/music/music"}, -1},
        {"goto_stats", {}, -1},
    };
    for (const Case& e : cases) {
        CharacterRig k;
        // A name of this form is what makes Enter Name part of the first panel's list.
        k.g().username = "newplayer12";
        k.open();
        k.act(e.go);
        obj_nucharacter_menu* s = k.screen();
        EXPECT_EQ(panel_buttons(k), e.buttons) << e.go;
        obj_nu_inventory* g = k.grid();
        // -1 stands for no grid, so one comparison covers both its presence and its mode.
        EXPECT_EQ(g ? g->inventory_mode : -1, e.grid_mode) << e.go;
        if (g) {
            EXPECT_EQ(g->x, 54);
            // The grid is placed from the screen's bottom edge: 128 + 768 - 422 = 474. It ends at
            // 474 + 376 = 850, 46 above that edge, and its width of 414 leaves 54 free on both
            // sides.
            EXPECT_EQ(g->y, 128 + 768 - 422);
            EXPECT_EQ(g->width, 522 - 108);
            EXPECT_EQ(g->height, 376);
        }
        auto* back = k.c().world.find_as<obj_kd_button>(s->back_button);
        // The first panel is the only one without a way back.
        EXPECT_EQ(back != nullptr, e.go != "back") << e.go;
        if (back) {
            EXPECT_EQ(back->action, "back");
        }
    }
}

// The prefix is matched with its case and in full: the bare word is enough, while a capital N or a
// missing last letter hides the button.
TEST(CharacterScreen, EnterNameShowsOnlyForANameBeginningExactlyWithNewplayer) {
    const std::pair<const char*, bool> cases[] = {{"newplayer", true},
                                                  {"newplayer12", true},
                                                  {"Newplayer12", false},
                                                  {"newplaye", false},
                                                  {"AcePilot7", false}};
    for (const auto& [name, shown] : cases) {
        CharacterRig k;
        // Set before the screen opens, because the buttons are read straight after.
        k.g().username = name;
        k.open();
        const Texts b = panel_buttons(k);
        EXPECT_EQ(std::find(b.begin(), b.end(), "Enter Name/name") != b.end(), shown) << name;
    }
}

// Boost factors are shown as the part above 1: 1.5 becomes 50%, while a chance such as 2.5 is
// shown as it is. Whole results have no decimals and others have two. The 1.15 row needs the
// rounding, since (1.15 - 1) * 100 comes out just under 15 in floating point.
TEST(CharacterScreen, TheStatsLinesShowEachLabelFollowedByItsRoundedValue) {
    struct Case {
        std::string key, value;
        std::size_t line;
        std::string text;
    };
    const Case cases[] = {
        {"ad_x", "1.5", 0, "Arms Damage Boost:50%"},
        {"ad_x", "1.15", 0, "Arms Damage Boost:15%"},
        {"ad_x", "1.155", 0, "Arms Damage Boost:15.50%"},
        {"ad_x", "1", 0, "Arms Damage Boost:0%"},
        {"c_ch", "2.5", 4, "Critical Chance:2.50%"},
        {"b_tr", "3", 6, "Beam Tap Reduction:3"},
        {"g_x", "1.35", 8, "Gold Boost:35%"},
        {"b_ss", "12", 15, "Boss Shot Velocity:12"},
        {"shld_rg", "", 13, "Shield Regen:0"},
    };
    for (const Case& e : cases) {
        CharacterRig k;
        // An empty value is not sent, so that row shows what a missing stat reads as: 0.
        if (!e.value.empty()) k.r.stat(e.key, e.value);
        k.r.step();
        const Texts lines = character::stat_lines(k.c());
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[e.line], e.text) << e.key << " " << e.value;
    }
}

} // namespace

namespace {

TEST(CharacterScreen, OpenedByTheServerItSlidesUpToRestAt128WithEveryControlInPlace) {
    test::CharacterRig k;
    k.open();
    k.act("goto_equip_item");
    k.act("goto_hair");
    std::vector<std::pair<double, double>> rest;
    // Positions are taken relative to the screen, so they can be compared at whatever height it
    // is. The grid is dereferenced without a check, so this may only run on a panel that has one.
    const auto places = [&k] {
        std::vector<std::pair<double, double>> out;
        obj_nucharacter_menu* s = k.screen();
        for (rt::InstanceId b : s->my_buttons)
            if (rt::Instance* i = k.c().world.find(b)) out.emplace_back(i->x - s->x, i->y - s->y);
        for (rt::InstanceId b : {s->back_button, k.grid()->id(), k.grid()->remove_button})
            if (rt::Instance* i = k.c().world.find(b)) out.emplace_back(i->x - s->x, i->y - s->y);
        return out;
    };
    rest = places();
    // The first screen is only the reference and has to go, so that the one found next is the one
    // the server opened.
    close_every_menu(k.c());
    k.send("bhv_openMenu,obj_nucharacter_menu,Pilot");
    ASSERT_NE(k.screen(), nullptr);
    // The slide starts 448 below its resting place.
    EXPECT_EQ(k.screen()->y, 576);
    // The same panel as in the reference is built on the newly opened screen, so its controls must
    // be placed from wherever the screen is, not from 128.
    k.act("goto_equip_item");
    k.act("goto_hair");
    for (int step = 0; step < 20; ++step) {
        // Compared before each step and without tolerance: a control that lags behind the screen
        // by a single step, or is left at its resting height, changes its offset and fails.
        EXPECT_EQ(places(), rest) << "step " << step << " at " << k.screen()->y;
        k.r.step();
    }
    EXPECT_EQ(k.screen()->y, 128);
}

} // namespace
