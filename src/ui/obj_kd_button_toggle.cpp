/*
 * Overwrites the frames that a press and the release timer shift, on each step and again just
 * before drawing, so button_state has the last word.
 */
#include "ui/obj_kd_button_toggle.h"

void obj_kd_button_toggle::follow_state() {
    draw_style = button_state;
    draw_index = button_state;
}

void obj_kd_button_toggle::on_step(rt::Context& c) {
    obj_kd_button::on_step(c);
    follow_state();
}

void obj_kd_button_toggle::on_draw(rt::Context& c) {
    // A handler may have switched the state after this step's update.
    follow_state();
    obj_kd_button::on_draw(c);
}

namespace {
constexpr std::array kFields = {TB_CALLER_FIELD(obj_kd_button_toggle, button_state)};
} // namespace

// Only button_state is looked up here; other names go on to the plain button's fields.
std::optional<double> obj_kd_button_toggle::number_field(std::string_view name) const {
    if (auto v = ui::number_in(kFields, *this, name)) return v;
    return obj_kd_button::number_field(name);
}
