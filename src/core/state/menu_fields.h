// The field of a menu screen that the server's open command sets.
//
// `bhv_openMenu` opens any screen by its type name and gives a menu screen the title the server sent.
// The command lives in the core, which may not include a ui class, so the menu screen base inherits this
// field next to its runtime base and the command finds it with `dynamic_cast`; a screen that is no menu
// screen has no title and is left as made.
#pragma once

#include <string>

class MenuTitleFields {
public:
    virtual ~MenuTitleFields() = default;
    std::string menu_title = "unnamed";
};
