/*
 * Turns a press into a delayed call on the target. on_global_press asks accepts_press, press
 * starts the delivery timer, and on_timer delivers and then starts the release timer. The pressed
 * state is nothing but the parity of draw_style, so press and release must each move it by exactly
 * one, with draw_index alongside. Drawing and the label colour read that same parity, and the
 * field lookups at the end let a target read the button by field name.
 */
#include "ui/obj_kd_button.h"

#include <algorithm>

#include "core/common/utilities.h"
#include "runtime/context.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

void obj_kd_button::on_create(rt::Context& c) {
    draw_spr = c.assets.sprite(ui::kButtonWindow);
    draw_font = c.assets.font(ui::kButtonFont);
}

bool obj_kd_button::accepts_press(rt::Context& c, double px, double py) const {
    if (!visible) return false;
    // Before the game has started, either flag set to 1 is enough to let the press through.
    if (!ui::game_started(c) && prenet != 1 && startup_button != 1) return false;
    if (enabled == 0) return false;
    // The right and bottom edges are excluded, so two buttons that share an edge never both take
    // one press.
    return px >= x && px < x + width && py >= y && py < y + height;
}

void obj_kd_button::press(rt::Context& c) {
    // A burst of presses delivers once, after the last of them.
    set_timer(kDeliverTimer, kDeliverSteps);
    play_sound(c, c.assets.sound(ui::kClickSound));
    // A second press during the countdown must not step again: 6 becomes 7, and another step to 8
    // would be a released look of a different style.
    if (!pressed_look()) {
        ++draw_style;
        ++draw_index;
    }
}

void obj_kd_button::on_global_press(rt::Context& c, double px, double py) {
    if (accepts_press(c, px, py)) press(c);
}

void obj_kd_button::deliver(rt::Context& c) {
    // A button without a target still clicks and shows its pressed look, but calls nothing.
    if (the_object == rt::kUnset || the_object == rt::kNoone) return;
    c.world.call(the_object, rt::kActionOp, this);
}

void obj_kd_button::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op == kDeliverOp) deliver(c);
}

void obj_kd_button::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kDeliverTimer:
        deliver(c);
        // The target's handler may have destroyed this button, as a back button's does, so the
        // timer is set only on a live one.
        if (alive()) set_timer(kReleaseTimer, kReleaseSteps);
        break;
    case kReleaseTimer:
        // A button switched off while pressed keeps its pressed look until it is usable again.
        if (enabled == 0) {
            // Looks again every 2 steps until the button is enabled.
            set_timer(kReleaseTimer, kRecheckSteps);
        } else if (pressed_look()) {
            --draw_style;
            --draw_index;
        }
        break;
    case kWidenTimer: {
        // The label must be measured in the button's own font, and the font that was current is
        // put back afterwards.
        const rt::FontId kept = c.draw.font();
        c.draw.set_font(draw_font);
        // The width only grows: a label 150 wide turns a width of 128 into 154, while one 100 wide
        // leaves it at 128.
        width = std::max(width, c.draw.text_width(label) + 4);
        c.draw.set_font(kept);
        break;
    }
    default:
        break;
    }
}

void obj_kd_button::on_draw(rt::Context& c) {
    // Only the label and the icon fade when disabled; the button image stays opaque.
    const double dim = enabled == 0 ? 0.5 : 1.0;
    if (draw_spr != rt::kNone) {
        if (label.empty()) {
            c.draw.sprite_ext(draw_spr, draw_style, x, y, 1, 1, 0, rt::c_white, 1);
        } else {
            draw_sprite_rectangle(c, draw_spr, draw_style, x, y, x + width, y + height, 15, 15, 15, 15);
        }
    }
    c.draw.set_text_style({.font = draw_font, .color = label_color(), .alpha = dim});
    if (draw_icon != rt::kNone) {
        c.draw.sprite_ext(draw_icon, draw_index, x + width / 50, y + height / 2, 1, 1, 0, rt::c_white, dim);
        if (separate_label.empty()) {
            const rt::SpriteInfo* icon = c.assets.sprite_info(draw_icon);
            // An icon without sprite information counts as 0 wide, so the label then starts 4
            // right of x.
            const double icon_w = icon ? icon->width : 0;
            c.draw.set_text_style({.halign = rt::HAlign::Left, .valign = rt::VAlign::Middle});
            if (!label.empty()) c.draw.text(x + icon_w + 4, y + height / 2, label);
        }
    } else if (separate_label.empty() && !label.empty()) {
        c.draw.set_text_style({.halign = rt::HAlign::Center, .valign = rt::VAlign::Middle});
        c.draw.text(x + width / 2, y + height / 2, label);
    }
    if (!separate_label.empty()) {
        c.draw.set_font(c.assets.font(ui::kSmallestTextFont));
        const double t = c.draw.text_width(separate_label);
        // A text 100 wide gets a plate from x - 50 to x + 80 and starts at x - 40, leaving 10
        // before it and 20 after. The plate is 28 high, less than its two margins of 18, so its
        // corners are clipped.
        draw_sprite_rectangle(c, c.assets.sprite(ui::kNamePlate), 0, x - t / 2, y + 35, x + t / 2 + 30,
                              y + 62, 18, 18, 18, 18);
        c.draw.set_text_style({.color = rt::c_white, .halign = rt::HAlign::Left, .valign = rt::VAlign::Top});
        draw_text_outline(c, x - t / 2 + 10, y + 40, separate_label, 2, rt::c_black);
    }
    // Later drawing would otherwise inherit the half alpha of a disabled button.
    c.draw.set_alpha(1);
}

namespace {

constexpr std::array kFields = {
    TB_CALLER_FIELD(obj_kd_button, action),        TB_CALLER_FIELD(obj_kd_button, label),
    TB_CALLER_FIELD(obj_kd_button, uiTextValue),   TB_CALLER_FIELD(obj_kd_button, uiControlName),
    TB_CALLER_FIELD(obj_kd_button, going_back_to), TB_CALLER_FIELD(obj_kd_button, unlockName),
    TB_CALLER_FIELD(obj_kd_button, unlockLevel),   TB_CALLER_FIELD(obj_kd_button, separate_label),
    TB_CALLER_FIELD(obj_kd_button, the_object),    TB_CALLER_FIELD(obj_kd_button, menu_to_open),
    TB_CALLER_FIELD(obj_kd_button, unlockThing),   TB_CALLER_FIELD(obj_kd_button, enabled),
    TB_CALLER_FIELD(obj_kd_button, draw_style),    TB_CALLER_FIELD(obj_kd_button, draw_index),
};

} // namespace

const std::string* obj_kd_button::text_field(std::string_view name) const {
    if (const std::string* v = ui::text_in(kFields, *this, name)) return v;
    return CallerFields::text_field(name);
}

std::optional<double> obj_kd_button::number_field(std::string_view name) const {
    if (auto v = ui::number_in(kFields, *this, name)) return v;
    return CallerFields::number_field(name);
}
