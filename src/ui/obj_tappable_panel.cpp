/*
 * Gives a panel its depth and frame image, turns a press inside it into the tap operation and
 * draws the frame.
 */
#include "ui/obj_tappable_panel.h"

#include "runtime/context.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

void obj_tappable_panel::on_create(rt::Context& c) {
    depth = kDepth;
    draw_image = c.assets.sprite(ui::kPanelWindow);
}

void obj_tappable_panel::on_global_press(rt::Context& c, double px, double py) {
    // The right and bottom edges do not count as inside, so two touching panels never both take
    // one press.
    if (contains(px, py)) on_operation(c, kTapOp, nullptr);
}

void obj_tappable_panel::draw_panel(rt::Context& c) {
    if (draw_border == 1)
        draw_sprite_rectangle(c, draw_image, scroller_style, x, y, x + width, y + height, draw_size,
                              draw_size, draw_size, draw_size);
    // With the default `x_start` of 20 the picture frame spans 20 to 116 across and 58 to 154 down
    // from the corner.
    if (draw_viewport == 1)
        draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, x + x_start, y + 58, x + x_start + 96,
                              y + 154, 24, 24, 24, 24);
}

void obj_tappable_panel::on_draw(rt::Context& c) {
    draw_panel(c);
}
