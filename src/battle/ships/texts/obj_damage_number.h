// The number that flies off an enemy when a shot hits it.
//
// The damage routine makes one at the hit point, counts it in `numbers_count` and gives it the hit's
// critical level and its damage as a compact number. It flies out in a random whole direction, slowing
// to a stop 128 units away (64 for a critical), fades over its last five steps and is gone 26 steps
// after the hit, giving its place in the count back. Criticals show in larger fonts; it is always white.
#pragma once

#include <string>

#include "runtime/instance.h"

class obj_damage_number : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_damage_number";

    int crit = 0; // critical level of the hit; 0 none
    std::string damage_string = "x";
    int ttl = 0; // steps left; set at creation
    double alpha = 1;

    // The random direction of flight is the instance's motion direction (it has no speed).
    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;

private:
    double offset_x_ = 0, offset_y_ = 0; // from the hit point
};
