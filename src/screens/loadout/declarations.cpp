#include "screens/loadout/declarations.h"

void declare_loadout_types(rt::TypeRegistry& types) {
    // Bottom menu bar, drawn in front of the screens it opens.
    types.declare("obj_menu_controller", {}, -200);

    // ARMS and MISSILE screens with their upgrade cards.
    types.declare("obj_arms_menu", "obj_branching_menu");
    types.declare("obj_missile_menu", "obj_branching_menu");
    types.declare("obj_arms_upgrade_panel", "obj_tappable_panel");
    types.declare("obj_missile_upgrade_panel", "obj_tappable_panel");

    // Weapon upgrade trees: the two tree views, their nodes and the node dialog.
    types.declare("obj_arms_tree_view", "obj_tree_view");
    types.declare("obj_missile_tree_view", "obj_tree_view");
    types.declare("obj_weapon_tree_item", "obj_tree_item");
    types.declare("obj_weapon_tree_dialog", "obj_modal_dialog");

    // Upgrade confirmation panels and the white flash after a purchase.
    types.declare("obj_upgrade_confirm_panel", "obj_tappable_panel");
    types.declare("obj_buy_shine", {}, -400);

    // DRONE and FIGHTER screens with their slot, computer and inventory panels and the fighter help.
    types.declare("obj_nudrone_menu", "obj_menu");
    types.declare("obj_nudrone_panel", "obj_tappable_panel");
    types.declare("obj_nufighter_menu", "obj_menu");
    types.declare("obj_nufighter_panel", "obj_tappable_panel");
    types.declare("obj_computer_panel", "obj_tappable_panel");
    types.declare("obj_inventory_panel", "obj_tappable_panel");
    types.declare("obj_fighter_help", "obj_modal_dialog");

    // Older DRONE and FIGHTER screens, which only the server opens, with their scrolling rows.
    types.declare("obj_drone_menu", "obj_menu");
    types.declare("obj_drone_upgrade_panel", "obj_scrollable_panel");
    types.declare("obj_fighter_menu", "obj_menu");
    types.declare("obj_fighter_upgrade_panel", "obj_scrollable_panel");

    // Hangar pictures: loot icons flying to the HUD and a summoned fighter crossing the view, the fighter
    // in front of the ships and behind the HUD displays (-40).
    types.declare("obj_mass_loot", {}, -10);
    types.declare("obj_fighter_fly_in", {}, -30);

    // Loot crate opening dialog.
    types.declare("obj_lootbox_open", "obj_modal_dialog");
}
