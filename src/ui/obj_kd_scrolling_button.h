// A button of the DRONE and FIGHTER screens' slot strips. It presses like any button; the strip moves
// it sideways as it scrolls and draws it itself, clipped to the strip, so it draws nothing of its own.
#pragma once

#include "ui/obj_kd_button.h"

class obj_kd_scrolling_button : public obj_kd_button {
public:
    static constexpr const char* kTypeName = "obj_kd_scrolling_button";

    void on_draw(rt::Context&) override {}
};
