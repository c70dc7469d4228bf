// The screen base: at most one screen exists at a time.
//
// Creating a screen closes every other one. Its mere presence is a state other parts of the game test:
// while a screen is open play taps and alert taps are ignored, and while a menu screen is open ship
// drags are too.
#pragma once

#include "runtime/instance.h"

class obj_gui_basis : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_gui_basis";
    static constexpr int kDepth = -45;

    void on_create(rt::Context& c) override;
};

// Whether a screen (of any kind) is open.
[[nodiscard]] bool any_screen_open(rt::Context& c);
