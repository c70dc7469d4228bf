// An overhead beam of the carrier: every step it moves down by a quarter of the landing ship's climb, so
// the beams pass more slowly than the bay and the climb reads as depth. It lies behind the ships.
#pragma once

#include "runtime/instance.h"

class obj_overhead_beam : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_overhead_beam";
    static constexpr double kParallax = 0.25;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};
