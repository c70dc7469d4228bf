// Making a button from named fields.
//
// Every screen makes buttons, and each used to be a block of assignments after its creation. A
// ButtonFields names the fields a creator sets, with designated initializers, and make_button creates the
// button at (x, y) and sets them in one call; a field left out keeps what the button's own set-up gave
// it (the button window, the button font, white on the released look, its type's depth, ...). Pictures
// and fonts are given by their names in the data tables.
//
//   ui::make_button(c, {.x = left, .y = top, .width = 148, .height = 64, .the_object = id(),
//                       .action = "ok", .label = ok_text, .picture = ui::kLargeButtonWindow});
#pragma once

#include <optional>
#include <string_view>

#include "runtime/context.h"
#include "ui/obj_kd_button.h"

namespace ui {

struct ButtonFields {
    double x = 0, y = 0;
    std::optional<double> width{}, height{};
    std::optional<rt::Target> the_object{};
    std::optional<std::string_view> action{};
    std::optional<std::string_view> label{}; // "": the picture at its own size
    std::optional<std::string_view> picture{}, font{}, icon{};
    std::optional<int> draw_style{}; // frame of the picture
    std::optional<int> draw_color{}, alt_color{};
    std::optional<int> depth{};
    std::optional<int> prenet{}, startup_button{};
    // Carried for the target.
    std::optional<std::string_view> uiTextValue{}, uiControlName{}, going_back_to{};
};

// Sets the named fields on a button that exists.
void apply_button_fields(rt::Context& c, obj_kd_button& button, const ButtonFields& fields);

// Creates a button of type Button (any of the button family) with the named fields; null when it could not be
// made.
template <class Button = obj_kd_button> Button* make_button(rt::Context& c, const ButtonFields& fields) {
    auto* b = c.world.create<Button>(fields.x, fields.y);
    if (b) apply_button_fields(c, *b, fields);
    return b;
}

} // namespace ui
