// The fields each caller class lists: every one reads its member by the game's name, text as text and
// numbers as numbers, a child's list adds to its parent's, and the side list still rides along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_client.h"
#include "ui/caller_fields.h"
#include "ui/obj_help_dialog.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/obj_modal_dialog.h"

namespace {

// Every field a class shows, with what it reads once the test has set the member.
struct Expected {
    // Each pair is a field's name and the value expected under it. Texts and numbers stay in
    // separate lists because expect_fields checks each kind in its own way.
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, double>> numbers;
};

// Gives the numeric members six different values and the text members eight different ones, so a
// field wired to the wrong member shows up as a mismatch. It takes the base class by reference,
// which lets the toggle be filled by the same code. Whatever is set here must match kButton.
void fill_button(obj_kd_button& b) {
    b.action = "buy";
    b.label = "Buy";
    b.uiTextValue = "ARMS";
    b.uiControlName = "arms_button";
    b.going_back_to = "MISSILE";
    b.unlockName = "Laser";
    b.unlockLevel = "12";
    b.separate_label = "NEW";
    b.the_object = 100042;
    b.menu_to_open = 7;
    b.unlockThing = 3;
    // Zero differs from the fallback of -1 used in expect_fields, so a field that reads 0 can be
    // told from one that is not found.
    b.enabled = 0;
    b.draw_style = 5;
    b.draw_index = 4;
}

// Mirrors fill_button value for value. A field added to one of the two needs its counterpart in
// the other, or the check fails or skips it.
const Expected kButton = {{{"action", "buy"},
                           {"label", "Buy"},
                           {"uiTextValue", "ARMS"},
                           {"uiControlName", "arms_button"},
                           {"going_back_to", "MISSILE"},
                           {"unlockName", "Laser"},
                           {"unlockLevel", "12"},
                           {"separate_label", "NEW"}},
                          {{"the_object", 100042},
                           {"menu_to_open", 7},
                           {"unlockThing", 3},
                           {"enabled", 0},
                           {"draw_style", 5},
                           {"draw_index", 4}}};

void fill_dialog(obj_modal_dialog& d) {
    d.action = "enter_grind";
    d.title_string = "Grind";
    d.body_string = "Go on?";
    d.ok_text = "Yes";
    d.uiTextValue = "Rating";
    d.product_id = "kd.bx.gems.2";
    d.action_object = 100077;
    d.icon = 2;
    d.ok_button = 100078;
    d.cancel_button = 100079;
}

const Expected kDialog = {
    {{"action", "enter_grind"},
     {"title_string", "Grind"},
     {"body_string", "Go on?"},
     {"ok_text", "Yes"},
     {"uiTextValue", "Rating"},
     {"product_id", "kd.bx.gems.2"}},
    {{"action_object", 100077}, {"icon", 2}, {"ok_button", 100078}, {"cancel_button", 100079}}};

// Looks up each name both as text and as number, so a field has to answer in its own kind and give
// the fallback in the other. No expected number may be -1, since that value stands for "no number"
// here.
void expect_fields(const rt::Instance* caller, const Expected& e) {
    for (const auto& [name, text] : e.texts) {
        EXPECT_EQ(caller_text(caller, name), text) << name;
        // Text is not parsed: unlockLevel holds "12", yet asking for it as a number must give -1
        // and not 12.
        EXPECT_EQ(caller_number(caller, name, -1), -1) << name << " is no number";
    }
    for (const auto& [name, number] : e.numbers) {
        EXPECT_EQ(caller_number(caller, name, -1), number) << name;
        EXPECT_EQ(caller_text(caller, name), "") << name << " is no text";
    }
}

TEST(CallerFieldLists, EveryListedFieldReadsItsMemberAndAChildAddsToItsParent) {
    test::TestClient t;
    rt::Context& c = t.c();

    auto* button = c.world.create<obj_kd_button>(0, 0);
    ASSERT_NE(button, nullptr);
    fill_button(*button);
    expect_fields(button, kButton);

    auto* toggle = c.world.create<obj_kd_button_toggle>(0, 0);
    ASSERT_NE(toggle, nullptr);
    fill_button(*toggle);
    toggle->button_state = 1;
    // Starts from a copy of the parent's expectations and adds one entry, so the test fails if the
    // child's list replaces the parent's and does not extend it.
    Expected with_state = kButton;
    with_state.numbers.emplace_back("button_state", 1);
    expect_fields(toggle, with_state);

    auto* dialog = c.world.create<obj_modal_dialog>(0, 0);
    ASSERT_NE(dialog, nullptr);
    fill_dialog(*dialog);
    expect_fields(dialog, kDialog);

    auto* help = c.world.create<obj_help_dialog>(0, 0);
    ASSERT_NE(help, nullptr);
    fill_dialog(*help);
    help->help_index = 9;
    Expected with_index = kDialog;
    with_index.numbers.emplace_back("help_index", 9);
    expect_fields(help, with_index);
}

TEST(CallerFieldLists, TheSideListAnswersWhatTheClassDoesNotList) {
    test::TestClient t;
    auto* button = t.c().world.create<obj_kd_button>(0, 0);
    ASSERT_NE(button, nullptr);
    button->action = "buy";
    button->set_extra_text("action", "shadowed"); // the class's own field comes first
    // shop_tab is not among the button's listed fields, so its value of 2 can come only from the
    // side list.
    button->set_extra_number("shop_tab", 2);
    EXPECT_EQ(caller_text(button, "action"), "buy");
    EXPECT_EQ(caller_number(button, "shop_tab"), 2);
}

} // namespace
