#include "ui/declarations.h"

void declare_ui_types(rt::TypeRegistry& types) {
    // Button family: the pressable button and its toggle, image and scrolling kinds.
    types.declare("obj_kd_button");
    types.declare("obj_kd_button_toggle", "obj_kd_button");
    types.declare("obj_kd_image_button", "obj_kd_button");
    types.declare("obj_kd_scrolling_button", "obj_kd_button");

    // The plain text label of the consent room; it draws text and takes no press.
    types.declare("obj_kd_label");

    // Panel bases: a framed panel that turns a press into a tap, and one row of a scrolling list.
    types.declare("obj_tappable_panel", {}, -60);
    types.declare("obj_scrollable_panel", "obj_tappable_panel", -60);

    // Tree view: the pannable canvas and the nodes it lays out.
    types.declare("obj_tree_view", {}, -200);
    types.declare("obj_tree_item", {}, -500);

    // Dialogs: the one modal dialog box and the one-time help tip built on it.
    types.declare("obj_modal_dialog");
    types.declare("obj_help_dialog", "obj_modal_dialog");

    // Screen bases: one screen at a time, the rising menu screen, and the ARMS and MISSILE base.
    types.declare("obj_gui_basis", {}, -45);
    types.declare("obj_menu", "obj_gui_basis", -45);
    types.declare("obj_branching_menu", "obj_menu", -45);

    // Developer ruler, drawn in front of everything.
    types.declare("obj_ui_ruler", {}, -1000);
}
