/*
 * Drives the shared life of the pulsing texts. Creation copies the subclass's look, takes a place
 * in numbers_count and starts the motion and the heart timer; each step then updates life, opacity
 * and colour swing, and drawing reads them. The count is shared with the damage numbers, so those
 * crowd out hints as well.
 */
#include "battle/ships/texts/pulsing_text.h"

#include <algorithm>

#include "core/state/globals.h"
#include "runtime/context.h"
#include "ui/drawing.h"

namespace {

constexpr double kPulseSpeed = 4;
constexpr int kPulseDirections = 360;
constexpr int kFadeSteps = 10;
constexpr double kFadePerStep = 0.1;
constexpr int kHintCrowd = 20;
constexpr int kHintEvery = 5;
constexpr int kHeartTimer = 0;
constexpr double kHeartSteps = 2;
constexpr double kHeartBelow = 76;

} // namespace

double clamp_unit(double value) {
    // Written as a negated test so that NaN gives 0; it would pass a plain "value <= 0".
    if (!(value > 0)) return 0;
    return std::min(value, 1.0);
}

// From the defaults the amount goes 0.2, 0.4, 0.6, 0.8, 1, and then turns back to 0.8. Rounding
// can leave it just short of an end and let it step past, so drawn_color clamps it.
ColorSwing next_swing(ColorSwing swing) {
    if (swing.amount >= 1 || swing.amount <= 0) swing.change = -swing.change;
    swing.amount += swing.change;
    return swing;
}

// Fading starts at life 9 with 0.9 and takes ten steps to reach about 0 at life 0.
double next_pulse_alpha(double alpha, int life) {
    return life < kFadeSteps && alpha > 0 ? alpha - kFadePerStep : alpha;
}

bool hint_stays(int numbers_count) {
    return numbers_count <= kHintCrowd || numbers_count % kHintEvery == 0;
}

void pulsing_text::on_create(rt::Context& c) {
    const Look l = look();
    _life = l.life;
    _powerup_color = l.color;
    _fade_color = l.fade;
    c.g->numbers_count += 1;
    const double direction =
        l.random_direction ? static_cast<double>(c.random.irandom(kPulseDirections)) : 90.0;
    set_motion(direction, kPulseSpeed);
    set_timer(kHeartTimer, kHeartSteps);
    // The count already includes this hint: with 20 texts alive it becomes 21 and the hint goes,
    // with 24 it becomes 25 and the hint stays. Removal gives the place back through on_destroy.
    if (l.hint && !hint_stays(c.g->numbers_count)) c.world.destroy(this);
}

void pulsing_text::on_step(rt::Context& c) {
    _life -= 1;
    _alpha = next_pulse_alpha(_alpha, _life);
    swing = next_swing(swing);
    if (_life <= 0) c.world.destroy(this);
}

void pulsing_text::on_timer(rt::Context&, int timer) {
    if (timer != kHeartTimer) return;
    heart_frame = 1 - heart_frame;
    // Set again on each firing, so the heart keeps switching between frames 0 and 1 every two
    // steps.
    set_timer(kHeartTimer, kHeartSteps);
}

int pulsing_text::drawn_color() const {
    return rt::merge_color(_powerup_color, _fade_color, clamp_unit(swing.amount));
}

void pulsing_text::on_draw(rt::Context& c) {
    draw_lines(c);
    if (_is_generous != 0)
        c.draw.sprite_ext(c.assets.sprite("spr_generous_heart"), heart_frame, x, y + kHeartBelow, 1, 1, 0,
                          rt::c_white, clamp_unit(_alpha));
    c.draw.set_alpha(1);
}

void pulsing_text::draw_line(rt::Context& c, std::string_view font, double below, std::string_view text) {
    c.draw.set_text_style({.font = c.assets.font(font),
                           .color = drawn_color(),
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = clamp_unit(_alpha)});
    draw_text_outline(c, x, y + below, text, kBattleTextShadow, rt::c_black);
}

void pulsing_text::on_destroy(rt::Context& c) {
    c.g->numbers_count -= 1;
}
