/*
 * Purchases leave here as one queued text message, and nothing is deducted or confirmed on the
 * spot. A weapon's effect on the own stats is written by scr_setUpgrade, which reads the weapon's
 * table row by its id. The server's answer enters through bhv_oam, which branches on the kind and
 * refreshes what depends on a new drone or fighter computer.
 */
#include "screens/loadout/arms/purchase.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_buy_shine.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_nudrone_menu.h"
#include "screens/loadout/fighters/obj_nufighter_menu.h"
#include "ui/obj_menu.h"

namespace purchase {

void send_buy_upgrade(rt::Context& c, std::string_view payment, std::string_view item, std::string_view type,
                      std::string_view slot) {
    // Payment "P", item "7", type "Arms" and slot "0" give "sm_buyUpgrade,P,7,Arms,0". Commas
    // separate the fields, so no argument may contain one.
    std::string m = "sm_buyUpgrade,";
    m.append(payment).append(",").append(item).append(",").append(type).append(",").append(slot);
    gNetworkInput(c, m); // the network controller adds the player class and the closing "#"
}

std::string_view powerup_stat(std::string_view type) {
    if (type == "Arms") return "s_lvl";
    if (type == "Missile") return "m_lvl";
    if (type == "Drone") return "d_lvl";
    if (type == "Fighter") return "f_lvl";
    return {};
}

} // namespace purchase

void scr_setUpgrade(rt::Context& c, std::string_view type, std::string_view id_text) {
    const double id = base::to_number(id_text);
    if (type == "Arms") {
        bhv_sps(c, "s_dmg", weapons::cell_number(c.g->arms_data, id, weapons::kDamage), "setup");
        // A kind other than "Shot" or "Beam" leaves the shot stat as it was.
        const std::string& kind = c.g->arms_data.at(weapons::row_of(id), weapons::kKind);
        if (kind == "Shot") bhv_sps(c, "shot", 1.0, "setup");
        if (kind == "Beam") bhv_sps(c, "shot", 0.0, "setup");
        bhv_sps(c, "a_type", id, "setup");
    } else if (type == "Missile") {
        bhv_sps(c, "m_dmg", weapons::cell_number(c.g->missile_data, id, weapons::kDamage), "setup");
        bhv_sps(c, "m_type", id, "setup");
    }
}

namespace {

// A shine of the screen's own size; a screen type not yet given its class covers the view's width.
void cover_screen(rt::Context& c, const char* type) {
    c.world.for_each(type, [&](rt::Instance& screen) {
        const auto* menu = dynamic_cast<const obj_menu*>(&screen);
        cover_with_shine(c, screen.x, screen.y, menu ? menu->width : c.g->view_width,
                         menu ? menu->height : 768);
    });
}

} // namespace

void bhv_oam(rt::Context& c, const rt::ScriptArgs& a) {
    const std::string_view kind = a.size() > 0 ? a[0] : std::string_view{};
    if (kind == "Drone") {
        // With the screen already closed no shine is made, but the ship and the acknowledgement
        // below are still handled.
        cover_screen(c, "obj_nudrone_menu");
        if (rt::Instance* ship = c.world.find(c.g->local_ship))
            ship->on_operation(c, ship_ops::kRecreateDrones, nullptr);
        drone_purchase_acknowledged(c, a.size() > 1 ? a[1] : std::string_view{});
    } else if (kind == "Fighter") {
        cover_screen(c, "obj_nufighter_menu");
        return_computer_panels(c, "f_cmp");
        fighter_purchase_acknowledged(c, a.size() > 1 ? a[1] : std::string_view{});
        // A fighter computer not yet received counts as level 0, as the AI fighter's own set-up reads it.
        const long long level = std::max(0LL, base::to_whole(getPlayerStat(c, "f_cmp", "self")));
        // Row 0 is the table's header, so level 0 reads row 1 and level 3 reads row 4.
        const std::string& damage = c.g->fighter_cost_data.at(level + 1, 3);
        bhv_sps(c, "s_dmg", damage, "delta");
        // Missile damage is five times the shot damage: a cell of "12" adds 12 to one stat's call
        // and 60 to the other's.
        bhv_sps(c, "m_dmg", base::to_number(damage) * 5, "delta");
    }
}
