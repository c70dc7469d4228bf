// The shot base: munitions that end at their first contact (bullets and missiles).
#pragma once

#include "battle/ships/munitions/obj_munition_base.h"

class obj_shot_base : public obj_munition_base {
public:
    static constexpr const char* kTypeName = "obj_shot_base";

    void on_contact(rt::Context& c, rt::Instance& other) override;
};
