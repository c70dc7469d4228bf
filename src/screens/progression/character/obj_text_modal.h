// The name entry: a dialog that brings up the on-screen keyboard and sends the player's chosen display
// name to the server.
//
// The entry is rebuilt every step from the keyboard's text and keeps only letters and digits, at most
// 20 of them, so nothing typed can break the message's fields. A name of more than 3 characters is sent
// and the dialog closes, whatever the server answers; a shorter one is refused silently. The keyboard
// cannot be dismissed while the dialog is open, and it goes with the dialog by any road (its close, a
// newer dialog, a room change).
#pragma once

#include <string>
#include <string_view>

#include "ui/obj_modal_dialog.h"

class obj_text_modal : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_text_modal";
    static constexpr int kSubmitOp = 0;
    static constexpr std::size_t kLongestName = 20;
    static constexpr std::size_t kShortestName = 4;

    std::string entered_text;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;

private:
    void submit(rt::Context& c);
};

// The letters and digits of a typed text, at most the first 20 of them.
[[nodiscard]] std::string name_filter(std::string_view typed);

// Opens the name entry over the screen that asked for it (its action target).
obj_text_modal* open_name_entry(rt::Context& c, rt::InstanceId opener);
