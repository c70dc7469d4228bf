// The short notices over play: who joined the game, and one- or two-line messages about joining a
// player or a fighter and its failure.
//
// Both kinds live 90 steps (timer 0) and take no input; several may stand at once, a newer one never
// replaces an older one. Their makers set the fields in the step they make them.
#pragma once

#include <string>

#include "battle/level/hud/quick_alert_fields.h"
#include "core/state/joined_notice_fields.h"
#include "runtime/context.h"
#include "runtime/instance.h"

inline constexpr double kNoticeSteps = 90;
inline constexpr double kNoticeWrap = 248;

// Its name and whether it says "joined" ride on `JoinedNoticeFields`.
class obj_player_joined_alert : public rt::Instance, public JoinedNoticeFields {
public:
    static constexpr const char* kTypeName = kJoinedNoticeType;
    static constexpr int kFrame = 4; // the notice window's frame for a partner

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;
};

class obj_quick_alert : public rt::Instance, public QuickAlertFields {
public:
    static constexpr const char* kTypeName = "obj_quick_alert";
    // The notice window's frames.
    static constexpr int kFailure = 0, kJoinPlayer = 1, kJoinFighter = 3;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;
};

// A quick notice at (64, 128), the view's width less 128 by 128, as the join actions and failures show.
obj_quick_alert* show_quick_notice(rt::Context& c, const std::string& text, int color);
// The joined notice at (view width / 2 - 128, 128).
obj_player_joined_alert* show_joined_notice(rt::Context& c, const std::string& name, bool joined);
