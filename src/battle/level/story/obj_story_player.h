// The story player: the panel across the bottom of the view where the tutorial's speakers talk, a
// portrait and a line typed one character a step, and the director of the opening tutorial.
//
// The opening runs on level 0: every wave moves the story to its next phase (operation 0); the battle
// station slides in at phase `t_fs`, charges at 5 and fires its gamma blast at 6, which whites out the
// view and brings the desert room 30 steps later, where a new story player picks up at phase 6, and the
// system map of phases 7 to 9 shows where the fuel and the stranded pilot are. The wave after phase 9
// ends the opening. The later segments are started by the progress display and move on by timer 3.
// While a story player exists the alert bar stays hidden; operations 1 and 4 show and hide the HUD's
// lower frame, the progress display and the badges.
#pragma once

#include <string>
#include <vector>

#include "battle/level/commands/story_player_fields.h"
#include "runtime/context.h"
#include "runtime/instance.h"

class obj_story_player : public rt::Instance, public StoryPlayerFields {
public:
    static constexpr const char* kTypeName = kStoryPlayerType;

    static constexpr int kNextPhaseOp = kStoryNextPhaseOp;
    static constexpr int kShowHudOp = 1;
    static constexpr int kFastScrollOp = 2;
    static constexpr int kDragHintOp = 3;
    static constexpr int kHideHudOp = 4;

    static constexpr int kDesertRoomTimer = 0;
    static constexpr double kDesertRoomSteps = 30;
    static constexpr int kHideHudTimer = 1;
    static constexpr int kSegmentTimer = 3;
    static constexpr double kSegmentSteps = 300;
    static constexpr int kMapShowTimer = 5;
    static constexpr double kMapShowSteps = 120;
    static constexpr int kMapHideTimer = 6;
    static constexpr double kMapHideSteps = 270;

    static constexpr int kCrashPhase = 6;
    static constexpr double kFastScroll = 50, kSlowScroll = 10;
    static constexpr double kLineSpacing = 24;
    static constexpr double kPanelTop = 692;

    int phase = -1;
    int max_phase = 9;
    int opening_tutorial = 0;
    std::vector<std::string> story_text;
    std::vector<rt::SpriteId> story_sprites;
    std::vector<int> drop_powerup_phase;
    std::string draw_story_text;
    int char_exclusion = 1;
    std::string final_text;
    int tap_count = 0;
    int tap_max = 10;
    double logo_alpha = 1;
    double ss = 0;
    double anim_steps = 0;
    double anim_amt = 2;
    int show_progress_bar_animation = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_key(rt::Context& c, int code) override;
    void on_global_tap(rt::Context& c, double x, double y) override;

    // The text of the current phase (empty before phase 0).
    [[nodiscard]] const std::string& phase_text() const;

private:
    void next_phase(rt::Context& c);
    // The phase's arrivals: the station, its song, the strong enemies, the charge, the blast, the map.
    void enter_phase(rt::Context& c);
    // The phases that end a segment or the opening; true when the story player removed itself.
    bool end_of_story(rt::Context& c);
    void finish(rt::Context& c);
    void type_and_scroll(rt::Context& c);
    void draw_map(rt::Context& c);
};

// Shows (true) or hides the HUD's lower frame, the progress display and the player badges, and with
// `alert_bar` the alert bar too.
void show_story_hud(rt::Context& c, bool shown, bool alert_bar);
