// The offer of one store product: its picture, a sales text, what it includes and its price, with a
// buy button and a corner close.
//
// The opener fills every field in the step it makes the dialog (the openers are in `offers.h`). One step
// later the dialog replaces the modal base's buttons with its own; five steps after opening it reports
// itself seen ("wm_lookedPD,<dialog_id>"), so an offer closed sooner reports nothing. Its OK runs the
// action object's action handler with the dialog as caller (the monetization controller reads the
// dialog's `action` and buys), then closes every dialog; its close closes every dialog and then runs the
// close script, when one is set. The price is the text copied when it opened.
#pragma once

#include <array>
#include <string>

#include "runtime/scripts.h"
#include "ui/obj_modal_dialog.h"

class obj_purchase_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_purchase_dialog";
    static constexpr int kSeenTimer = 1;
    static constexpr double kSeenSteps = 5;
    static constexpr int kShowroomFrames = 5;

    std::string dialog_id = "unset";
    std::string cost_string;
    rt::SpriteId product_sprite = rt::kNone;
    int product_frame = 0;
    std::string gems_string, shields_string;
    std::string product;
    rt::Script close_script = nullptr;
    std::array<int, 2> showroom{}; // the two showroom pictures, chosen as it opens

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
    void build_buttons(rt::Context& c) override;
};
