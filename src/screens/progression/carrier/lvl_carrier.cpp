/*
 * Builds the hangar's room as data, then finishes it when the room is entered. Small helpers each
 * return one placed instance with a function that runs later on the made instance, so values known
 * only at entry, such as the ship's look, are read there. Those functions capture their numbers by
 * value because the helper has returned by then. On entry set_up gives the layers their pictures
 * and makes the controller, which needs the placed landing ship to exist already.
 */
#include "screens/progression/carrier/lvl_carrier.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/state/globals.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/obj_buy_sign.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"
#include "screens/progression/carrier/obj_launch_sign.h"
#include "screens/progression/carrier/obj_overhead_beam.h"
#include "screens/progression/carrier/obj_prestige_bot.h"
#include "screens/progression/carrier/obj_resource_sign.h"
#include "screens/progression/carrier/obj_ships_sign.h"
#include "screens/progression/carrier/obj_showroom_ship.h"
#include "ui/button_fields.h"
#include "ui/obj_kd_button_toggle.h"

namespace carrier {

namespace {

// The showroom, left to right: the devastator, the X-type and the evangel, with their signs below.
constexpr double kShipSpacing = 200;
constexpr double kShipsY = 5470;
constexpr double kPriceSignY = 5545;
constexpr double kPriceSignWidth = 176;
constexpr double kButtonsY = 5700;
constexpr int kButtonDepth = -20;
constexpr double kBeamTop = 200;
constexpr int kBeams = 14;

// Ship 2 stands at kShowroomX, ship 1 is 200 to its left and ship 3 is 200 to its right.
double ship_x(int number) {
    return kShowroomX + kShipSpacing * (number - 2);
}

// The look is read when the ship is made, not when the room is declared, so it is the look held at
// that visit.
rt::PlacedInstance landing_ship() {
    return {obj_landing_ship::kTypeName, kBayX, kShipStartY, [](rt::Context& c, rt::Instance& i) {
                static_cast<obj_landing_ship&>(i).take_look(c, c.g->prestige_ship_sprite);
            }};
}

// The sign of `walk` gives the direction; the two bots get opposite signs, so their paths mirror
// each other about the bay.
rt::PlacedInstance bot(double post_x, double walk) {
    return {obj_prestige_bot::kTypeName, post_x, kBotY,
            [walk](rt::Context&, rt::Instance& i) { static_cast<obj_prestige_bot&>(i).path_dx = walk; }};
}

rt::PlacedInstance showroom_ship(int number, int phase) {
    return {obj_showroom_ship::kTypeName, ship_x(number), kShipsY,
            [number, phase](rt::Context& c, rt::Instance& i) {
                static_cast<obj_showroom_ship&>(i).show_ship(c, number, phase);
            }};
}

// The sign's x is its left edge, so half of kPriceSignWidth (88) centres it under its ship. The
// width must match the sign's picture, because drawing centres the caption by the picture's real
// width.
rt::PlacedInstance price_sign(int number) {
    return {obj_buy_sign::kTypeName, ship_x(number) - kPriceSignWidth / 2, kPriceSignY,
            [number](rt::Context&, rt::Instance& i) { static_cast<obj_buy_sign&>(i).ship_number = number; }};
}

// A showroom control aimed at the controller type; a button waits hidden for its turn, a toggle stands
// visible and off.
template <class Control> rt::PlacedInstance control(double x, double y, ui::ButtonFields fields) {
    // The type name and the cast both come from Control, which keeps the unchecked cast valid. The
    // captured fields hold string views, so callers must pass text that outlives the room
    // definition, such as literals.
    return {Control::kTypeName, x, y, [fields](rt::Context& c, rt::Instance& i) {
                auto& b = static_cast<Control&>(i);
                ui::ButtonFields aimed = fields;
                aimed.the_object = c.types.find(obj_carrier_landing_controller::kTypeName);
                aimed.depth = kButtonDepth;
                ui::apply_button_fields(c, b, aimed);
                // Chosen at compile time, so `button_state` is compiled only for the toggle.
                if constexpr (std::is_same_v<Control, obj_kd_button_toggle>)
                    b.button_state = 0;
                else
                    b.visible = false;
            }};
}

rt::PlacedInstance button(double x, std::string_view label, std::string_view action) {
    return control<obj_kd_button>(x, kButtonsY,
                                  {.width = 128, .height = 64, .action = action, .label = label});
}

// A toggle is 48 high beside buttons of 64, so 8 more in y centres it on their row: 5708 to 5756
// within 5700 to 5764.
rt::PlacedInstance toggle(double x, std::string_view picture, std::string_view action) {
    return control<obj_kd_button_toggle>(
        x, kButtonsY + 8, {.width = 48, .height = 48, .action = action, .label = "", .picture = picture});
}

// The list order is part of the room's contract, so new instances belong at the end. "Equip",
// "Buy" and "Unequip" share one place, so no two of them should be visible together. They span
// kShowroomX - 64 to + 64, which leaves 16 free before "Cancel" and after the last toggle.
std::vector<rt::PlacedInstance> placed_instances() {
    const double middle = kShowroomX - 64;
    std::vector<rt::PlacedInstance> out = {
        landing_ship(),
        bot(kBayX - 220, kBotWalk),
        bot(kBayX + 220, -kBotWalk),
        showroom_ship(3, 5),
        showroom_ship(2, 4),
        showroom_ship(1, 6),
        price_sign(2),
        price_sign(1),
        price_sign(3),
        button(middle, "Equip", "equip_pship"),
        button(middle, "Buy", "buy_pship"),
        button(middle, "Unequip", "unequip_pship"),
        toggle(kShowroomX - 240, kScrapToggleSprite, "check_one"),
        toggle(kShowroomX - 184, kCrystalToggleSprite, "check_two"),
        toggle(kShowroomX - 128, kCoreToggleSprite, "check_three"),
        button(kShowroomX + 80, "Cancel", "cancel_buy"),
    };
    // The beams start 336 left of the bay's middle, half the camera's width of 672, which is the
    // view's left edge while the camera is centred on the ship.
    for (int k = 0; k < kBeams; ++k)
        out.push_back({obj_overhead_beam::kTypeName, kBayX - 336, kBeamTop + kBeamGap * k});
    out.push_back({obj_ships_sign::kTypeName, kBayX + 92, 5330});
    out.push_back({obj_launch_sign::kTypeName, kShowroomX - 112, 5800});
    out.push_back({obj_resource_sign::kTypeName, kShowroomX - 150, 5310});
    return out;
}

// The layers' pictures are read at entry, once the art is loaded.
void set_up(rt::Context& c) {
    // The names must match those in build_carrier_room; a layer that isn't found is skipped. Only
    // the first pair is spelled out, and the others take their type from it.
    for (const auto& [layer, sprite] : {std::pair{"backdrop", kBackdropSprite},
                                        {"bay_deck", kBayDeckSprite},
                                        {"showroom_floor", kShowroomFloorSprite}})
        if (rt::Layer* l = c.layer(layer)) {
            l->sprite = c.assets.sprite(sprite);
            // With no picture, the two decks are hidden but the tiled backdrop stays visible.
            l->visible = l->sprite != rt::kNone || l->tile_x; // a missing deck must not paint the camera
        }
    // Its on_create searches for the landing ship and stays inactive if there is none, so it can't
    // be made before the placed instances.
    c.world.create<obj_carrier_landing_controller>(0, 0);
    // Runs at each entry, well before the ship leaves and the server is told.
    c.g->prestige_count += 1;
}

} // namespace

void build_carrier_room(rt::Context& c) {
    rt::RoomDef& room = c.rooms.declare(kCarrierRoom);
    room.width = kRoomWidth;
    room.height = kRoomHeight;
    room.background_color = rt::make_color(0x0B, 0x10, 0x1C);
    room.pointer_as_drawn = true;
    // Sprites are left out here and filled in by set_up. A larger depth lies further back, so the
    // backdrop is behind both decks.
    room.layers = {
        {.name = "backdrop", .tile_x = true, .tile_y = true, .depth = 1000},
        {.name = "bay_deck", .x = kBayX - 336, .y = kStopY - 330, .depth = 900},
        {.name = "showroom_floor", .x = kShowroomX - 360, .y = 5260, .depth = 900},
    };
    room.instances = placed_instances();
    room.setup = set_up;
}

} // namespace carrier
