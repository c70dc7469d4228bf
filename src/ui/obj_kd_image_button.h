// A button with a picture at its left and its label beside it (the prestige and premium node dialogs,
// the upgrade chooser). It presses like any button; only its drawing differs.
#pragma once

#include "ui/obj_kd_button.h"

class obj_kd_image_button : public obj_kd_button {
public:
    static constexpr const char* kTypeName = "obj_kd_image_button";

    void on_draw(rt::Context& c) override;
};
