// The progress bar over the bottom frame: where the level stands in the game's bands (missiles, drones,
// fighters, the core), with the level number riding on the marker and two markers of the tutorial's
// later lessons until the player has had them. Its refresh also starts the story segments of the later
// levels while the player has not had them (`start_story_segment`).
//
// The marker and the number are drawn into a 304 x 36 surface cleared to transparent, which is baked into
// a sprite when what it shows changes (a surface drawn directly would apply its translucent edges twice);
// the sprite is drawn scaled horizontally by `scale_factor`, fixed when the display is made. A band table
// that divides by 0 (values not yet sent) leaves the marker where it was.
#pragma once

#include "battle/level/hud/obj_display_base.h"

class obj_progress_display : public obj_display_base {
public:
    static constexpr const char* kTypeName = "obj_progress_display";
    static constexpr int kSurfaceWidth = 304, kSurfaceHeight = 36, kShownHeight = 32;

    double progress_y = 0;
    double test_level = 0;
    int draw_hef = 1;
    int draw_distress = 1;
    double scale_factor = 1;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    void refresh(rt::Context& c) override;

private:
    void bake(rt::Context& c);

    struct Shown {
        double progress_y = -1, test_level = -1;
        int draw_hef = -1, draw_distress = -1;
        bool operator==(const Shown&) const = default;
    };
    rt::SpriteId baked_ = rt::kNone;
    Shown baked_for_{};
};
