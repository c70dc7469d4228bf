// The name entry through the loopback server, class "beta": what each typed text and each ending sends,
// the keyboard that cannot be dismissed and goes with the dialog, the dialog that outlives the screen,
// the accepted name in the title, and the desktop's Backspace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "platform/headless/stand_ins.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "screens/progression/character/obj_text_modal.h"
#include "support/character_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::CharacterRig;
using Texts = std::vector<std::string>;

platform::StandInKeyboard& keyboard(CharacterRig& k) {
    return *dynamic_cast<platform::StandInKeyboard*>(k.c().platform.keyboard);
}

// Null once the dialog has closed, which the tests below use as their sign that it is gone.
obj_text_modal* entry(CharacterRig& k) {
    return k.c().world.first_as<obj_text_modal>();
}

void open_entry(CharacterRig& k) {
    k.g().username = "newplayer77";
    k.open();
    k.act("name");
}

// Only letters and digits are kept, then the length is judged: "Ace Pilot 7!" becomes AcePilot7,
// while "a,b" shrinks to two letters and is refused. Of the 25 letters in the long case the first
// 20 are sent. The three confirming endings give the same message.
TEST(NameEntry, EachTypedTextAndEndingSendsOnlyALetterAndDigitNameOfMoreThanThree) {
    struct Case {
        std::string typed, ending, sent; // sent "": nothing, and the dialog stays (but after close)
    };
    // The length is given because the text holds a zero character, at which a plain literal would
    // end.
    const std::string zero("ab,c#d\0", 7);
    // In the case with the accented letter the literal is split before the 9, since C++ would
    // otherwise read that digit as part of the hex escape.
    const Case cases[] = {
        {"Ace Pilot 7!", "return", "sm_setDisplayName,AcePilot7,beta#"},
        {"Ace Pilot 7!", "ok", "sm_setDisplayName,AcePilot7,beta#"},
        {"Ace Pilot 7!", "enter_name", "sm_setDisplayName,AcePilot7,beta#"},
        {"abc", "ok", ""},
        {"    ", "return", ""},
        {"a,b", "enter_name", ""},
        {zero + "\xC3\xA9"
                "9",
         "ok", "sm_setDisplayName,abcd9,beta#"},
        {"abcdefghijklmnopqrstuvwxy", "ok", "sm_setDisplayName,abcdefghijklmnopqrst,beta#"},
        {"Ace Pilot 7!", "close", ""},
    };
    for (const Case& e : cases) {
        CharacterRig k;
        open_entry(k);
        ASSERT_NE(entry(k), nullptr);
        keyboard(k).set_text(e.typed);
        k.r.step();
        // Return is a flag on the keyboard that the dialog notices at its next step, whereas
        // enter_name is delivered to the dialog directly and the others go through its buttons.
        if (e.ending == "return") {
            keyboard(k).return_pressed = true;
            k.r.step();
        } else if (e.ending == "enter_name") {
            obj_kd_button caller;
            caller.action = "enter_name";
            k.c().world.call(entry(k)->id(), rt::kActionOp, &caller);
        } else {
            k.press_dialog(e.ending);
        }
        EXPECT_EQ(k.sent_since_open(), e.sent.empty() ? Texts{} : Texts{e.sent})
            << e.typed << " " << e.ending;
        // A refused text leaves the dialog open for another try, and "close" ends it whatever was
        // typed. The keyboard must be shown exactly as long as the dialog is there.
        const bool stays = e.sent.empty() && e.ending != "close";
        EXPECT_EQ(entry(k) != nullptr, stays) << e.typed << " " << e.ending;
        EXPECT_EQ(keyboard(k).visible(), stays) << e.typed << " " << e.ending;
    }
}

// While the dialog is open it shows the keyboard again at the next step, so hiding it is not a way
// out. Leaving the level must remove both, or the keyboard would remain with nothing to type into.
TEST(NameEntry, TheKeyboardComesBackWhenHiddenAndGoesWithARoomChange) {
    CharacterRig k;
    open_entry(k);
    keyboard(k).hide();
    k.r.step();
    EXPECT_TRUE(keyboard(k).visible());
    k.send("bhv_startNewLevel,5");
    k.r.step(2);
    EXPECT_EQ(entry(k), nullptr);
    EXPECT_FALSE(keyboard(k).visible());
}

// The entry does not depend on the screen that opened it: with every menu closed, OK still sends
// the name. Afterwards the server's answer sets the name, and an open screen takes it into its
// title within ten steps.
TEST(NameEntry, TheDialogOutlivesTheScreenAndTheAcceptedNameReachesTheTitle) {
    CharacterRig k;
    open_entry(k);
    close_every_menu(k.c());
    k.r.step();
    ASSERT_NE(entry(k), nullptr);
    keyboard(k).set_text("AcePilot7");
    k.press_dialog("ok");
    EXPECT_EQ(k.sent_since_open(), Texts{"sm_setDisplayName,AcePilot7,beta#"});
    k.send("bhv_setDisplayName,AcePilot7,0");
    k.open();
    k.send("bhv_setDisplayName,Renamed1,0");
    k.r.step(10);
    EXPECT_EQ(k.screen()->menu_title, "Renamed1");
}

// One press of Backspace arrives twice, as a key in the input queue and as an edit of the
// keyboard's text. With the entry open it may only delete one letter, Abcd to Abc, and must not
// close the screen as well.
TEST(NameEntry, OnTheDesktopATypedCharacterCountsOnceAndBackspaceLeavesTheScreenOpen) {
    CharacterRig k;
    // Created only if the rig has none, so that there are never two of them.
    if (!k.c().world.any("obj_menu_controller")) k.c().world.create("obj_menu_controller", 0, 0);
    open_entry(k);
    keyboard(k).type("Abcd");
    k.c().input_queue.key_down(rt::key::backspace);
    keyboard(k).backspace();
    k.r.step();
    EXPECT_NE(k.screen(), nullptr);
    EXPECT_EQ(entry(k)->entered_text, "Abc");
    // The keyboard is hidden and the dialog closed, with a step in between, before the same key is
    // tried again and may close the screen.
    keyboard(k).hide();
    close_every_dialog(k.c());
    k.r.step();
    k.c().input_queue.key_down(rt::key::backspace);
    k.r.step();
    EXPECT_EQ(k.screen(), nullptr) << "without the keyboard Backspace closes the screen";
}

} // namespace
