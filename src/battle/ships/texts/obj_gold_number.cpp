/*
 * Moves and fades a gold amount along one cubic curve. Each step turns ttl into a pose, and
 * on_draw lifts the text by the stored rise while the instance keeps its position.
 */
#include "battle/ships/texts/obj_gold_number.h"

#include "battle/ships/texts/pulsing_text.h"
#include "runtime/context.h"
#include "ui/drawing.h"

namespace {

constexpr int kGoldNumberTtl = 25;
constexpr double kGoldNumberRise = 128;

} // namespace

// Rise and opacity come from the same p, which falls from 128 to 0. At ttl 12, t is -0.52 and p
// about 110, so the text is 18 units up at opacity 0.86. At ttl -1, p is below 0 and so is the
// opacity, which is why on_draw clamps it.
GoldNumberPose gold_number_pose(int ttl) {
    const double t = static_cast<double>(ttl) / kGoldNumberTtl - 1;
    const double p = kGoldNumberRise * (t * t * t + 1);
    return {kGoldNumberRise - p, p / kGoldNumberRise};
}

// The critical test comes first, so a critical stardust amount is red too.
int gold_number_color(int prestige, int crit) {
    if (crit != 0) return rt::make_color(0xFF, 0x00, 0x00);
    if (prestige == 1) return rt::make_color(0x24, 0xE5, 0xD6);
    return rt::make_color(0xFF, 0xC8, 0x34);
}

void obj_gold_number::on_create(rt::Context&) {
    ttl = kGoldNumberTtl;
}

void obj_gold_number::on_step(rt::Context& c) {
    ttl -= 1;
    const GoldNumberPose pose = gold_number_pose(ttl);
    rise_ = pose.rise;
    alpha = pose.alpha;
    if (ttl < 0) c.world.destroy(this);
}

void obj_gold_number::on_draw(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font("fnt_number_medium"),
                           .color = gold_number_color(prestige, crit),
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = clamp_unit(alpha)});
    draw_text_outline(c, x, y - rise_, gold_string, kBattleTextShadow, rt::c_black);
    c.draw.set_alpha(1);
}
