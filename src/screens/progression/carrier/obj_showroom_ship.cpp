/*
 * Shows one ship, which show_ship has to set up: until then its number is 0 and it has no shadow.
 * on_step flips between two frames, and on_draw takes the bob from the shared step counter, so
 * ships on show rise and sink together. A press hands the instance itself to the controller.
 */
#include "screens/progression/carrier/obj_showroom_ship.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "battle/ships/ship_looks.h"
#include "runtime/context.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"

namespace {

// The battle's shadows of the class looks, by ship number.
constexpr std::array<std::string_view, 5> kShadows = {"", "spr_devastator_shadow", "spr_xtype_shadow",
                                                      "spr_evangel_shadow", "spr_prestige_gold_shadow"};

} // namespace

void obj_showroom_ship::on_create(rt::Context&) {
    image_speed = 0;
}

void obj_showroom_ship::show_ship(rt::Context& c, int number, int phase) {
    ship_number = number;
    description_phase = phase;
    sprite_index = class_ship_look(c, number);
    // The range test guards the array access: numbers outside 1 to 4 are not looked up and get no
    // shadow.
    shadow =
        number >= 1 && number <= 4 ? c.assets.sprite(kShadows[static_cast<std::size_t>(number)]) : rt::kNone;
}

void obj_showroom_ship::on_step(rt::Context&) {
    image_index = image_index == 0 ? 1 : 0;
}

void obj_showroom_ship::on_global_press(rt::Context& c, double px, double py) {
    if (!box(c.assets).contains(px, py)) return;
    if (auto* controller = c.world.first_as<obj_carrier_landing_controller>())
        controller->show_ship(c, *this);
}

void obj_showroom_ship::on_draw(rt::Context& c) {
    const double t = static_cast<double>(c.step_number());
    const double lift = kBobUnits * std::sin(2 * std::numbers::pi * t / kBobPeriod);
    if (shadow != rt::kNone) c.draw.sprite_ext(shadow, 0, x, y + kShadowDrop, 1, 1, 0, rt::c_white, 0.7);
    // The abs folds the sine, so the ship only rises from y: at steps 30 and 90 it is 5 units up,
    // at 0 and 60 it is back at y.
    if (sprite_index != rt::kNone)
        c.draw.sprite_ext(sprite_index, image_index, x, y - std::abs(lift), 1, 1, 0, rt::c_white, 1);
}
