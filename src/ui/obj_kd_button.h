// The button: every control of the game that can be pressed.
//
// A button knows nothing of what it does. It holds a target and an action text; a press inside it shows
// the pressed look, plays the click sound and, 7 steps later, runs the target's action handler
// (rt::kActionOp) with the button as the caller, so the target reads the action and whatever further
// fields the creator put on the button. 10 steps after delivering it shows the released look again.
// Ordinary buttons work only once the server has started the game; the consent and title screens' own
// buttons say otherwise with `prenet` and `startup_button`.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "ui/caller_fields.h"

class obj_kd_button : public rt::Instance, public ui::CallerFields {
public:
    static constexpr const char* kTypeName = "obj_kd_button";

    // Timers: the delivery countdown, the release countdown, and the widening to the label.
    static constexpr int kDeliverTimer = 0;
    static constexpr int kReleaseTimer = 1;
    static constexpr int kWidenTimer = 2;
    static constexpr int kDeliverSteps = 7;
    static constexpr int kReleaseSteps = 10;
    static constexpr int kRecheckSteps = 2;
    // Operation: deliver the action to the target now.
    static constexpr int kDeliverOp = 0;

    rt::Target the_object = rt::kUnset; // an instance, or a type whose every instance gets the action
    std::string action = "close";
    std::string label; // empty: the image at its own size; anything else (" " too): stretched to the button
    double width = 32, height = 32;
    rt::SpriteId draw_spr = rt::kNone; // the button window unless the creator picks another; -1 no image
    int draw_style = 0;                // frame of draw_spr; odd frames are the pressed looks
    rt::FontId draw_font = rt::kNone;
    int draw_color = 0xFFFFFF; // label colour on the released look
    int alt_color = 0x000000;  // label colour on the pressed look
    rt::SpriteId draw_icon = rt::kNone;
    int draw_index = 0; // icon frame; moves with the pressed look
    std::string separate_label;
    int enabled = 1;
    int prenet = 0;
    int startup_button = 0;

    // Carried for the target; the button itself never reads them.
    std::string uiTextValue;
    std::string uiControlName;
    rt::Target menu_to_open = rt::kNoone;
    std::string going_back_to;
    std::string unlockName;
    std::string unlockLevel;
    rt::SpriteId unlockThing = rt::kNone;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] const std::string* text_field(std::string_view name) const override;
    [[nodiscard]] std::optional<double> number_field(std::string_view name) const override;

    // True while the pressed look shows.
    [[nodiscard]] bool pressed_look() const { return draw_style % 2 != 0; }
    // Runs the target's action handler with this button as the caller (kDeliverOp).
    void deliver(rt::Context& c);
    // Whether a press at (px, py) would count now, and the press itself.
    [[nodiscard]] bool accepts_press(rt::Context& c, double px, double py) const;
    void press(rt::Context& c);

protected:
    // The label colour of the current look.
    [[nodiscard]] int label_color() const { return pressed_look() ? alt_color : draw_color; }
};
