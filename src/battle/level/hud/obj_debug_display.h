// A developer's readout: lines of text at the display's place, 20 apart. Nothing in the game makes one;
// a developer or a test does, and the wave spawner writes each wave's seed into line 0 of every one.
#pragma once

#include <string>
#include <vector>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_debug_display : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_debug_display";

    std::vector<std::string> debug_strings;

    void on_draw(rt::Context& c) override;
};
