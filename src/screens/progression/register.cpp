/*
 * Connects the progression screens to the runtime by filling the registries held in the context.
 * One function does all of it: it declares the types and rooms, then defines the object types one
 * by one, and hands the carrier, social alert, space and prestige command groups to their own
 * registrars. Those helpers get the whole context, while the direct definitions touch only its
 * type registry.
 */
#include "screens/progression/register.h"

#include "screens/progression/carrier/carrier_types.h"
#include "screens/progression/carrier/obj_prestige_begin.h"
#include "screens/progression/carrier/prestige_commands.h"
#include "screens/progression/character/obj_character_menu.h"
#include "screens/progression/character/obj_cosmetic_dialog.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "screens/progression/character/obj_sell_dialog.h"
#include "screens/progression/character/obj_stats_dialog.h"
#include "screens/progression/character/obj_text_modal.h"
#include "screens/progression/declarations.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/obj_prestige_menu_dialog.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/prestige/obj_prestige_tree_view.h"
#include "screens/progression/prestige/obj_upgrade_menu.h"
#include "screens/progression/social/obj_discord_dialog.h"
#include "screens/progression/social/obj_social_menu.h"
#include "screens/progression/social/social_alert_actions.h"

void register_progression(rt::Context& c) {
    // Both declaration calls run ahead of every definition and helper below, so whatever follows
    // can count on the declared types and rooms being there. A new definition belongs after them.
    declare_progression_types(c.types);
    declare_progression_rooms(c.rooms);
    c.types.define<obj_discord_dialog>();
    c.types.define<obj_nucharacter_menu>();
    c.types.define<obj_nu_inventory>();
    c.types.define<obj_nu_inv_item>();
    c.types.define<obj_text_modal>();
    c.types.define<obj_character_menu>();
    c.types.define<obj_cosmetic_dialog>();
    c.types.define<obj_sell_dialog>();
    c.types.define<obj_sell_view>();
    c.types.define<obj_sell_tree_item>();
    c.types.define<obj_stats_dialog>();
    register_carrier(c);
    c.types.define<obj_upgrade_menu>();
    c.types.define<obj_prestige_menu>();
    c.types.define<obj_premium_menu>();
    c.types.define<obj_prestige_tree_view>();
    c.types.define<obj_premium_tree_view>();
    c.types.define<obj_prestige_tree_item>();
    c.types.define<obj_premium_tree_item>();
    c.types.define<obj_prestige_menu_dialog>();
    c.types.define<obj_premium_menu_dialog>();
    c.types.define<obj_confirm_prestige_dialog>();
    register_social_alerts(c);
    register_space(c);
    c.types.define<obj_prestige_begin>();
    // The prestige commands go in last, when the object types defined above are already in the
    // registry.
    register_prestige_commands(c);
}
