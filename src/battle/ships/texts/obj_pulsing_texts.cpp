/*
 * Supplies what differs between the pulsing texts: look() gives the life, colours and kind, and
 * draw_lines() places the words. The base class reads look() once at creation and calls
 * draw_lines() on each draw, handling movement, fading and removal itself.
 */
#include "battle/ships/texts/obj_pulsing_texts.h"

#include "runtime/draw.h"

namespace {

constexpr const char* kMedium = "fnt_number_medium";
constexpr const char* kSmallest = "fnt_number_smallest";
constexpr int kPowerupLife = 40;
constexpr int kHintLife = 20;
constexpr int kAutoOffLife = 60;
constexpr int kHintBlue = rt::make_color(0x00, 0x00, 0xFF);
constexpr int kHintRed = rt::make_color(0xFF, 0x00, 0x00);

} // namespace

// Leaves both colours at the white default. The maker has to set its own after creation, because
// on_create overwrites them from this look.
pulsing_text::Look obj_powerup_text::look() const {
    return {.life = kPowerupLife};
}

void obj_powerup_text::draw_lines(rt::Context& c) {
    draw_line(c, kMedium, 0, _name);
    draw_line(c, kMedium, 28, "Power");
    draw_line(c, kMedium, 56, "Up!");
}

pulsing_text::Look obj_missile_overflow::look() const {
    return {.life = kPowerupLife, .random_direction = true};
}

void obj_missile_overflow::draw_lines(rt::Context& c) {
    draw_line(c, kSmallest, 28, "Missile");
    draw_line(c, kSmallest, 48, "Over!");
    // The maker fills over_amount after creation; until then this line is empty.
    draw_line(c, kSmallest, 68, over_amount);
}

// Sets no fade colour, so the text swings between blue and the default white. As a hint it may be
// removed again at creation on a crowded field.
pulsing_text::Look obj_swipe_text::look() const {
    return {.life = kHintLife, .hint = true, .color = kHintBlue};
}

void obj_swipe_text::draw_lines(rt::Context& c) {
    draw_line(c, kMedium, 0, "Swipe Here");
    draw_line(c, kMedium, 28, "to Move");
}

pulsing_text::Look obj_tap_text::look() const {
    return {.life = kHintLife, .hint = true, .color = kHintRed};
}

void obj_tap_text::draw_lines(rt::Context& c) {
    draw_line(c, kMedium, 0, "Tap Here");
    draw_line(c, kMedium, 28, "to Fire");
}

// Lives 60 steps, three times as long as the other hints, and swings between red and white.
pulsing_text::Look obj_auto_off::look() const {
    return {.life = kAutoOffLife, .hint = true, .color = kHintRed};
}

void obj_auto_off::draw_lines(rt::Context& c) {
    draw_line(c, kMedium, 0, "Autopilot");
    draw_line(c, kMedium, 28, "Off");
}
