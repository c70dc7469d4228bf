#include "screens/loadout/register.h"

#include "screens/loadout/arms/obj_buy_shine.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/obj_weapon_card.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/arms/obj_weapon_tree_dialog.h"
#include "screens/loadout/arms/obj_weapon_tree_item.h"
#include "screens/loadout/arms/obj_weapon_tree_view.h"
#include "screens/loadout/arms/purchase.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/loadout/declarations.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_drone_menu.h"
#include "screens/loadout/drones/obj_drone_upgrade_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/obj_nudrone_menu.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "screens/loadout/fighters/hangar_commands.h"
#include "screens/loadout/fighters/loot_flight.h"
#include "screens/loadout/fighters/obj_fighter_help.h"
#include "screens/loadout/fighters/obj_fighter_menu.h"
#include "screens/loadout/fighters/obj_fighter_upgrade_panel.h"
#include "screens/loadout/fighters/obj_nufighter_menu.h"
#include "screens/loadout/fighters/obj_nufighter_panel.h"
#include "screens/loadout/loot/obj_lootbox_open.h"

void register_loadout(rt::Context& c) {
    declare_loadout_types(c.types);
    // The bottom menu bar, under the toolkit's menu controller's name.
    c.types.define<obj_menu_bar>();
    // The ARMS and MISSILE screens.
    c.types.define<obj_arms_menu>();
    c.types.define<obj_missile_menu>();
    c.types.define<obj_arms_upgrade_panel>();
    c.types.define<obj_missile_upgrade_panel>();
    // Their upgrade trees, nodes and node dialog.
    c.types.define<obj_arms_tree_view>();
    c.types.define<obj_missile_tree_view>();
    c.types.define<obj_weapon_tree_item>();
    c.types.define<obj_weapon_tree_dialog>();
    c.types.define<obj_upgrade_confirm_panel>();
    c.types.define<obj_buy_shine>();
    // The DRONE screen and its slot, computer and inventory panels.
    c.types.define<obj_nudrone_menu>();
    c.types.define<obj_nudrone_panel>();
    c.types.define<obj_computer_panel>();
    c.types.define<obj_inventory_panel>();
    // The older DRONE screen and its rows.
    c.types.define<obj_drone_menu>();
    c.types.define<obj_drone_upgrade_panel>();
    // The loot crate dialog.
    c.types.define<obj_lootbox_open>();
    // The FIGHTER screen, its slot panel and the Fighter Academy help.
    c.types.define<obj_nufighter_menu>();
    c.types.define<obj_nufighter_panel>();
    c.types.define<obj_fighter_help>();
    // The older FIGHTER screen and its rows.
    c.types.define<obj_fighter_menu>();
    c.types.define<obj_fighter_upgrade_panel>();
    // The hangar's loot flights and the fly-in of a summoned fighter.
    c.types.define<obj_mass_loot>();
    c.types.define<obj_fighter_fly_in>();
    const rt::ScriptEntry commands[] = {
        // The server's acknowledgement of a purchase.
        TB_SCRIPT(bhv_oam),
        // A loot crate granted by the server.
        TB_SCRIPT(bhv_getLoot),
        // The fighter hangar's records, cargo, out-of-fuel notice and harvest results.
        TB_SCRIPT(bhv_fData),
        TB_SCRIPT(bhv_fDataOne),
        TB_SCRIPT(bhv_fChps),
        TB_SCRIPT(bhv_fl),
        TB_SCRIPT(bhv_fnf),
        TB_SCRIPT(bhv_fRes),
    };
    c.scripts.add(commands);
}
