#include "screens/progression/declarations.h"

void declare_progression_types(rt::TypeRegistry& types) {
    // Character screen with its cosmetics grid and the name-entry dialog.
    types.declare("obj_nucharacter_menu", "obj_menu");
    types.declare("obj_nu_inventory", "obj_tree_view");
    types.declare("obj_nu_inv_item", "obj_tree_item");
    types.declare("obj_text_modal", "obj_modal_dialog");

    // Older character screen with its cosmetic, scrap and item-stats dialogs and the scrap view.
    types.declare("obj_character_menu", "obj_menu");
    types.declare("obj_cosmetic_dialog", "obj_modal_dialog");
    types.declare("obj_sell_dialog", "obj_modal_dialog");
    types.declare("obj_sell_view", "obj_tree_view");
    types.declare("obj_sell_tree_item", "obj_tree_item");
    types.declare("obj_stats_dialog", "obj_modal_dialog");

    // Upgrade chooser and the prestige and premium screens.
    types.declare("obj_upgrade_menu", "obj_menu");
    types.declare("obj_prestige_menu", "obj_menu");
    types.declare("obj_premium_menu", "obj_menu");

    // Prestige and premium trees with their nodes and node dialogs, and the prestige confirmation.
    // The views stand in front of their screen (-45) and behind the currency display and the gold-ship
    // offer (-100), the screens' buttons (-110) and the dialogs (-300, their buttons -380).
    types.declare("obj_prestige_tree_view", "obj_tree_view", -60);
    types.declare("obj_premium_tree_view", "obj_tree_view", -60);
    types.declare("obj_prestige_tree_item", "obj_tree_item");
    types.declare("obj_premium_tree_item", "obj_tree_item");
    types.declare("obj_prestige_menu_dialog", "obj_modal_dialog", -300);
    types.declare("obj_premium_menu_dialog", "obj_modal_dialog", -300);
    types.declare("obj_confirm_prestige_dialog", "obj_modal_dialog", -300);

    // Prestige run: the fly-off to the carrier room, its black cover in front of everything.
    types.declare("obj_prestige_begin", {}, -900);

    // Carrier hangar: the landing controller, the ship, the bots, the showroom and its signs.
    // Depths: the story panel in front of everything, the bots before the ship, the signs behind the
    // ships, the overhead beams behind them all (the room's buttons stand at -20, the layers from 900).
    types.declare("obj_carrier_landing_controller", {}, -60);
    types.declare("obj_landing_ship", {}, 0);
    types.declare("obj_prestige_bot", {}, -5);
    types.declare("obj_showroom_ship", {}, 0);
    types.declare("obj_buy_sign", {}, 20);
    types.declare("obj_resource_sign", {}, 20);
    types.declare("obj_ships_sign", {}, 20);
    types.declare("obj_launch_sign", {}, 20);
    types.declare("obj_overhead_beam", {}, 100);

    // SPACE screen: the map of running games, its markers, awards, wait notice and explosions.
    types.declare("obj_social_menu", "obj_menu");
    types.declare("obj_map");
    types.declare("obj_map_item");
    types.declare("obj_map_award");
    types.declare("obj_space_wait_dialog");
    types.declare("obj_map_explosion");

    // Game and fighter windows for joining games and calling fighters.
    types.declare("obj_map_window");
    types.declare("obj_map_fighter_window", "obj_map_window");

    // Player ratings: the rating menu, the two result dialogs and the role help.
    types.declare("obj_rate_menu", "obj_menu");
    types.declare("obj_rating_result", "obj_modal_dialog");
    types.declare("obj_ratee_result", "obj_modal_dialog");
    types.declare("obj_rating_help", "obj_modal_dialog");

    // Community-chat invitation dialog.
    types.declare("obj_discord_dialog", "obj_modal_dialog");
}

void declare_progression_rooms(rt::RoomRegistry& rooms) {
    // The carrier hangar of the prestige run, left only by the server's next level start.
    rooms.declare("lvl_carrier");
}
