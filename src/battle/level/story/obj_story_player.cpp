/*
 * Drives the tutorial from a single phase counter. Operation 0, reached also by the Z key and the
 * segment timer, leads to next_phase, which restarts the typed line, lets end_of_story close a
 * segment, then stores the phase globally and sets off its events in enter_phase. Each step types
 * and trims the line into final_text, and on_draw paints what the step prepared. Phase 6 changes
 * the room, so the global phase is what hands the story from one player instance to the next.
 */
#include "battle/level/story/obj_story_player.h"

#include <climits>
#include <string>

#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/hud/obj_alert_display.h"
#include "battle/level/hud/obj_hud.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/level/scenery/obj_doodads.h"
#include "battle/level/story/obj_battle_station.h"
#include "battle/level/story/story_script.h"
#include "core/common/easing.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kPanel = "spr_story_panel";
constexpr const char* kFont = "fontp_tutorial";
constexpr const char* kLogo = "spr_logotype";
constexpr const char* kLogoShadow = "spr_logotype_shadow";
constexpr const char* kMapBar = "spr_new_progress_bar";
constexpr const char* kHefIcon = "spr_hef_icon_centered";
constexpr const char* kSosIcon = "spr_sos";
constexpr const char* kDistressIcon = "spr_distress_fighter_centered";
constexpr const char* kProgressDisplay = "obj_progress_display";
constexpr const char* kGroundLayer = "background"; // the level rooms' scrolling ground
constexpr const char* kDesertRoom = "lvl_desert_planet";
constexpr const char* kTutorialSong = "mus_tutorial";
constexpr const char* kBossSong = "mus_boss";
constexpr int kPanelMargin = 18;
constexpr double kPortraitX = 8, kPortraitY = 700;
constexpr double kTextX = 200, kTextY = 708;
constexpr double kTextInset = 200; // the text wraps this far before the view's right edge
constexpr double kLogoFade = 0.025;
constexpr double kLogoShadowDrop = 30;
constexpr int kFirstStationPhase = 5, kMapFirst = 7, kMapLast = 9;
constexpr int kSosPhase = 8, kDistressPhase = 9;

// The song and both loop fields are set before the play operation is called, so the operation
// finds them in place.
void start_song(rt::Context& c, const char* song) {
    auto* music = c.world.create<obj_music_controller>(0, 0);
    if (!music) return;
    music->song = c.assets.sound(song);
    music->play_with_advance_loop = 0;
    music->loop_advance = 0;
    c.world.call(music->id(), obj_music_controller::kPlayOp);
}

void set_scenery_speed(rt::Context& c, double speed) {
    set_doodad_speed(c, speed);
    if (rt::Layer* ground = c.layer(kGroundLayer)) ground->vspeed = speed;
}

void set_own_stat(rt::Context& c, const char* key, double value) {
    bhv_sps(c, key, value, "setup");
}

} // namespace

void show_story_hud(rt::Context& c, bool shown, bool alert_bar) {
    c.world.for_each(kProgressDisplay, [&](rt::Instance& i) { i.visible = shown; });
    c.world.for_each(obj_player_profile::kTypeName, [&](rt::Instance& i) { i.visible = shown; });
    c.world.for_each(obj_hud::kTypeName, [&](rt::Instance& i) { static_cast<obj_hud&>(i).draw_top = shown; });
    // With false the alert bar keeps its present state. The hide on timer 1 passes false, while
    // operations 1 and 4 pass true.
    if (alert_bar)
        c.world.for_each(obj_alert_display::kTypeName, [&](rt::Instance& i) { i.visible = shown; });
}

void obj_story_player::on_create(rt::Context& c) {
    phase = c.g->tutorial_phase;
    opening_tutorial = c.g->level < 2 ? 1 : 0;
    // The three lists get one entry per phase in the same order, so a phase number indexes them
    // all. The text is copied per instance, which lets the drag hint replace entry 0 without
    // touching the constant script.
    for (int p = 0; p < kStoryPhases; ++p) {
        const StoryPhase& row = story_phase(p);
        story_text.emplace_back(row.text);
        story_sprites.push_back(c.assets.sprite(story_portrait_name(row.portrait)));
        drop_powerup_phase.push_back(row.drop_powerup);
    }
    can_drop_powerup = 0;
    spawn_large_enemy = 0;
    // Starting in phase 6 means the crash has just happened. enter_phase is not run for this
    // starting phase, so no second blast is fired; the next operation 0 goes on to phase 7.
    if (phase != kCrashPhase) return;
    gNetworkInput(c, "sm_LC,7");
    set_timer(kHideHudTimer, 1); // the HUD parts are made after the story player
    on_operation(c, kFastScrollOp, nullptr);
}

const std::string& obj_story_player::phase_text() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    if (phase < 0 || phase >= static_cast<int>(story_text.size())) return kNone;
    return story_text[static_cast<std::size_t>(phase)];
}

void obj_story_player::on_operation(rt::Context& c, int op, rt::Instance*) {
    switch (op) {
    case kNextPhaseOp:
        // Under the gamma blast the room is about to change: a wave now must not move the story past the
        // crash, or the desert room would find a phase other than 6 and start the opening again.
        if (!c.world.any(obj_ds_gamma_blast::kTypeName)) next_phase(c);
        break;
    case kShowHudOp:
        show_story_hud(c, true, true);
        break;
    case kFastScrollOp:
        ss = kFastScroll;
        set_scenery_speed(c, ss);
        break;
    case kDragHintOp:
        if (!story_text.empty()) story_text[0] = std::string(story_drag_hint());
        // Typing resumes at the current length of this string, so leftover characters would be
        // followed by the middle of the new line.
        draw_story_text.clear();
        char_exclusion = 1;
        final_text.clear();
        break;
    case kHideHudOp:
        show_story_hud(c, false, true);
        break;
    default:
        break;
    }
}

void obj_story_player::next_phase(rt::Context& c) {
    ++phase;
    trace(c, "advancing phase to : " + std::to_string(phase));
    draw_story_text.clear();
    char_exclusion = 1;
    final_text.clear();
    if (opening_tutorial == 1 && phase == 0) start_song(c, kTutorialSong);
    // A true result means this instance has been destroyed, so nothing of the new phase may start.
    // The global then keeps the last phase entered, for example 9 after the opening.
    if (end_of_story(c)) return;
    // Stored before enter_phase, because phase 6 schedules the room change there and the next
    // story player reads its phase from this global.
    c.g->tutorial_phase = phase;
    can_drop_powerup = story_phase(phase).drop_powerup;
    enter_phase(c);
}

bool obj_story_player::end_of_story(rt::Context& c) {
    // Phases 11 and 17 report progress and let the story go on; 14 and 21 end it.
    switch (phase) {
    case 11:
        gNetworkInput(c, "sm_tutComplete,B");
        set_own_stat(c, "t_prg", 2);
        return false;
    case 14:
        finish(c);
        return true;
    case 17:
        gNetworkInput(c, "sm_tutComplete,C");
        set_own_stat(c, "t_prg", 3);
        return false;
    case 21:
        gNetworkInput(c, "sm_tutComplete,D");
        set_own_stat(c, "t_prg", 4);
        set_own_stat(c, "u_p", 4);
        finish(c);
        return true;
    default:
        break;
    }
    // With max_phase 9, the advance to 10 ends the opening and the phase is set back to 9.
    // Segments of later levels have opening_tutorial 0, so they pass through 10 normally.
    if (opening_tutorial != 1 || phase <= max_phase) return false;
    // The wave after the system map: the opening is over and the first real level begins.
    phase = max_phase;
    gNetworkInput(c, "sm_tutComplete,A");
    c.g->level = 1;
    finish(c);
    return true;
}

void obj_story_player::finish(rt::Context& c) {
    on_operation(c, kShowHudOp, nullptr);
    c.world.destroy(this);
}

void obj_story_player::enter_phase(rt::Context& c) {
    const double first_station = getBalanceStat(c, "t_fs");
    // The check for an existing station prevents a second one and also keeps the boss song from
    // being started again.
    if (phase == first_station && !c.world.any(obj_battle_station::kTypeName)) {
        c.world.create<obj_battle_station>(ui::view_width(c) + obj_battle_station::kArrivalOffset,
                                           obj_battle_station::kRestY);
        start_song(c, kBossSong);
    }
    // With `t_fs` at 3, phases 3, 4 and 5 set this flag. It is not cleared here when the crash
    // comes.
    if (first_station <= phase && phase < kCrashPhase) spawn_large_enemy = 1;
    // This follows the creation above, so that with `t_fs` at 5 the station made in this same call
    // can be switched on too.
    if (phase == kFirstStationPhase)
        c.world.for_each(obj_battle_station::kTypeName,
                         [](rt::Instance& i) { static_cast<obj_battle_station&>(i).active = 1; });
    if (phase == kCrashPhase) {
        // While the blast exists operation 0 is ignored, which holds the phase at 6 until the
        // timer changes the room.
        fire_gamma_blast(c);
        set_timer(kDesertRoomTimer, kDesertRoomSteps);
    }
    // The map appears 120 steps after the phase begins and goes at 270, so the line has time to
    // type first and the map stays for 150 steps.
    if (phase >= kMapFirst && phase <= kMapLast) {
        set_timer(kMapShowTimer, kMapShowSteps);
        set_timer(kMapHideTimer, kMapHideSteps);
    }
}

void obj_story_player::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kDesertRoomTimer:
        c.goto_room(kDesertRoom);
        break;
    case kHideHudTimer:
        show_story_hud(c, false, false);
        break;
    case kSegmentTimer:
        on_operation(c, kNextPhaseOp, nullptr);
        // The operation may have ended the segment and destroyed this instance, so the timer is
        // set again only while it is alive.
        if (alive()) set_timer(kSegmentTimer, kSegmentSteps);
        break;
    case kMapShowTimer:
        show_progress_bar_animation = 1;
        break;
    case kMapHideTimer:
        show_progress_bar_animation = 0;
        break;
    default:
        break;
    }
}

void obj_story_player::on_key(rt::Context& c, int code) {
    if (code == 'Z') on_operation(c, kNextPhaseOp, nullptr);
}

void obj_story_player::on_global_tap(rt::Context& c, double, double) {
    // The count runs from 0 to 11 over the first eleven taps, and the twelfth brings the hint.
    // Raising tap_max to INT_MAX afterwards keeps this test true, so the hint is not repeated.
    if (tap_count <= tap_max) {
        ++tap_count;
        return;
    }
    on_operation(c, kDragHintOp, nullptr);
    tap_max = INT_MAX;
}

void obj_story_player::on_step(rt::Context& c) {
    // The logo fades out in about 40 steps; the value then goes on below zero, which on_draw
    // treats as hidden.
    logo_alpha -= kLogoFade;
    // From 50 this takes 40 steps to reach 10. In a room without the fast scroll ss stays 0 and
    // the scenery keeps its own speed.
    if (ss > kSlowScroll) {
        ss -= 1;
        set_scenery_speed(c, ss);
    }
    type_and_scroll(c);
    anim_steps += anim_amt;
    // The counter swings between -2 and 102 in steps of 2, turning one step after it leaves the
    // range 0 to 100.
    if (anim_steps > 100 || anim_steps < 0) anim_amt = -anim_amt;
}

void obj_story_player::type_and_scroll(rt::Context& c) {
    if (phase < 0) return;
    const std::string& text = phase_text();
    if (draw_story_text.size() < text.size()) draw_story_text.push_back(text[draw_story_text.size()]);
    // The font must be set before text_height is called below, so that the line is measured in the
    // font it is drawn with.
    c.draw.set_font(c.assets.font(kFont));
    const rt::TextBlockOptions block{.separation = kLineSpacing,
                                     .wrap_width = ui::view_width(c) - kTextInset};
    const double room = c.g->view_height - kPortraitY;
    const auto visible_from = [&] {
        // char_exclusion counts from 1: at 1 the whole typed text shows, at 4 the first three
        // characters are dropped.
        const std::size_t from = static_cast<std::size_t>(char_exclusion - 1);
        return from < draw_story_text.size() ? draw_story_text.substr(from) : std::string();
    };
    final_text = visible_from();
    // Characters are dropped from the front until the wrapped text fits, so the newest ones stay
    // visible. The count is kept between steps and restarts with a new line. The empty test ends
    // the loop even when no text could fit.
    while (!final_text.empty() && c.draw.text_height(final_text, block) > room) {
        ++char_exclusion;
        final_text = visible_from();
    }
}

void obj_story_player::on_draw(rt::Context& c) {
    if (c.world.any(obj_ds_gamma_blast::kTypeName)) return;
    const double view_w = ui::view_width(c);
    const double view_h = c.g->view_height;
    if (phase >= 0) {
        draw_sprite_rectangle(c, c.assets.sprite(kPanel), 0, 0, kPanelTop, view_w - 1, view_h - 1,
                              kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
        if (phase < static_cast<int>(story_sprites.size()))
            c.draw.sprite(story_sprites[static_cast<std::size_t>(phase)], 0, kPortraitX, kPortraitY);
        c.draw.set_text_style({.font = c.assets.font(kFont),
                               .color = rt::c_white,
                               .halign = rt::HAlign::Left,
                               .valign = rt::VAlign::Top,
                               .alpha = 1});
        c.draw.text_ext(kTextX, kTextY, final_text,
                        {.separation = kLineSpacing, .wrap_width = view_w - kTextInset});
    }
    if (logo_alpha > 0) {
        const double logo_y = c.room().height * 0.621 - 185;
        // The shadow is drawn first so that the logo covers it.
        c.draw.sprite_ext(c.assets.sprite(kLogoShadow), 0, view_w / 2, logo_y + kLogoShadowDrop, 1, 1, 0,
                          rt::c_white, logo_alpha);
        c.draw.sprite_ext(c.assets.sprite(kLogo), 0, view_w / 2, logo_y, 1, 1, 0, rt::c_white, logo_alpha);
    }
    if (show_progress_bar_animation == 1 && phase >= kMapFirst && phase <= kMapLast) draw_map(c);
}

void obj_story_player::draw_map(rt::Context& c) {
    const double view_w = ui::view_width(c);
    const double mid = c.g->view_height / 2;
    draw_sprite_rectangle(c, c.assets.sprite(kPanel), 0, 0, mid - 32, view_w - 1, mid + 64, kPanelMargin,
                          kPanelMargin, kPanelMargin, kPanelMargin);
    const rt::SpriteId bar = c.assets.sprite(kMapBar);
    const rt::SpriteInfo* info = c.assets.sprite_info(bar);
    // The width is a divisor below, so a missing or empty bar sprite leaves just the panel.
    if (info == nullptr || info->width <= 0) return;
    // Stretches the bar across the view: a 960 wide sprite in a 480 wide view gives 0.5, and the
    // icons at 0.5 and 0.8 then stand at x 240 and 384.
    const double f = view_w / info->width;
    c.draw.sprite_ext(bar, 0, 0, mid, f, f, 0, rt::c_white, 1);
    const double pulse = f * scr_CubeEaseIn(anim_steps, 100, 125, 100) / 100;
    const double bar_w = info->width * f;
    const auto icon = [&](const char* name, double along) {
        c.draw.sprite_ext(c.assets.sprite(name), 0, bar_w * along, mid - 32, pulse, pulse, 0, rt::c_white, 1);
    };
    // Phase 7 matches neither case and shows the bar without icons.
    if (phase == kSosPhase) {
        icon(kHefIcon, 0.5);
        icon(kSosIcon, 0.8);
    } else if (phase == kDistressPhase) {
        icon(kHefIcon, 0.5);
        icon(kDistressIcon, 0.8);
    }
}
