// What the ARMS and MISSILE screens show when they arrive: the choice cards of the equipped weapon's
// next choices, or the buttonless details of a weapon with none, and the cards' own texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "support/ui_rig.h"

namespace {

constexpr double kWidth = 522;
// The screen starts at y 576 and rests at 256, and the cards are built in the step after it has
// stopped. With fewer steps the tests would look for cards that do not exist yet.
constexpr int kArrival = 11; // steps from y 576 to the step that builds the cards

// The argument order is key, value, then "setup", and the value travels as text even when it is a
// number.
void set_own(uitest::UiRig& r, const char* key, const std::string& value) {
    r.client.command("bhv_sps", {key, value, "setup"});
}

// The view width and the equipped weapon are set before the screen is made, so its whole slide and
// the building of the cards run with them. The result may be null, which the callers check.
obj_weapon_menu* open_screen(uitest::UiRig& r, const char* type, const char* key, const std::string& id) {
    r.g().view_width = static_cast<int>(kWidth);
    set_own(r, key, id);
    auto* menu = r.make<obj_weapon_menu>(type, 0, 576);
    r.step(kArrival);
    return menu;
}

// Keeps the world's iteration order. The tests below index the result, taking entry 0 as the first
// choice, so that order matters. Instances of the type that are no longer alive are left out.
std::vector<obj_weapon_card*> cards(uitest::UiRig& r, const char* type) {
    std::vector<obj_weapon_card*> out;
    r.c().world.for_each(type, [&](rt::Instance& i) {
        if (auto* card = dynamic_cast<obj_weapon_card*>(&i); card && card->alive()) out.push_back(card);
    });
    return out;
}

TEST(WeaponViews, TheNextChoicesArriveAsCardsWithTheDividerOnlyForTwo) {
    struct Case {
        const char* type;
        const char* card;
        const char* key;
        const char* equipped;
        std::vector<double> ids; // the cards' weapons, first choice first
    };
    // Each screen gets one weapon with two next choices and one with a single choice: arms 3 leads
    // to 5 and 6, arms 0 only to 1.
    const Case cases[] = {
        {"obj_arms_menu", "obj_arms_upgrade_panel", "a_type", "3", {5, 6}},
        {"obj_arms_menu", "obj_arms_upgrade_panel", "a_type", "0", {1}},
        {"obj_missile_menu", "obj_missile_upgrade_panel", "m_type", "7", {8, 9}},
        {"obj_missile_menu", "obj_missile_upgrade_panel", "m_type", "0", {1}},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        obj_weapon_menu* menu = open_screen(r, k.type, k.key, k.equipped);
        ASSERT_NE(menu, nullptr);
        const std::vector<obj_weapon_card*> made = cards(r, k.card);
        // Checked with ASSERT because the loop below uses the same index for the cards and the
        // expected ids.
        ASSERT_EQ(made.size(), k.ids.size()) << k.type << " " << k.equipped;
        EXPECT_EQ(menu->menu_mode, 0);
        EXPECT_EQ(menu->draw_or, k.ids.size() == 2 ? 1 : 0) << k.type << " " << k.equipped;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const obj_weapon_card& card = *made[i];
            EXPECT_DOUBLE_EQ(card.my_arms, k.ids[i]) << k.type;
            EXPECT_DOUBLE_EQ(card.x, 58);
            // The first card lies at 256 + 92 = 348 and ends at 348 + 178 = 526. The second starts
            // at 256 + 320 = 576, which leaves 50 units between them.
            EXPECT_DOUBLE_EQ(card.y, 256 + (i == 0 ? 92 : 320)) << k.type;
            // A width of 522 - 116 = 406 from x 58 leaves the same 58 units free on the right.
            EXPECT_DOUBLE_EQ(card.width, kWidth - 116);
            EXPECT_DOUBLE_EQ(card.height, 178);
            // One side must be a std::string, since comparing two char pointers would compare
            // addresses instead of text. Arms cards use style 0 and missile cards style 1.
            EXPECT_EQ(card.scroller_style, k.card == std::string("obj_arms_upgrade_panel") ? 0 : 1);
        }
    }
}

// Arms 3 is equipped, so the cards are for ids 5 and 6. The second half changes one price in the
// table and shows that the powerup price depends on the equipped weapon's row too, not just on the
// choice's own.
TEST(WeaponViews, AChoiceCardIsFilledFromItsRowAndPricedByTheEquippedWeapon) {
    uitest::UiRig r;
    obj_weapon_menu* menu = open_screen(r, "obj_arms_menu", "a_type", "3");
    ASSERT_NE(menu, nullptr);
    const std::vector<obj_weapon_card*> made = cards(r, "obj_arms_upgrade_panel");
    ASSERT_EQ(made.size(), 2U);
    const obj_weapon_card& shot = *made[0];
    EXPECT_EQ(shot.arms_name, "Needle Driver");
    EXPECT_EQ(shot.arms_damage_string, "170K");
    EXPECT_EQ(shot.arms_cost_string, getNumberString(1160000));
    EXPECT_DOUBLE_EQ(shot.arms_powerups, 5);
    EXPECT_EQ(shot.arms_type, 1);
    EXPECT_DOUBLE_EQ(shot.arms_sprite, 4);
    EXPECT_EQ(made[1]->arms_type, 0); // Arc Beam
    EXPECT_DOUBLE_EQ(made[1]->arms_powerups, 6);
    // The card is 406 wide here, so the midpoint is 0.65 * 406 = 263.9.
    EXPECT_DOUBLE_EQ(shot.midpoint, 0.65 * (kWidth - 116));

    // A next choice priced in gold like the equipped weapon is offered for nothing.
    uitest::UiRig side;
    // Row 0 is the header, so weapon n is in row n + 1: this copies the gold price in column 5
    // from weapon 3 (row 4) to weapon 6 (row 7). It has to happen before the screen opens, because
    // the cards read the table when they are built. Weapon 6 then drops from 6 powerups to 0,
    // while weapon 5 keeps its 5.
    side.g().arms_data.set(7, 5, side.g().arms_data.at(4, 5));
    open_screen(side, "obj_arms_menu", "a_type", "3");
    const std::vector<obj_weapon_card*> priced = cards(side, "obj_arms_upgrade_panel");
    ASSERT_EQ(priced.size(), 2U);
    EXPECT_DOUBLE_EQ(priced[0]->arms_powerups, 5);
    EXPECT_DOUBLE_EQ(priced[1]->arms_powerups, 0);
}

// Building a card and laying it out are separate steps: the name is known at once, but the plate
// text stays empty until the card's next step.
TEST(WeaponViews, AChoiceCardShowsItsNamePlateOneStepAfterArriving) {
    uitest::UiRig r;
    r.g().view_width = static_cast<int>(kWidth);
    set_own(r, "a_type", "3");
    r.make<obj_weapon_menu>("obj_arms_menu", 0, 576);
    r.step(kArrival);
    std::vector<obj_weapon_card*> made = cards(r, "obj_arms_upgrade_panel");
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(made[0]->draw_name, "");
    r.step();
    EXPECT_EQ(made[0]->draw_name, "Needle Driver");
    EXPECT_EQ(made[0]->name_font, r.c().assets.font("fnt_title_medium"));
}

TEST(WeaponViews, AWeaponWithNoNextChoiceOpensItsDetailsWithoutButtons) {
    struct Case {
        const char* type;
        const char* card;
        const char* key;
        const char* equipped;
        double powerups; // the stats card's: the price rule for arms, the table's for missiles
    };
    // The equipped ids, 41 and 33, have no next choice. The braced list lives as long as the loop,
    // so the reference to each case stays valid.
    for (const Case& k : {Case{"obj_arms_menu", "obj_arms_upgrade_panel", "a_type", "41", 0},
                          Case{"obj_missile_menu", "obj_missile_upgrade_panel", "m_type", "33", 391}}) {
        uitest::UiRig r;
        obj_weapon_menu* menu = open_screen(r, k.type, k.key, k.equipped);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->menu_mode, 2) << k.type;
        EXPECT_EQ(menu->no_buttons, 1);
        EXPECT_NE(r.c().world.find(menu->tree_button), nullptr);
        EXPECT_NE(r.c().world.find(menu->help_button), nullptr);
        const std::vector<obj_weapon_card*> made = cards(r, k.card);
        ASSERT_EQ(made.size(), 2U) << k.type;
        // Both cards have the same type, so they are told apart by name_only and not by the order
        // in which they were made.
        const obj_weapon_card* frame = made[0]->name_only == 1 ? made[0] : made[1];
        const obj_weapon_card* stats = made[0]->name_only == 1 ? made[1] : made[0];
        EXPECT_DOUBLE_EQ(frame->height, 374);
        EXPECT_EQ(frame->draw_viewport, 0);
        // Unlike a choice card, the frame has its plate text already in the step that makes it.
        EXPECT_EQ(frame->draw_name, frame->arms_name);
        EXPECT_DOUBLE_EQ(stats->width, 208);
        // Half of the 208 width is 104, so the card is centred: 261 - 104 = 157.
        EXPECT_DOUBLE_EQ(stats->x, kWidth / 2 - 104);
        EXPECT_LT(stats->depth, frame->depth); // in front
        EXPECT_EQ(stats->no_name, 1);
        EXPECT_EQ(stats->draw_small, 1);
        EXPECT_EQ(stats->draw_border, 0);
        EXPECT_DOUBLE_EQ(stats->arms_powerups, k.powerups) << k.type;
        r.step();
        EXPECT_EQ(stats->draw_name, ""); // no plate, and no buttons, after the layout step
        // An id of 0 means that no button was made. The check comes after the step in which a
        // choice card would get its buttons.
        EXPECT_EQ(stats->buy_button, 0U);
    }
}

// The file has one character for each weapon, at the position of its id, and '1' marks a revealed
// one. Weapon 0 is equipped and leads only to weapon 1, so positions 0 and 1 must both be set once
// the cards have arrived.
TEST(WeaponViews, BothScreensSaveTheRevealOfTheirChoices) {
    struct Case {
        const char* type;
        const char* key;
        const char* equipped;
        const char* file;
        std::size_t revealed;
    };
    for (const Case& k : {Case{"obj_arms_menu", "a_type", "0", "unlocked_arms.dat", 1},
                          Case{"obj_missile_menu", "m_type", "0", "unlocked_missiles.dat", 1}}) {
        uitest::UiRig r;
        open_screen(r, k.type, k.key, k.equipped);
        const auto text = r.c().files.read_work(k.file);
        ASSERT_TRUE(text.has_value());
        // Guards the indexing below: position 1 exists only in a text of two or more characters.
        ASSERT_GT(text->size(), k.revealed);
        EXPECT_EQ((*text)[k.revealed], '1') << k.type; // the only choice, in the file
        EXPECT_EQ((*text)[0], '1') << k.type;          // the equipped weapon, with it
    }
}

// The cards are made directly, without a screen, so the arms figures come from the values of a
// card that no table row has filled.
TEST(WeaponCards, FiguresFollowTheirNumbersWithoutABlank) {
    uitest::UiRig r;
    auto* arms = r.make<obj_weapon_card>("obj_arms_upgrade_panel", 0, 0);
    auto* missile = r.make<obj_weapon_card>("obj_missile_upgrade_panel", 0, 0);
    ASSERT_NE(arms, nullptr);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(arms->second_figure(), "1taps");
    EXPECT_EQ(arms->third_figure(), "0x");
    // A missile card keeps its firing interval in arms_critical_chance, counted in steps at 30 to
    // the second: 45 / 30 gives 1.50, and 60 / 30 gives a plain 2 without decimals.
    for (const auto& [interval, text] : {std::pair{45.0, "1.50secs"}, std::pair{60.0, "2secs"}}) {
        missile->arms_critical_chance = interval;
        EXPECT_EQ(missile->second_figure(), text);
    }
}

TEST(WeaponCards, ALongNameTakesTheSmallTitleFont) {
    uitest::UiRig r;
    auto* card = r.make<obj_weapon_card>("obj_arms_upgrade_panel", 0, 0);
    ASSERT_NE(card, nullptr);
    // The same width as the stats card of the details view, set before the plate so that both
    // names are fitted to the same card.
    card->width = 208;
    card->set_name_plate(r.c(), "Pulse");
    EXPECT_EQ(card->name_font, r.c().assets.font("fnt_title_medium"));
    card->set_name_plate(r.c(), "Photon Lance Mark Seven");
    EXPECT_EQ(card->name_font, r.c().assets.font("fnt_title_small"));
    EXPECT_EQ(card->draw_name, "Photon Lance Mark Seven");
}

// Follows one real press from the bar to finished cards, pinning the step of each stage: the
// screen, its arrival, the cards, then their buttons.
TEST(WeaponViews, TheBarOpensTheScreenWhoseCardsAndButtonsFollowStepByStep) {
    uitest::UiRig r;
    r.g().view_width = static_cast<int>(kWidth);
    set_own(r, "a_type", "3");
    auto* bar = r.c().world.create_as<obj_menu_bar>("obj_menu_controller", 0, 0);
    ASSERT_NE(bar, nullptr);
    r.step();
    obj_kd_button* arms = bar->button(r.c(), bar::kArms);
    ASSERT_NE(arms, nullptr);
    r.down(arms->x + 10, arms->y + 10);
    // Read before the step that handles the press, so it is the number of that step.
    const long long pressed = r.now();
    r.step();
    r.up(arms->x + 10, arms->y + 10);
    long long made = -1;
    for (int i = 0; i < 20 && made < 0; ++i) {
        r.step();
        // The step has already been counted when the screen is found, so one is taken off to get
        // the step that made it.
        if (r.c().world.any("obj_arms_menu")) made = r.now() - 1;
    }
    EXPECT_EQ(made - pressed, 7);
    auto* menu = r.c().world.first_as<obj_weapon_menu>();
    ASSERT_NE(menu, nullptr);
    // The step limit ends the loop if the screen never reaches its resting place, so the test
    // fails instead of hanging.
    while (menu->y > 256 && r.now() < pressed + 40)
        r.step();
    EXPECT_TRUE(cards(r, "obj_arms_upgrade_panel").empty()) << "not before the step after the arrival";
    r.step();
    const std::vector<obj_weapon_card*> made_cards = cards(r, "obj_arms_upgrade_panel");
    ASSERT_EQ(made_cards.size(), 2U);
    // The cards exist one step before their buttons, so until then the id is 0.
    EXPECT_EQ(made_cards[0]->buy_button, 0);
    r.step();
    EXPECT_NE(r.c().world.find(made_cards[0]->buy_button), nullptr);
    EXPECT_NE(r.c().world.find(made_cards[0]->help_button), nullptr);
}

} // namespace
