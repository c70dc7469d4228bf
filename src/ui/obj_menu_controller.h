// The bottom menu bar's part in closing menu screens.
//
// The bar is the target of every menu screen's close button ("close"), and a press above the top edge
// of the open menu screen (also while it still rises) or the Backspace key (the Android back key) closes
// every menu screen while leaving dialogs open; none of it waits for the game start. The bar's buttons,
// badges and its other actions belong to the loadout screens, which extend this type.
#pragma once

#include "runtime/instance.h"

class obj_menu_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_menu_controller";

    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_key(rt::Context& c, int code) override;

    // The action handler (rt::kActionOp); returns true when it knew the action.
    virtual bool handle_action(rt::Context& c, rt::Instance* caller);
};
