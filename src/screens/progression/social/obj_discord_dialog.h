// The invitation to the game's community chat: a dialog whose OK opens the invite address in the
// browser and stays open, so it can be pressed again; its close closes every dialog. It shows the chat
// service's logo at its top left and its body wrapped to its width - 32.
#pragma once

#include "ui/obj_modal_dialog.h"

class obj_discord_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_discord_dialog";
    static constexpr double kWidth = 420;
    static constexpr double kHeight = 456;

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
};

// Opens the invitation centred across the view at y 128, with its title and body.
obj_discord_dialog* open_discord_dialog(rt::Context& c);
