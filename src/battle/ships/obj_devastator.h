// Class 1, the devastator: every firing of its arms (a tap, auto-fire, a relayed shot) also launches a
// missile volley.
//
// The volley (operation 9) flies the ship's missile slots straight up at 20 a step from the launch
// offsets, without wrapping at the top, each dealing (m_lvl + 1) x m_dmg of the owner (no launcher
// multiplier). It tests no limit and rolls no barrage, and it also fires while the ship is destroyed.
// Its missiles are not counted on the ship's live count, so they can neither fill the limit nor drive
// the count below zero when they end. Every volley re-arms the ship's own launcher at the table's
// interval (without the owner's cut or the floor of 20), so a devastator that fires more often than its
// missile interval launches no regular or pod missiles.
#pragma once

#include "battle/ships/class_ship.h"

class obj_devastator : public ClassShip {
public:
    static constexpr const char* kTypeName = "obj_devastator";
    static constexpr const char* kPicture = "spr_devastator";

    obj_devastator() : ClassShip(kPicture) {}

    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void volley(rt::Context& c);
};
