// The link from a ship to its second form, for the tap controller.
//
// An X-type ship flies with a second form beside it, and a play tap fires that form directly as well as
// through the ship's own fire order. The controller does not know the ship classes, so it finds the
// link through this mixin; a ship without it has no second form.
#pragma once

#include "runtime/types.h"

class SecondFormShip {
public:
    virtual ~SecondFormShip() = default;
    rt::InstanceId my_eform = rt::kNoone; // the second form, while it flies
};
