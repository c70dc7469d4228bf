// The background effect controllers that four level rooms make.
//
//   - the ocean's water: two wave layers, "bg1" and "bg2", fade into each other and back every 80
//     steps, so the sea shimmers;
//   - the base interior's reactor: the eleven shaft layers "sd_1" to "sd_11" centred on the view (the
//     art is 800 units wide), and the core turning through its nine frames, one every 5 steps;
//   - the base approach: the station's hull seen through a mask, its plating scrolling down a unit a
//     step inside the mask, with the hull's rim drawn over it;
//   - the core room: the core filling the view, pulsing once every 62 steps and cycling its 25 frames,
//     drawing a charge particle to its centre every step.
// The reactor and approach controllers light their rooms from above, so no ship, enemy, drone or boss
// casts a shadow there. None of them touches the game state.
#pragma once

#include "runtime/instance.h"

class obj_background_fx_control_water : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_background_fx_control_water";
    static constexpr const char* kFirstLayer = "bg1";
    static constexpr const char* kSecondLayer = "bg2";

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context&) override {}

    double alpha_cycle = 0;
    double alpha_delta = 0.025;
};

class obj_background_fx_control_core : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_background_fx_control_core";
    static constexpr const char* kCoreSprite = "spr_the_core";
    static constexpr const char* kShaftLayerPrefix = "sd_";
    static constexpr int kShaftLayers = 11;
    static constexpr double kArtWidth = 800;
    static constexpr int kFrameTimer = 0;
    static constexpr int kFrameSteps = 5;
    static constexpr int kLastFrame = 8;
    // The core sits at this fraction of the view's height.
    static constexpr double kCoreHeight = 0.6;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;

    int core_frame = 0;
};

class obj_background_fx_control_approach : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_background_fx_control_approach";
    static constexpr const char* kMaskSprite = "spr_base_shell_mask";
    static constexpr const char* kOverlaySprite = "spr_base_shell_overlay";
    static constexpr const char* kTextureSprite = "spr_base_shell_plating";
    static constexpr double kArtWidth = 800;
    static constexpr double kShellTop = 450;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    double scroll_y = 0;
};

class obj_background_fx_control_TheCore : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_background_fx_control_TheCore";
    static constexpr const char* kBackgroundSprite = "spr_core_background";
    static constexpr const char* kOverlaySprite = "spr_core_overlay";
    static constexpr const char* kParticleType = "obj_core_charge_particle";
    static constexpr int kLastFrame = 24;
    // Half the art's size: it is drawn at twice its size round the view's centre.
    static constexpr double kHalfArt = 416;
    static constexpr double kStretch = 15;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    int frame = 0;
    double cyclic = 0;
    double x_stretch = 1;
    double y_stretch = 1;
};

// Hides the shadows of every ship, enemy, drone and boss for this step.
void hide_battle_shadows(rt::Context& c);
