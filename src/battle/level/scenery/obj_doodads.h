// The scenery pieces (doodads) that scroll down past the lanes and wrap round to the top again.
//
// Every piece moves down by its `scroll_speed` a step; once its top is lower than the room's height less
// its own, it wraps to just above the room's top, and its type says where it comes back:
//   - the family's own rule: anywhere across the view, up to 32 units past either edge;
//   - kept x: the same place again (the pieces that belong to an edge or a lane line);
//   - the mirroring rule: half the time mirrored onto the right edge, otherwise where it was placed.
// The level rooms are taller than the view, so a piece always wraps out of sight. The station wall
// pieces follow a rule of their own and take their frames from a count that runs on across rooms, so
// the station's walls never repeat one piece twice in a row. The checkpoint, the fly-off and the story's
// fast scroll change every piece's speed through `set_doodad_speed` and `raise_doodad_speed`.
#pragma once

#include <string_view>

#include "runtime/instance.h"

class obj_doodad_base : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_doodad_base";
    static constexpr double kDefaultSpeed = 10;
    static constexpr int kDepth = 50;
    // How far past the view's edges the family's rule may bring a piece back.
    static constexpr long long kEdgeSpill = 32;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;

    double scroll_speed = kDefaultSpeed;
    double original_x = 0;

protected:
    // Units this piece moves down this step.
    [[nodiscard]] virtual double step_distance() const { return scroll_speed; }
    // Where (and how) the piece comes back after wrapping.
    virtual void on_wrap(rt::Context& c);
    // Moves the piece and wraps it past the room's bottom.
    void scroll(rt::Context& c);
    // Draws frame 0 whatever its image index says.
    void draw_first_frame(rt::Context& c);
    [[nodiscard]] double sprite_height(rt::Context& c) const;
    [[nodiscard]] double sprite_width(rt::Context& c) const;
    // Its own still frame, drawn from 0 to `last`.
    void still_random_frame(rt::Context& c, long long last);
};

// Kept x.
class obj_doodad_no_flip_no_x : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_doodad_no_flip_no_x";

protected:
    void on_wrap(rt::Context&) override {}
};

// The mirroring rule.
class obj_doodad_base_no_x : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_doodad_base_no_x";

protected:
    void on_wrap(rt::Context& c) override;
};

class obj_desert_plateau_l : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_desert_plateau_l";
    static constexpr long long kLastFrame = 4;
    void on_create(rt::Context& c) override;

protected:
    void on_wrap(rt::Context& c) override;
};

// The same mesas as the left ones, mirrored onto the right edge.
class obj_desert_plateau_r : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_desert_plateau_r";
    static constexpr long long kLastFrame = 4;
    void on_create(rt::Context& c) override;

protected:
    void on_wrap(rt::Context& c) override;
};

class obj_vulcan_mid : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_vulcan_mid";
    static constexpr long long kLastFrame = 3;
    void on_create(rt::Context& c) override;

protected:
    void on_wrap(rt::Context& c) override;
};

// High cloud, drifting slower than the ground below it.
class obj_cloud_station : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_cloud_station";
    static constexpr long long kLastFrame = 3;
    static constexpr int kDepth = 60;
    static constexpr double kSpeedShare = 0.75;
    void on_create(rt::Context& c) override;

protected:
    [[nodiscard]] double step_distance() const override { return kSpeedShare * scroll_speed; }
};

// A billboard on the right edge of the ruins' road: kept x.
class obj_b_board_right : public obj_doodad_no_flip_no_x {
public:
    static constexpr const char* kTypeName = "obj_b_board_right";
    static constexpr long long kLastFrame = 2;
    void on_create(rt::Context& c) override;
};

class obj_cloud : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_cloud";
    static constexpr long long kLastFrame = 3;
    void on_create(rt::Context& c) override;
};

class obj_med_pond : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_med_pond";
    void on_draw(rt::Context& c) override { draw_first_frame(c); }
};

// Houses come back with the mirroring rule, so a village is never the same twice.
class obj_house_small : public obj_doodad_base_no_x {
public:
    static constexpr const char* kTypeName = "obj_house_small";
    void on_draw(rt::Context& c) override { draw_first_frame(c); }
};

// A burnt-out house with smoke that thickens and thins.
class obj_house_destroyed : public obj_doodad_base_no_x {
public:
    static constexpr const char* kTypeName = "obj_house_destroyed";
    static constexpr const char* kSmokeSprite = "spr_pix_building_smoke";
    static constexpr double kSmokeDx = 32;
    static constexpr double kSmokeDy = -32;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    double fade = 0;
    double fade_delta = 0.05;
};

// Far planets: they drift slowly upwards and so never wrap.
class obj_bg_dark_planets : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_bg_dark_planets";
    static constexpr int kDepth = 99;
    static constexpr double kDriftSpeed = -0.5;
    void on_create(rt::Context& c) override;
};

// The station's outworks along the left edge: kept x.
class obj_base_ext_left_doodad : public obj_doodad_no_flip_no_x {
public:
    static constexpr const char* kTypeName = "obj_base_ext_left_doodad";
    static constexpr int kDepth = 51;
    static constexpr double kSpeed = 5;
    void on_create(rt::Context& c) override;
};

// The outworks along the right edge, set a little way in: kept x.
class obj_base_ext_right_doodad : public obj_doodad_no_flip_no_x {
public:
    static constexpr const char* kTypeName = "obj_base_ext_right_doodad";
    static constexpr int kDepth = 51;
    static constexpr double kSpeed = 5;
    static constexpr long long kMaxInset = 90;
    void on_create(rt::Context& c) override;
};

// A station wall piece on the left edge.
class obj_base_side_fixed : public obj_doodad_base {
public:
    static constexpr const char* kTypeName = "obj_base_side_fixed";
    static constexpr int kWallFrames = 4;
    // Where a wall piece comes back: overlapping the room's top by this much less its height.
    static constexpr double kWrapTop = 10;
    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};

// A station wall piece on the right edge.
class obj_base_side_slider : public obj_base_side_fixed {
public:
    static constexpr const char* kTypeName = "obj_base_side_slider";
    static constexpr int kDepth = 49;
    void on_create(rt::Context& c) override;
};

// Sets every scenery piece's speed (the story's fast scroll).
void set_doodad_speed(rt::Context& c, double speed);
// Raises every scenery piece's speed (each tick of the checkpoint, the fly-off and a prestige run's start);
// the last piece's new speed, 0 without pieces.
double raise_doodad_speed(rt::Context& c, double by);
// The sprite a piece of this type shows when its placing gives it none ("" for the generic ones).
[[nodiscard]] const char* doodad_sprite_of(std::string_view type_name);
