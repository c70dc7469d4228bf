// The "Upgrades" chooser: a plain menu screen the prestige alert opens at y 448, leading to the prestige
// screen ("Base") or the premium screen ("Mega").
//
// 10 steps after opening it makes two picture buttons, 324 x 96, centred across the view and placed from
// its vertical middle at that moment (640 once arrived): the prestige picture with its top 192 above the
// middle, the premium picture with its top at the middle; their label is one blank. A chooser closed
// sooner makes none; closing removes both. "prestige" and "premium" open their screen at (0, 0), which
// as a screen closes the chooser.
#pragma once

#include <array>

#include "ui/obj_menu.h"

class obj_upgrade_menu : public obj_menu {
public:
    static constexpr const char* kTypeName = "obj_upgrade_menu";
    static constexpr int kButtonsTimer = 0;
    static constexpr int kButtonsSteps = 10;
    static constexpr double kButtonWidth = 324, kButtonHeight = 96, kFirstAbove = 192;
    static constexpr int kButtonDepth = -110; // in front of the screen
    static constexpr int kNameplate = 6;      // the magenta plate with the star

    std::array<rt::InstanceId, 2> choices{};

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
};
