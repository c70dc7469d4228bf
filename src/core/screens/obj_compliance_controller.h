// The consent screen's controller: the licence agreement and privacy policy the player must accept
// before the first connection.
//
// It lays the screen out for the view's width (title, the explanation, the ace pilot's portrait, the two
// document links, the agreement box, "Play" and "Disagree"); every button targets it and works before
// the server has started the game. The agreement lives only in the "Play" toggle: `button_state` 1 while
// the box is empty, 0 once it is ticked. "Play" with the box ticked writes the consent marker, starts the
// advertising service on the phones and goes to the title; "Disagree" ends the program, except on iOS,
// where the screen simply stays until the player agrees.
#pragma once

#include "runtime/instance.h"

class obj_compliance_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_compliance_controller";

    // The texts of the screen, as the player reads them.
    static constexpr const char* kTitle = "Agreement";
    static constexpr const char* kExplanation =
        "This game utilises third party advertising and analytics services. These services require the use "
        "of an advertising identifier to show you ads. They also track in game behavior so we can improve "
        "the game. For more information please read our privacy policy and be sure you agree to all "
        "policies before continuing.";
    static constexpr const char* kConfirmation =
        "By checking the 'I Agree to all terms and policies', you confirm that you have fully read both "
        "documents and agree to all terms and policies which will bind you";
    static constexpr const char* kLicenseLink = "View our End User License Agreement";
    static constexpr const char* kPrivacyLink = "View our Privacy Policy";
    static constexpr const char* kAgreeBox = "I agree to all terms and policies";
    static constexpr const char* kPlay = "Play";
    static constexpr const char* kDisagree = "Disagree";

    // The screen's elements, made at set-up.
    rt::InstanceId play_button = 0; // the toggle that holds the agreement
    rt::InstanceId agree_button = 0;
    // Where the portrait is drawn.
    double portrait_x = 0, portrait_y = 0;

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    // rt::kActionOp: the action handler of the screen's buttons.
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // True while the agreement box is ticked.
    [[nodiscard]] bool agreed(rt::Context& c) const;

private:
    void toggle_agreement(rt::Context& c, rt::Instance* caller);
    void play(rt::Context& c);
};
