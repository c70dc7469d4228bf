#include "ui/register.h"

#include "ui/obj_branching_menu.h"
#include "ui/obj_gui_basis.h"
#include "ui/obj_help_dialog.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/obj_kd_image_button.h"
#include "ui/obj_kd_label.h"
#include "ui/obj_kd_scrolling_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_menu_controller.h"
#include "ui/obj_modal_dialog.h"
#include "ui/obj_scrollable_panel.h"
#include "ui/obj_tappable_panel.h"
#include "ui/obj_tree_item.h"
#include "ui/obj_tree_view.h"
#include "ui/obj_ui_ruler.h"

void register_ui(rt::Context& c) {
    auto& t = c.types;
    t.define<obj_kd_button>(obj_kd_button::kTypeName);
    t.define<obj_kd_button_toggle>(obj_kd_button_toggle::kTypeName, obj_kd_button::kTypeName);
    t.define<obj_kd_image_button>(obj_kd_image_button::kTypeName, obj_kd_button::kTypeName);
    t.define<obj_kd_scrolling_button>(obj_kd_scrolling_button::kTypeName, obj_kd_button::kTypeName);
    t.define<obj_kd_label>(obj_kd_label::kTypeName);

    t.define<obj_tappable_panel>(obj_tappable_panel::kTypeName, {}, obj_tappable_panel::kDepth);
    t.define<obj_scrollable_panel>(obj_scrollable_panel::kTypeName, obj_tappable_panel::kTypeName,
                                   obj_tappable_panel::kDepth);

    t.define<obj_tree_view>(obj_tree_view::kTypeName, {}, obj_tree_view::kDepth);
    t.define<obj_tree_item>(obj_tree_item::kTypeName, {}, obj_tree_item::kDepth);

    t.define<obj_modal_dialog>(obj_modal_dialog::kTypeName);
    t.define<obj_help_dialog>(obj_help_dialog::kTypeName, obj_modal_dialog::kTypeName);

    t.define<obj_gui_basis>(obj_gui_basis::kTypeName, {}, obj_gui_basis::kDepth);
    t.define<obj_menu>(obj_menu::kTypeName, obj_gui_basis::kTypeName, obj_gui_basis::kDepth);
    t.define<obj_branching_menu>(obj_branching_menu::kTypeName, obj_menu::kTypeName, obj_gui_basis::kDepth);

    t.define<obj_ui_ruler>(obj_ui_ruler::kTypeName, {}, obj_ui_ruler::kDepth);

    // The bar's menu-closing part; the loadout screens extend it with the bar itself.
    t.define<obj_menu_controller>(obj_menu_controller::kTypeName, {}, obj_menu_controller::kDepth);
}
