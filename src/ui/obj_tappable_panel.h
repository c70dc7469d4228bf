// The framed rectangle that screens are built of (upgrade cards, slot, confirm, computer and inventory
// panels, store rows): a press inside it runs its tap operation (kTapOp).
//
// The panel takes every press inside it: it tests neither its visibility, nor the game start, nor open
// screens or dialogs; derived panels add the tests they need. Menu screens start the layout timer of every
// panel when they arrive, and derived panels lay themselves out there. Children replace the set-up, the press
// handling, the tap operation and the drawing.
#pragma once

#include "runtime/instance.h"

class obj_tappable_panel : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_tappable_panel";
    static constexpr int kDepth = -60;
    // Operation: the tap, run by a press inside the panel; timer: the layout, which menu screens start
    // when they arrive. Derived panels supply both.
    static constexpr int kTapOp = 0;
    static constexpr int kLayoutTimer = 0;

    double width = 0, height = 0;
    int draw_border = 1;
    rt::SpriteId draw_image = rt::kNone; // the panel window unless a child picks another
    int scroller_style = 0;              // frame of draw_image
    double draw_size = 12;               // nine-slice margin of the frame
    int draw_viewport = 1;               // 1 draws the 96 x 96 picture frame
    double x_start = 20;                 // left offset of the picture frame
    int name_only = 0, no_name = 0;
    int bg_color = 0x000000;
    int border_color = 0xFFFFFF;

    void on_create(rt::Context& c) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }

protected:
    // The frame and the picture frame.
    void draw_panel(rt::Context& c);
};
