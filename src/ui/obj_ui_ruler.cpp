/*
 * A drag runs through three handlers sharing two points: the first hold step sets both, later ones
 * move the end, and the release copies the measure. The points stay afterwards, so the last line
 * remains drawn.
 */
#include "ui/obj_ui_ruler.h"

#include "base/number.h"
#include "runtime/context.h"
#include "ui/ui_look.h"

std::string obj_ui_ruler::measure() const {
    // Signed, end minus start: from (100, 80) to (160, 30) gives 60 and -50.
    return base::format_number(xEnd - xStart) + "x" + base::format_number(yEnd - yStart);
}

void obj_ui_ruler::on_global_hold(rt::Context&, double px, double py) {
    // Without this test the start would follow the pointer.
    if (upped == 0) {
        xStart = px;
        yStart = py;
        upped = 1;
    }
    xEnd = px;
    yEnd = py;
}

void obj_ui_ruler::on_global_release(rt::Context& c, double, double) {
    // The measure is what the last held step showed.
    upped = 0;
    c.platform.clipboard->set_text("//" + measure());
}

void obj_ui_ruler::on_draw(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    c.draw.line(xStart, yStart, xEnd, yEnd);
    c.draw.text(xStart, yStart, measure());
}
