/*
 * Builds a square close button through the shared button maker, turning the wanted right edge into
 * a left one (right 300 gives x 262) and naming the owner as the object that receives the action.
 */
#include "screens/progression/social/close_cross.h"

#include "ui/button_fields.h"
#include "ui/ui_look.h"

rt::InstanceId make_close_cross(rt::Context& c, const rt::Instance& owner, double right, double top,
                                int depth) {
    constexpr double kSide = 38;
    auto* b = ui::make_button(c, {.x = right - kSide,
                                  .y = top,
                                  .width = kSide,
                                  .height = kSide,
                                  .the_object = owner.id(),
                                  .action = "close",
                                  .label = "",
                                  .picture = ui::kDialogClose,
                                  .depth = depth});
    return b ? b->id() : 0;
}
