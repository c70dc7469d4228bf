#include "core/start/set_globals.h"

#include <cstdint>

#include "base/whole.h"
#include "core/net/server_type.h"
#include "core/start/ad_service.h"
#include "core/start/obj_resolution_controller.h"
#include "core/state/data_tables.h"
#include "core/state/globals.h"
#include "core/state/purchase_ledger.h"
#include "core/state/reveal_files.h"
#include "core/state/work_files.h"

namespace {

// The lanes and ranks of the field follow the view width: three lanes 128 apart around its centre.
void set_field_geometry(Globals& g) {
    g.lane_offset = 128;
    g.center_lane = g.view_width / 2.0;
    g.left_lane = g.center_lane - g.lane_offset;
    g.right_lane = g.center_lane + g.lane_offset;
    g.front_rank = 660;
    g.rear_rank = 760;
    g.drone_rank = 740;
    g.map_scale_factor = 0.75;
}

void clear_inventories_and_hangar(Globals& g) {
    for (auto* list :
         {&g.drone_inventory_items, &g.drone_inventory_quantities, &g.fighter_inventory_items,
          &g.fighter_inventory_quantities, &g.clothes_inventory_items, &g.clothes_inventory_quantities})
        list->clear();
    g.drone_inventory_length = g.fighter_inventory_length = g.clothes_inventory_length = -1;
    for (auto* slots : {&g.fighter_fuel_strings, &g.fighter_amount_strings, &g.fighter_checkpoint_strings,
                        &g.fighter_arms_strings, &g.fighter_missile_strings, &g.fighter_drone_strings,
                        &g.fighter_fighter_strings, &g.fighter_gold_strings, &g.fighter_prestige_strings})
        slots->fill("");
    g.fighter_mission_strings.fill("0");
    g.fighter_mission_time.fill(0);
    g.fighter_mission_timer = 0;
    g.active_fighter_slot = -1;
}

struct TableLoad {
    const char* file;
    const char* separator;
    base::Table Globals::*global;
};

// The weapon trees and the rest of the content, in the order start-up reads them; the arms and missile
// tables are followed at once by their reveal files.
constexpr TableLoad kContentTables[] = {
    {"kd_drone_data", ",", &Globals::drone_data},
    {"fighter_data", ",", &Globals::fighter_data},
    {"drone_cost_data", ",", &Globals::drone_cost_data},
    {"fighter_cost_data", ",", &Globals::fighter_cost_data},
    {"ship_upgrade_data", ",", &Globals::prestige_menu_data},
    {"premium_upgrade_data", ",", &Globals::premium_menu_data},
    {"equipment_data", "@", &Globals::equipment_data},
    {"gems_data", ",", &Globals::iap_data_gems},
    {"item_data", "@", &Globals::iap_data_items},
    {"boost_data", "@", &Globals::iap_data_boosts},
};

// Tables read after the store's prices: the product list and the older economy's tables, most of them
// never read again.
constexpr TableLoad kFurtherTables[] = {
    {"iap_data", ",", &Globals::purchase_data},
    {"autopilot_info_data", ",", &Globals::autopilot_info_data},
    {"working_equipment", ",", &Globals::game_data_eq},
    {"modules_data", ",", &Globals::game_data_module},
    {"color_wheel", ",", &Globals::color_wheel},
    {"currency_description_data", ",", &Globals::currency_description},
    {"achivements_data", ",", &Globals::achievement_data},
};

bool load_weapons(rt::Context& c) {
    Globals& g = *c.g;
    if (!load_required_table(c, "kd_arms", ",", g.arms_data)) return false;
    g.unlocked_arms = load_reveal_file(c.files, kArmsRevealFile, g.arms_data);
    if (!load_required_table(c, "kd_missile_data", ",", g.missile_data)) return false;
    g.unlocked_missiles = load_reveal_file(c.files, kMissilesRevealFile, g.missile_data);
    return true;
}

bool load_tables(rt::Context& c, const auto& tables) {
    Globals& g = *c.g;
    for (const TableLoad& t : tables) {
        if (!load_required_table(c, t.file, t.separator, g.*t.global)) return false;
        // The owned-upgrade states start over with their tree; the server's owned list fills them.
        if (t.global == &Globals::prestige_menu_data) g.prestige_menu_status.clear();
        if (t.global == &Globals::premium_menu_data) g.premium_menu_status.clear();
    }
    return true;
}

} // namespace

void setGlobals(rt::Context& c) {
    Globals& g = *c.g;

    // 1. Version and loading values.
    g.game_version = "1.13.6";
    g.load_units = 10;
    g.loading_number = "";
    g.music_track = 0;

    // 2. Consent given in an earlier run: the phones start their ad service now.
    if (c.files.work_exists(kConsentFile)) start_ad_service(c);

    // 3.
    g.reason = "";
    g.send_LC = 1;

    // 4. The on-screen keyboard kit, for name entry.
    c.platform.keyboard->init();

    // 5. Every random draw that need not agree between clients comes from here.
    c.random.seed(static_cast<std::uint64_t>(c.clock().wall_ms()));

    // 6. Real numbers are compared exactly from here on (lane membership is x equality); C++ compares
    //    them that way anyway.

    // 7.
    g.server_type = server_type_for(c.settings.get("display_name"));

    // 8. The view as the resolution controller sized it, and the field laid out across it.
    g.view_height = obj_resolution_controller::kViewHeight;
    if (auto* rc = c.world.first_as<obj_resolution_controller>())
        g.view_width = base::to_int(rc->ideal_width);
    set_field_geometry(g);

    // 9.
    g.help_prefs_array = scr_getPrefsArray(c, "help");

    // 10 and 11. The tables, then the price slots, inventories and hangar.
    if (!load_weapons(c) || !load_tables(c, kContentTables)) return;
    g.costs = default_costs(g.iap_data_gems, g.iap_data_items);
    load_owed_reports(c);
    clear_inventories_and_hangar(g);

    // 12. The further tables and what comes from them; the stat stores start empty.
    if (!load_tables(c, kFurtherTables)) return;
    g.eq_colors = equipment_colors(c, g.game_data_eq);
    g.achievement_status.assign(g.achievement_data.item_count(), 0);
    g.new_achievement = 0;
    g.balanceStats_ds.clear();
    g.ourPlayerStats_ds.clear();
    for (StatStore& store : g.playerStats_ds_array)
        store.clear();
    g.ident = "";
    g.playerClassID = "none";
    g.username = "";
    g.gold = 0;
    g.gold_string = "0";
    g.level = 1;
    g.enemy_level = -1;
    g.local_ship = 0;
    g.network_ship = {0, 0, 0};

    // 13 and 14.
    setDualGlobals(c);
    setupProductGlobals(c);
    c.log("globals set: every data table loaded");
}
