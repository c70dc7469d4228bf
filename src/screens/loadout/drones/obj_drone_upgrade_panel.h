// A row of the older DRONE screen: the drone computer or one of the first four drone slots. A press in
// its button area runs the screen's row action for it.
#pragma once

#include "ui/obj_scrollable_panel.h"

class obj_drone_upgrade_panel : public obj_scrollable_panel {
public:
    static constexpr const char* kTypeName = "obj_drone_upgrade_panel";

    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
};
