/*
 * Shows an enemy's state as an overlay that owns none of it: the step refreshes a local copy, and
 * drawing reads only that copy. The step has to find the enemy by id first, and a failed lookup
 * ends the overlay. Position is the exception, since x is never copied here and must be set from
 * outside. The badge level gates the badge, and missing hit points gate the bar with its number.
 */
#include "battle/level/effects/obj_cross_attack.h"

#include "battle/level/enemies/obj_enemy_base.h"
#include "runtime/context.h"
#include "ui/drawing.h"

void obj_cross_attack::on_step(rt::Context& c) {
    const auto* enemy = c.world.find_as<obj_enemy_base>(my_enemy);
    if (enemy == nullptr) {
        c.world.destroy(this);
        return;
    }
    _hp = enemy->_hp;
    _hp_max = enemy->_hp_max;
    _hp_string = enemy->_hp_string;
    emp_stax = enemy->emp_stax;
    bleed_stax = enemy->bleed_stax;
    draw_y = enemy->draw_y();
    x_drift = enemy->x_drift;
    y_drift = enemy->y_drift;
    // The badge is worked out after both stacks are copied, so level, frame, offset and shake all
    // belong to the same step.
    badge_ = cross_attack::badge_for(emp_stax, bleed_stax);
    size = badge_.level;
}

void obj_cross_attack::on_draw(rt::Context& c) {
    if (size > 0) draw_badge(c);
    // At full health no bar appears, nor before the first step, when both values are still 0.
    if (_hp < _hp_max) draw_health(c);
}

void obj_cross_attack::draw_badge(rt::Context& c) {
    // irandom includes its upper bound, so a shake of 3 moves the badge 0 to 3 to the right and,
    // drawn separately, 0 to 3 down, never left or up. The enemy's wobble is not added here,
    // unlike for the bar.
    const double shake_x = static_cast<double>(c.random.irandom(badge_.shake));
    const double shake_y = static_cast<double>(c.random.irandom(badge_.shake));
    c.draw.sprite(c.assets.sprite(kBadgePicture), badge_.frame, x + badge_.dx + shake_x,
                  draw_y + badge_.dy + shake_y);
}

void obj_cross_attack::draw_health(rt::Context& c) {
    // With x + x_drift at 130, left is 100 and right 159; bottom lies 8 below top. The white
    // rectangle goes down first, and the black one, inset by 2 on each side, leaves it showing as
    // the frame.
    const double left = x + x_drift - kBarWidth / 2;
    const double top = draw_y + y_drift + kBarTop;
    const double right = left + kBarWidth - 1, bottom = top + kBarHeight - 1;
    c.draw.rect_colored(left, top, right, bottom, false, rt::c_white, 1);
    const double in_left = left + kBarFrame, in_right = right - kBarFrame;
    const double in_top = top + kBarFrame, in_bottom = bottom - kBarFrame;
    c.draw.rect_colored(in_left, in_top, in_right, in_bottom, false, rt::c_black, 1);
    const double share = cross_attack::health_share(_hp, _hp_max);
    // The fill's span is 55, so half health ends it 27.5 past in_left. At a share of 0 it would be
    // a rectangle with equal left and right edges, so it is skipped and the black stays.
    if (share > 0) {
        const double fill_right = in_left + (in_right - in_left) * share;
        c.draw.rect_colored(in_left, in_top, fill_right, in_bottom, false,
                            cross_attack::health_colour(_hp, _hp_max), 1);
    }
    c.draw.set_text_style({.font = c.assets.font(kFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    draw_text_outline(c, x + x_drift, bottom + 2, _hp_string, 2, rt::c_black);
}
