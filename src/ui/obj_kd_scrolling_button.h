// A button of the DRONE and FIGHTER screens' slot strips. It presses like any button; the strip moves
// it sideways as it scrolls and draws it itself, clipped to the strip, so it draws nothing of its own.
//
// Its strip also sets the rectangle where a press counts (the strip's window): a button scrolled out of
// the window is not drawn, so it must not be pressable in the screen's margins either. Until the strip
// sets one, a press counts anywhere on the button.
#pragma once

#include "ui/obj_kd_button.h"

class obj_kd_scrolling_button : public obj_kd_button {
public:
    static constexpr const char* kTypeName = "obj_kd_scrolling_button";

    int press_clip = 0; // 1 once the strip has set the press rectangle
    double clip_x1 = 0, clip_y1 = 0, clip_x2 = 0, clip_y2 = 0;

    void set_press_rect(double x1, double y1, double x2, double y2) {
        press_clip = 1;
        clip_x1 = x1;
        clip_y1 = y1;
        clip_x2 = x2;
        clip_y2 = y2;
    }
    void on_global_press(rt::Context& c, double px, double py) override {
        if (press_clip == 1 && (px < clip_x1 || px >= clip_x2 || py < clip_y1 || py >= clip_y2)) return;
        obj_kd_button::on_global_press(c, px, py);
    }
    void on_draw(rt::Context&) override {}
};
