// The alert bar: the level's row of square icons above the bottom menu bar, through which the server's
// offers and the mode changes reach the player.
//
// Each alert has a kind from 1 to 12 and the bar holds at most one of each, in the order they came; that
// order is the drawing order. The row takes the alerts while 58 x i < view width - 300, the rest go into
// a column at the left edge of the view. A tap, once the server has started the game and while no screen
// is open (a dialog does not stop it), runs the action of the alert drawn under it in the last draw pass.
// When more alerts come than the row width holds, the last one moves to the front every 90 steps.
// The neighbours' alert actions are registered by name in `Globals::alert_actions`; the server names one
// of them when it adds an alert with `scr_addAlert`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/level/hud/alert_bar_fields.h"
#include "runtime/instance.h"
#include "runtime/scripts.h"

class obj_alert;

class obj_alert_display : public rt::Instance, public AlertBarFields {
public:
    static constexpr const char* kTypeName = kAlertBarTypeName;
    static constexpr int kRotateTimer = 0;
    static constexpr int kRotateSteps = 90;
    static constexpr double kRowMargin = 300;   // the row ends this far before the view's right edge
    static constexpr double kWidthMargin = 280; // `width` is the view width less this
    static constexpr int kFighterAlertLevels = 2;

    std::vector<rt::InstanceId> alert_list; // oldest first
    double width = 0;
    double fighter_join_type = -1; // 1-based
    double fighter_join_level = -1;
    std::string fighter_join_name;
    double add_type = 0;
    rt::SpriteId button_sprite = rt::kNone;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_tap(rt::Context& c, double x, double y) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // Appends an alert of the kind unless one is present; the new alert, or null.
    obj_alert* add(rt::Context& c, int type, std::string_view script, rt::SpriteId icon, int sub_icon = 0,
                   double ttl = 0);
    // Destroys the alert of the kind, when there is one.
    void remove(rt::Context& c, int type);
    [[nodiscard]] obj_alert* alert_of(rt::Context& c, int type);
    // The live alerts, in list order.
    [[nodiscard]] std::vector<obj_alert*> alerts(rt::Context& c);

private:
    void add_kind(rt::Context& c, int type);
    void draw_alert(rt::Context& c, obj_alert& a, double fx, double fy, double ix, double iy, double bx,
                    double by);
};

// The server's `scr_addAlert` (type, script name, icon) and the bar's own actions.
void scr_addAlert(rt::Context& c, const rt::ScriptArgs& a);
void scr_startGrind(rt::Context& c, const rt::ScriptArgs& a);
void scr_returnToBoss(rt::Context& c, const rt::ScriptArgs& a);

// The picture a server icon number stands for; an unknown number gives the default icon.
[[nodiscard]] rt::SpriteId server_alert_icon(rt::Context& c, std::string_view number);
// Registers the bar's own actions among the alert actions.
void register_alert_bar_actions(rt::Context& c);
