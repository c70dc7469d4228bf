// "Fighter Academy", the fighter screens' help: an introduction and four topics (harvests, offline play,
// fuel and summoning), each of which replaces the title and the text in place. It has only its close
// button and the four topic buttons, and sends nothing.
#pragma once

#include <array>
#include <string>

#include "runtime/context.h"
#include "ui/obj_modal_dialog.h"

class obj_fighter_help : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_fighter_help";
    static constexpr double kHeight = 528, kOlderHeight = 488;
    static constexpr double kFrameExtra = 10, kBodyTop = 92;

    std::array<rt::InstanceId, 4> topic_buttons{-1, -1, -1, -1};

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
    void build_buttons(rt::Context& c) override;
    // Its own window, 10 taller than the dialog, and, with no picture beside the title, the body right
    // under the title plate.
    void on_draw(rt::Context& c) override;
};

// The harvest topic's duration: the harvest time in hours as a message number (1.50, 2).
[[nodiscard]] std::string harvest_hours_text(double harvest_ms);
// Opens the Academy at (16, 192), 528 high, or 488 from the older FIGHTER screen.
obj_fighter_help* open_fighter_help(rt::Context& c, bool from_older_screen);
