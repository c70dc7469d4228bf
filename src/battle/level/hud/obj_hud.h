// The HUD frame: the bar across the top of a level room and the frame at the bottom.
//
// A level room makes one 206 above the bottom of the view. The top frame is always drawn; the lower
// frame only while `draw_top` is 1 (the tutorial and the story player switch it off). Each frame is a
// fixed left piece and a right piece anchored at the view's right edge, so every view width from 430 to
// 928 is covered without stretching.
#pragma once

#include "battle/level/hud/obj_display_base.h"

class obj_hud : public obj_display_base {
public:
    static constexpr const char* kTypeName = "obj_hud";

    int draw_top = 1; // 1: the lower frame is drawn

    void on_create(rt::Context&) override {} // the frame reads no stats: no refresh timer
    void on_draw(rt::Context& c) override;
};
