// The tickers the server can open over a level: a message that scrolls from right to left and starts
// again, and the pulsing prestige badge that opens the prestige screen when tapped.
//
// The text moves 8 units a step; once it has left the view at the left it starts again at the view's
// right edge. The prestige badge pulses its scale with a sine of its step count; a tap inside the 64 x 64
// window it draws closes every menu screen, opens the prestige screen titled "Base" and ends the ticker.
#pragma once

#include <string>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_text_ticker : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_text_ticker";
    static constexpr double kRollSpeed = 8;

    std::string msg_text;
    rt::FontId msg_font = rt::kNone; // the ticker font when left unset
    int msg_color = rt::c_white;
    double _x_roll = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

class obj_prestige_ticker : public obj_text_ticker {
public:
    static constexpr const char* kTypeName = "obj_prestige_ticker";
    static constexpr double kSize = 64;

    double pres_scale = 1;
    double cyclic = 0;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_global_tap(rt::Context& c, double px, double py) override;
};
