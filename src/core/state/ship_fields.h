// The fields every ship carries for code below the ship classes: the dispatcher, the stat commands and
// the older economy.
//
// Those pieces sit in the core and may not include a ship class, so each reads a ship only through one
// of these small mixins, found with `dynamic_cast`; a ship class inherits all three next to its runtime
// base. A ship whose type has no class of its own yet carries none of them and is skipped.
#pragma once

#include <string>

#include "runtime/types.h"

// The lane fields, for the partners' lane moves: they arrive as "l", "c" and "r" commands, and the
// dispatcher compares a ship's x with its own lane positions and glides it.
class LaneShip {
public:
    virtual ~LaneShip() = default;
    double ship_center = 0;
    double left_lane = 0;
    double right_lane = 0;
    double distance_remaining = 0;
    rt::InstanceId _arms_pkg = 0; // the arms package that fires for the ship
};

// The generous-mode field, for the stat command that switches it. Generous mode is the player stat
// "m_g"; when the server (or the player's own option) changes it, the ship that flies with it takes the
// new value at once.
class GenerousModeShip {
public:
    virtual ~GenerousModeShip() = default;
    double generous_mode = 0;
};

// The older arms-bonus fields, for the older economy's bonus script. The four-weapon economy gave each
// ship a damage bonus from its owner's weapon power levels and remembered which weapon kind the bonus
// was for; `updateArmsBonuses` rewrites both.
class ArmsBonusShip {
public:
    virtual ~ArmsBonusShip() = default;
    double _arms_damage_bonus = 0;
    int _arms_damage_type = 0;
};

// The firing fields of everything that carries an arms package (ships, drones, evangel bits), for the
// guns: a munition copies its carrier's critical level at the moment it is made, and the owner text
// names whose stats the carrier fights with ("self", or a player class).
class ShotCarrier {
public:
    virtual ~ShotCarrier() = default;
    std::string _owner;
    double _critical = 0; // critical level of the next shots; set by whoever makes the carrier fire
    int destroyed = 0;    // 1 while a ship is down: it neither fires nor moves
    int is_auto = 0;      // 1 for a ship the AI flies
};
