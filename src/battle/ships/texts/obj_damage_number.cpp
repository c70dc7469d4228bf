/*
 * Runs one damage number from creation to removal. Each step counts ttl down and stores an offset
 * and opacity from the damage number rules, which on_draw then uses. The instance itself stays at
 * the hit point, since its direction is set without a speed and the offset is added when drawing.
 */
#include "battle/ships/texts/obj_damage_number.h"

#include <string_view>

#include "battle/ships/texts/damage_number_rules.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "ui/drawing.h"

namespace {

// The outlined texts of the battle field carry a black shadow this far down and to the right.
constexpr double kShadowOffset = 4;

constexpr std::string_view font_name(NumberFont font) {
    switch (font) {
    case NumberFont::Small:
        return "fnt_number_small";
    case NumberFont::Large:
        return "fnt_number_large";
    case NumberFont::Larger:
        return "fnt_number_larger";
    }
    return "fnt_number_small";
}

} // namespace

void obj_damage_number::on_create(rt::Context& c) {
    ttl = kDamageNumberTtl;
    set_direction(static_cast<double>(c.random.irandom(kDamageNumberDirections)));
}

void obj_damage_number::on_step(rt::Context& c) {
    // Counted down before the pose is taken, so the first step uses 24. The step that reaches -1
    // destroys the number, with its opacity already clamped to 0.
    ttl -= 1;
    const NumberOffset offset = damage_number_offset(ttl, crit, direction());
    offset_x_ = offset.x;
    offset_y_ = offset.y;
    alpha = damage_number_alpha(ttl);
    if (damage_number_ends(ttl)) c.world.destroy(this);
}

void obj_damage_number::on_draw(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font(font_name(damage_number_font(crit))),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = alpha});
    draw_text_outline(c, x + offset_x_, y + offset_y_, damage_string, kShadowOffset, rt::c_black);
    // Puts the shared drawing opacity back, so the fade does not carry over to whatever is drawn
    // next.
    c.draw.set_alpha(1);
}

// Gives back the place taken by the routine that made the number; on_create does not raise the
// count itself.
void obj_damage_number::on_destroy(rt::Context& c) {
    c.g->numbers_count -= 1;
}
