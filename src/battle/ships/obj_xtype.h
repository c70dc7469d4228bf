// Class 2, the X-type: a ship that flies with a second form of itself at the rear rank.
//
// Its set-up makes the second form (`obj_xtype_eform`) at its x and the rear rank, with its owner, its
// name and itself as the form's ship. Every firing fires the form with it (nothing while the X-type is
// destroyed, the form then firing on its own). When the X-type is destroyed the form flies on and ends
// 300 steps later, whether or not the X-type has come back meanwhile; removing the X-type removes the
// form at once.
#pragma once

#include "battle/ships/class_ship.h"

class obj_xtype : public ClassShip {
public:
    static constexpr const char* kTypeName = "obj_xtype";
    static constexpr const char* kPicture = "spr_xtype";
    static constexpr int kFormEndSteps = 300; // the form's end after the X-type is destroyed

    obj_xtype() : ClassShip(kPicture) { my_eform = rt::kUnset; }

    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void make_second_form(rt::Context& c);
};
