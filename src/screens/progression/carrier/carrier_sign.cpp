/*
 * Gives a sign its sway, its press test and its lettering without storing anything: the sway is
 * worked out afresh from the step number and the id. draw_board returns the swayed top so that
 * text placed from it can move with the board. Each text helper sets its whole style first, so
 * neither depends on what was drawn before.
 */
#include "screens/progression/carrier/carrier_sign.h"

#include <cmath>
#include <numbers>

#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"
#include "ui/drawing.h"

namespace carrier {

double CarrierSign::bob(rt::Context& c) const {
    // The id shifts the phase so that signs need not sway in unison; ids 5 and 42 would, as both
    // leave 5.
    const double t = static_cast<double>(c.step_number() - id() % 37);
    return kBobUnits * std::sin(2 * std::numbers::pi * t / kBobPeriod);
}

bool CarrierSign::holds(rt::Context& c, double px, double py) const {
    return box(c.assets).contains(px, py);
}

double CarrierSign::draw_board(rt::Context& c) {
    const double top = y + bob(c);
    if (sprite_index != rt::kNone) c.draw.sprite_ext(sprite_index, 0, x, top, 1, 1, 0, rt::c_white, 1);
    return top;
}

void CarrierSign::draw_amounts(rt::Context& c, double left, double top,
                               const std::array<std::string, 3>& texts) const {
    constexpr std::array<std::string_view, 3> kIcons = {kScrapToggleSprite, kCrystalToggleSprite,
                                                        kCoreToggleSprite};
    constexpr double kRow = 30, kIconScale = 0.58;
    c.draw.set_text_style({.font = c.assets.font(kPriceFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // Row middles fall at 15, 45 and 75 below top. A missing icon leaves its gap, so the texts
        // stay aligned.
        const double mid = top + kRow * static_cast<double>(k) + kRow / 2;
        if (const rt::SpriteId icon = c.assets.sprite(kIcons[k]); icon != rt::kNone)
            c.draw.sprite_ext(icon, 1, left, mid - 14, kIconScale, kIconScale, 0, rt::c_white, 1);
        draw_text_outline(c, left + 34, mid, texts[k], 2, rt::c_black);
    }
}

void CarrierSign::draw_caption(rt::Context& c, double centre_x, double top, std::string_view text) const {
    c.draw.set_text_style({.font = c.assets.font(kSignFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    draw_text_outline(c, centre_x, top, text, 2, rt::c_black);
}

} // namespace carrier
