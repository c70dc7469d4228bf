// The SHOP's list of one tab: it makes the tab's rows, scrolls them and draws them clipped.
//
// Only one exists: a new tab panel destroys the other, and destroying one destroys its rows. It owns the
// rows' scroll group, so a release starts its two pull-back timers. Rows move 16 at a time: every step
// down while the list's end has been pulled too high; on timer 0 up while the list's start has been
// pulled too low; on timer 1 down. It draws every row on an off-screen surface shown in its viewport,
// which runs from 60 below its top to the top edge of the bottom menu bar. It is no tappable panel, so the
// menu screen's layout timer does not reach it.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

class obj_tab_panel : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_tab_panel";
    static constexpr int kBuildRowsOp = 0;
    static constexpr int kMoveUpTimer = 0;   // the scroll group's kOwnerMoveUpTimer
    static constexpr int kMoveDownTimer = 1; // the scroll group's kOwnerMoveDownTimer
    static constexpr double kScrollStep = 16;
    static constexpr double kRowsTop = 74, kRowGap = 16, kRowLeft = 14, kRowHeight = 162,
                            kTallRowHeight = 222;
    static constexpr double kViewportTop = 60;
    static constexpr double kMenuBarHeight = 46; // the bottom menu bar, whose top ends the viewport

    std::string shop_tab = "items"; // "items", "gems" or "boosts"
    std::vector<rt::InstanceId> rows;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

private:
    void build_rows(rt::Context& c);
    void move_rows(rt::Context& c, double dy);
};
