// The HUD display family: the frame, the resource, powerup and progress displays and the player badges.
//
// The checkpoint screen, the prestige start and the leave-game fly-off clear the HUD by destroying this
// family as a whole, and the next level room makes every member again. The displays read the stat store
// themselves on timer 0 (`kRefreshTimer`), every `kRefreshSteps` steps, so a changed stat shows within
// that time without anyone telling them. The alert bar, the prestige screens' currency display and the
// debug display stay outside the family: the checkpoint screen leaves them standing.
#pragma once

#include <string_view>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_display_base : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_display_base";
    static constexpr int kRefreshTimer = 0;
    static constexpr double kRefreshSteps = 10;

    // The first refresh comes kRefreshSteps after the display is made, then one every kRefreshSteps.
    void on_create(rt::Context&) override { set_timer(kRefreshTimer, kRefreshSteps); }
    void on_timer(rt::Context& c, int timer) override {
        if (timer != kRefreshTimer) return;
        refresh(c);
        set_timer(kRefreshTimer, kRefreshSteps);
    }
    // Reads what the display shows from the stats.
    virtual void refresh(rt::Context&) {}

protected:
    // A sprite of the HUD by name (none when the data has no such picture).
    static rt::SpriteId picture(rt::Context& c, std::string_view name) { return c.assets.sprite(name); }
};

// White text, left-aligned and vertically centred, in a font of the HUD, with a black shadow of this
// offset; the text state is left white and top-left for the next drawer.
void draw_hud_text(rt::Context& c, std::string_view font, double x, double y, std::string_view text,
                   double shadow_offset);
// The width of a text in a font of the HUD.
[[nodiscard]] double hud_text_width(rt::Context& c, std::string_view font, std::string_view text);
