// The quick notice's fields, for the alert actions that show one.
//
// A quick notice (`obj_quick_alert`) is a short message box at the top of the view about joining a game
// or a fighter and its failure; it goes by itself after a while. The actions that show one live in the
// neighbours' folders, so they set its fields through this mixin, which the notice inherits.
#pragma once

#include <string>

#include "runtime/context.h"

class QuickAlertFields {
public:
    virtual ~QuickAlertFields() = default;
    std::string alert_text;
    int alert_color = 0; // the notice window's frame: 0 a failure, 1 joining a player, 3 joining a fighter
    double width = 128, height = 256;
};

inline constexpr const char* kQuickAlertType = "obj_quick_alert";
inline constexpr int kQuickAlertFailure = 0;
inline constexpr int kQuickAlertJoin = 1;
inline constexpr int kQuickAlertFighter = 3;

// Shows a quick notice at (64, 128), the view width - 128 wide and 128 high; the notice, or null when it
// could not be made.
QuickAlertFields* show_quick_alert(rt::Context& c, std::string text, int color);
