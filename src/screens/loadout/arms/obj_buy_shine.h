// The white flash over a screen after a purchase: opaque at first, gone after 11 steps.
#pragma once

#include "runtime/instance.h"

class obj_buy_shine : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_buy_shine";
    double width = 0, height = 0;
    double alpha = 1;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

// A shine over the whole of a screen (or any instance with that place and size).
void cover_with_shine(rt::Context& c, double x, double y, double width, double height);
