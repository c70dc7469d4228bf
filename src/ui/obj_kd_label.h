// A plain text of the consent room: wrapped, left- and top-aligned, never pressed.
#pragma once

#include <string>

#include "runtime/instance.h"

class obj_kd_label : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_kd_label";

    std::string text;
    double width = 128; // wrap width
    rt::FontId font = rt::kNone;
    int color = 0xFFFFFF;

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};
