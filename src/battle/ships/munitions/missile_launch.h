// Making a ship's missiles: the one path through the live limit that the launcher, the barrage and the
// timed barrage share.
//
// A ship keeps count of its missiles in flight; a new one is made only while the count is at most the
// ship's allowance (50), so up to 51 fly. A missile that is not made puts its damage into the ship's
// overflow bank instead, which the next of the ship's missiles that hits adds to its own. The row of
// the missile table is the owner's missile type + 1.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/context.h"

class obj_ship_base;
class obj_missile;

// The missile table's columns.
inline constexpr int kMissileChanceColumn = 3;   // barrage chance in percent
inline constexpr int kMissileMultipleColumn = 4; // barrage multiple
inline constexpr int kMissileIntervalColumn = 7; // volley interval in steps
inline constexpr int kMissileFrameColumn = 8;    // picture frame

// A cell of the owner's missile row as a number (0 for an empty or unreadable cell).
[[nodiscard]] double missile_cell(rt::Context& c, std::string_view owner, int column);
// A missile's damage without the launcher's multiplier: (m_lvl + 1) x m_dmg of the owner.
[[nodiscard]] double plain_missile_damage(rt::Context& c, std::string_view owner);

struct MissileOrder {
    double x = 0, y = 0;
    std::string owner; // whose stats, and whose ship it wraps around
    double damage = 0;
    double direction = 270, speed = 0; // the first motion
    double climb_steps = 0;            // when it turns upward
    double original_x = 0;
};

// Makes the ordered missile without counting it on any ship (the devastator's volley): it never
// touches a live count, so it can neither fill the limit nor lower the count when it ends.
obj_missile* make_missile(rt::Context& c, const MissileOrder& order);
// Whether the ship may launch one more missile now.
[[nodiscard]] bool has_missile_room(const obj_ship_base& ship);
// Makes the ordered missile for the ship and counts it on the ship; null (nothing made) when the ship
// has no room, and the caller banks the damage.
obj_missile* launch_counted_missile(rt::Context& c, obj_ship_base& ship, const MissileOrder& order);
// Missiles of `rounds` volleys of the ship's slots that would follow one another in a loop: each is
// made while there is room; once the limit is reached the rest bank `banked_damage` each, added as one
// sum, so a barrage of any size takes a bounded time. `make(i, slot)` makes missile i of slot `slot`
// and returns whether it was made; one that could not be made banks with the rest.
void launch_rounds(obj_ship_base& ship, double rounds, int slots, double banked_damage,
                   const std::function<bool(long long i, int slot)>& make);

// The barrage and the timed barrage (the server's `bhv_mCrt` and `bhv_mBarrage` call these); a caster
// or class that names no ship does nothing, and so does either during a transition.
void start_barrage(rt::Context& c, std::string_view caster);
void start_timed_barrage(rt::Context& c, std::string_view who);
