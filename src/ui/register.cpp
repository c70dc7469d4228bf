/*
 * Fills the type registry held by the context in two stages, first the toolkit's declarations and
 * then its classes, one define call for each. A class added to the toolkit needs both its header
 * above and a define call here, unless another module defines it.
 */
#include "ui/register.h"

#include "ui/declarations.h"
#include "ui/obj_branching_menu.h"
#include "ui/obj_gui_basis.h"
#include "ui/obj_help_dialog.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/obj_kd_image_button.h"
#include "ui/obj_kd_label.h"
#include "ui/obj_kd_scrolling_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"
#include "ui/obj_scrollable_panel.h"
#include "ui/obj_tappable_panel.h"
#include "ui/obj_tree_item.h"
#include "ui/obj_tree_view.h"
#include "ui/obj_ui_ruler.h"

void register_ui(rt::Context& c) {
    declare_ui_types(c.types);

    // A reference, so the definitions land in the context's own registry and not in a copy.
    auto& t = c.types;
    t.define<obj_kd_button>();
    t.define<obj_kd_button_toggle>();
    t.define<obj_kd_image_button>();
    t.define<obj_kd_scrolling_button>();
    t.define<obj_kd_label>();

    t.define<obj_tappable_panel>();
    t.define<obj_scrollable_panel>();

    t.define<obj_tree_view>();
    t.define<obj_tree_item>();

    t.define<obj_modal_dialog>();
    t.define<obj_help_dialog>();

    t.define<obj_gui_basis>();
    t.define<obj_menu>();
    t.define<obj_branching_menu>();

    t.define<obj_ui_ruler>();

    // obj_menu_controller is built by the loadout screens, with the bar's class that extends the
    // toolkit's menu-closing part; one type, defined once.
}
