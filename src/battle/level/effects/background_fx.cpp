#include "battle/level/effects/background_fx.h"

#include <cmath>
#include <numbers>
#include <string>

#include "runtime/context.h"
#include "runtime/draw.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kShadowFamilies[] = {"obj_ship_shadow", "obj_enemy_shadow", "obj_drone_shadow",
                                           "obj_boss_shadow"};

double view_height(rt::Context& c) {
    return c.view(0).cam_h > 0 ? c.view(0).cam_h : static_cast<double>(c.surface_height());
}

// A value that runs up to 1 and back down to 0: the step goes back once it is past either end.
void bounce(double& value, double& delta) {
    if (value > 1 || value < 0) delta = -delta;
    value += delta;
}

} // namespace

void hide_battle_shadows(rt::Context& c) {
    for (const char* family : kShadowFamilies)
        c.world.for_each(family, [](rt::Instance& shadow) { shadow.visible = false; });
}

void obj_background_fx_control_water::on_step(rt::Context& c) {
    bounce(alpha_cycle, alpha_delta);
    if (rt::Layer* first = c.layer(kFirstLayer)) first->alpha = alpha_cycle;
    if (rt::Layer* second = c.layer(kSecondLayer)) second->alpha = 1 - alpha_cycle;
}

void obj_background_fx_control_core::on_create(rt::Context& c) {
    const double left = (ui::view_width(c) - kArtWidth) / 2;
    for (int n = 1; n <= kShaftLayers; ++n)
        if (rt::Layer* layer = c.layer(kShaftLayerPrefix + std::to_string(n))) layer->x = left;
    set_timer(kFrameTimer, 1);
}

void obj_background_fx_control_core::on_step(rt::Context& c) {
    hide_battle_shadows(c);
}

void obj_background_fx_control_core::on_timer(rt::Context&, int timer) {
    if (timer != kFrameTimer) return;
    core_frame = core_frame >= kLastFrame ? 0 : core_frame + 1;
    set_timer(kFrameTimer, kFrameSteps);
}

void obj_background_fx_control_core::on_draw(rt::Context& c) {
    c.draw.set_alpha(1);
    c.draw.sprite(c.assets.sprite(kCoreSprite), core_frame, ui::view_width(c) / 2,
                  view_height(c) * kCoreHeight);
}

void obj_background_fx_control_approach::on_step(rt::Context& c) {
    scroll_y += 1;
    hide_battle_shadows(c);
}

void obj_background_fx_control_approach::on_draw(rt::Context& c) {
    const double x0 = (ui::view_width(c) - kArtWidth) / 2;
    c.draw.set_alpha(1);
    // The plating shows only inside the hull's mask, and scrolls down with the flight.
    c.draw.tiled_through_mask(c.assets.sprite(kTextureSprite), 0, x0, kShellTop + scroll_y,
                              c.assets.sprite(kMaskSprite), 0, x0, kShellTop);
    c.draw.sprite(c.assets.sprite(kOverlaySprite), 0, x0, kShellTop);
}

void obj_background_fx_control_TheCore::on_step(rt::Context& c) {
    frame = frame >= kLastFrame ? 0 : frame + 1;
    x_stretch = 1 + std::sin(cyclic) / kStretch;
    y_stretch = 1 + std::cos(cyclic) / kStretch;
    // The step that finds the pulse past a full turn starts it again from 0: one pulse every 62 steps.
    if (cyclic > 2 * std::numbers::pi)
        cyclic = 0;
    else
        cyclic += std::numbers::pi / 30;
    const rt::TypeId particle = c.types.find(kParticleType);
    // Until the particle has its own behaviour it would only pile up unseen, so it is made only once built.
    if (particle != rt::kNoType && c.types.info(particle).built)
        c.world.create(particle, ui::view_width(c) / 2, view_height(c) / 2);
}

void obj_background_fx_control_TheCore::on_draw(rt::Context& c) {
    const double left = ui::view_width(c) / 2 - kHalfArt * x_stretch;
    const double top = view_height(c) / 2 - kHalfArt * y_stretch;
    c.draw.set_alpha(1);
    for (const char* sprite : {kBackgroundSprite, kOverlaySprite}) {
        const double f = sprite == kBackgroundSprite ? frame : 0;
        c.draw.sprite_ext(c.assets.sprite(sprite), f, left, top, 2 * x_stretch, 2 * y_stretch, 0, rt::c_white,
                          1);
    }
}
