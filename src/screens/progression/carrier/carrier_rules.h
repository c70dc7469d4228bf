// The carrier hangar's rules as plain values: the prestige ships with their story phases and prices,
// the reading of the owned-ships text, the camera's jumps between the bay and the showroom, and the
// launch's climb.
//
// Ship numbers are the values of the own stat `shp_cl` while the player flies that ship: 1 the
// devastator, 2 the X-type, 3 the evangel, 4 the gold ship (which has story lines but no place in the
// showroom). `pr_inv` is the text of the stat's number, character n (counted from 1) telling ship n's
// state: "1" it can be bought, "2" it is owned; a character that is not there is neither.
#pragma once

#include <string>

namespace carrier {

struct PrestigeShip {
    int number = 0;
    int description_phase = 0;
    int own_phase = 0;    // description phase + 4
    int prompt_phase = 0; // 14 + ship number; 0 for a ship that cannot be bought
    double scrap_cost = 0, crystal_cost = 0, core_cost = 0; // Megadust (`c_scr`), `c_cry`, `c_crs`
};

inline constexpr int kShipCount = 4;

// Ship n (1 to 4, compared exactly); null for any other value.
[[nodiscard]] const PrestigeShip* prestige_ship(double number);

// The character of the owned-ships text at ship n, or '\0' when there is none.
[[nodiscard]] char owned_ships_char(double pr_inv, double ship);
[[nodiscard]] bool ship_for_sale(double pr_inv, double ship);
[[nodiscard]] bool ship_owned(double pr_inv, double ship);

// How far the ships sign moves the camera right, and how far the way back moves it left, for the game's
// view width W: 1019 + W - 396 W / 452 out, 1019 + W - 396 back (equal only at 452 wide).
[[nodiscard]] double showroom_jump(double view_width);
[[nodiscard]] double bay_jump(double view_width);

// The climb is capped here, units a step: growing by a quarter every 20 steps it would otherwise reach
// infinity within the hour if no level start came.
inline constexpr double kTopLaunchSpeed = 160;
// The launch timer's rule: the larger of speed x 1.25 and 5, held to the top speed.
[[nodiscard]] double next_launch_speed(double speed);

// The story phases that are farewells on the way to the launch.
inline constexpr int kFirstFarewellPhase = 11;
inline constexpr int kLastFarewellPhase = 14;
// The refusals of the three toggles and the purchase's congratulation.
inline constexpr int kNoScrapPhase = 19;
inline constexpr int kNoCrystalPhase = 20;
inline constexpr int kNoCorePhase = 21;
inline constexpr int kBoughtPhase = 22;
inline constexpr int kWelcomePhase = 1;
inline constexpr int kShowroomPhase = 2;

} // namespace carrier
