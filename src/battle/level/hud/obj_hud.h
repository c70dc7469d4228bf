// The HUD frame at the bottom of a level room, for now only the field its maker sets.
//
// A level room makes one HUD frame 206 above the bottom of the view; in the tutorial the frame is drawn
// without its top (`draw_top` 0). The frame's drawing and readouts come with the HUD displays; until
// then it carries its field and draws nothing.
#pragma once

#include "runtime/instance.h"

class obj_hud : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_hud";

    int draw_top = 1; // 0: the frame without its top piece

    void on_draw(rt::Context&) override {}
};
