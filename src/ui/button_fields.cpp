/*
 * Copies onto a button only the fields that hold a value, looking up pictures, fonts and icons by
 * name on the way.
 */
#include "ui/button_fields.h"

namespace ui {

namespace {

// Being set is what counts, not the value: an explicit 0 or "" overwrites the member. The two type
// parameters let the option's type differ from the member's.
template <class T, class U> void set_if(T& field, const std::optional<U>& value) {
    if (value) field = *value;
}

} // namespace

void apply_button_fields(rt::Context& c, obj_kd_button& b, const ButtonFields& s) {
    set_if(b.width, s.width);
    set_if(b.height, s.height);
    set_if(b.the_object, s.the_object);
    set_if(b.action, s.action);
    set_if(b.label, s.label);
    if (s.picture) b.draw_spr = c.assets.sprite(*s.picture);
    if (s.font) b.draw_font = c.assets.font(*s.font);
    if (s.icon) b.draw_icon = c.assets.sprite(*s.icon);
    set_if(b.draw_style, s.draw_style);
    set_if(b.draw_color, s.draw_color);
    set_if(b.alt_color, s.alt_color);
    set_if(b.depth, s.depth);
    set_if(b.prenet, s.prenet);
    set_if(b.startup_button, s.startup_button);
    set_if(b.uiTextValue, s.uiTextValue);
    set_if(b.uiControlName, s.uiControlName);
    set_if(b.going_back_to, s.going_back_to);
}

} // namespace ui
