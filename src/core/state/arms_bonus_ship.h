// The older arms-bonus fields every ship carries, for the older economy's bonus script.
//
// The four-weapon economy gave each ship a damage bonus from its owner's weapon power levels and
// remembered which weapon kind the bonus was for. `updateArmsBonuses` rewrites both; ship classes inherit
// these fields next to their runtime base, so the script needs nothing else of a ship. A ship whose type
// has no class of its own yet has no such fields and keeps nothing.
#pragma once

class ArmsBonusShip {
public:
    virtual ~ArmsBonusShip() = default;
    double _arms_damage_bonus = 0;
    int _arms_damage_type = 0;
};
