// One alert of the alert bar: a square icon that runs its action when tapped.
//
// The bar makes its alerts, draws them and finds the one under a tap; an alert keeps what it shows, the
// name of its action and where it was last drawn. An alert with a lifetime (in levels) looks every 30
// steps whether its time is up and then has the bars remove its kind.
#pragma once

#include <string>

#include "runtime/instance.h"

class obj_alert : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_alert";
    static constexpr int kLifetimeTimer = 0;
    static constexpr int kLifetimeSteps = 30;
    static constexpr double kSide = 58; // the square an alert takes, in the row and on the tap

    int type = 0;
    std::string script; // the name of its action among the alert actions
    rt::SpriteId icon = rt::kNone;
    int sub_icon = 0;
    double ttl = 0; // lifetime in levels; 0 is unlimited
    int add_level = 0;

    // Where the last draw pass put its tap square; an alert the pass left out has none.
    bool drawn = false;
    double tap_x = 0, tap_y = 0;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context&) override {} // the bar draws its alerts

    // Whether the point lies in the square as last drawn (right and bottom edges outside).
    [[nodiscard]] bool holds(double px, double py) const;
};
