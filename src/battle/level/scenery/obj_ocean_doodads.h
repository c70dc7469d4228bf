// The sea's scenery: wave caps and buoys on top, with their dark underwater part drawn behind
// everything else.
//
// A top piece picks one of six styles at set-up: five kinds of wave cap (two looks each) or a marker
// buoy, and makes its bottom piece to match. The bottom piece sits exactly where its top piece is every
// step, so the two read as one object with depth; it removes itself once its top piece is gone.
#pragma once

#include "battle/level/scenery/obj_doodads.h"
#include "runtime/instance.h"

class obj_ocean_doodad_top : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_ocean_doodad_top";
    static constexpr long long kLastStyle = 5;
    static constexpr long long kMarkerStyle = 5;

    void on_create(rt::Context& c) override;

    int style = 0;
    rt::InstanceId bottom = 0;
};

class obj_ocean_doodad_bottom : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_ocean_doodad_bottom";
    static constexpr double kDefaultSpeed = 10;
    static constexpr int kDepth = 250;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;

    rt::InstanceId owner = 0;
    double scroll_speed = kDefaultSpeed;
};
