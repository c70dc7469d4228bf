// An overhead beam of the carrier: every step it moves down by a quarter of the landing ship's climb, so
// the beams sweep past the climbing camera faster than the hull behind them, as if hanging nearer. It
// is drawn behind the ships all the same.
#pragma once

#include "runtime/instance.h"

class obj_overhead_beam : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_overhead_beam";
    static constexpr double kParallax = 0.25;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};
