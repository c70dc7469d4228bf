// The game's globals.
//
// Whatever must survive a room change (level, gold, stat stores, the player class, the wingmate, the
// tables) lives here, in one struct owned by the client next to its context, never in C++ globals: two
// clients can run side by side in one process. Game code reaches it as `c.g->name`.
//
// Every member starts at its start value: `setGlobals` runs once at step 3 and works out the values
// that need a file, the view or the platform; the struct's initialisers are everything else. Numbers
// that count are int, amounts and positions double; instance references are ids (0 none).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/table.h"
#include "core/state/node_status.h"
#include "core/state/purchase_ledger.h"
#include "core/state/stat_store.h"
#include "runtime/assets.h"
#include "runtime/scripts.h"
#include "runtime/types.h"

struct Globals {
    // --- sign-in and connection -------------------------------------------------------------------
    std::string game_version = "1.13.6"; // sent at sign-in, shown on the title
    std::string server_type;             // "Retail", "Test" or "Tap Brevix Test Local": picks the endpoints
    std::string ident;                   // the identity
    std::string playerClassID = "none";  // "alpha", "beta" or "delta" once the server assigns it
    std::string username;
    int prestige_count = 0;
    std::string reason;         // the last sign-in rejection, shown on the title
    std::string loading_number; // the last stats chunk number, as sent
    int load_units = 10;        // chunks that fill the title's loading bar
    double title_sequence = 0;  // phase of the title logo's bobbing
    rt::InstanceId iap_handler = 0;
    rt::InstanceId reconnect_button = 0;
    int start_received = 0; // 1 once the server has started the game
    int send_LC = 1;        // level-clear reports on
    int just_killed_boss = 0;

    // --- view and field geometry: fixed for the run once the resolution controller has sized it -------
    int view_width = 0;
    int view_height = 928;
    double lane_offset = 128;
    // Ships sit exactly on these x values, and lane membership is a test of equality.
    double center_lane = 0;
    double left_lane = 0;
    double right_lane = 0;
    double front_rank = 660;
    double rear_rank = 760;
    double drone_rank = 740;
    double map_scale_factor = 0.75;

    // --- level and battle -------------------------------------------------------------------------
    int level = 1; // 0 is the tutorial
    int enemy_level = -1;
    int in_transition = 0;
    int tutorial_phase = -1;
    std::vector<rt::InstanceId> enemy_array; // the wave's formation, column * 5 + row
    int space_wall_index = 0;
    int music_track = 0;
    // Sound switch of the player's options (1 on); every sound player checks it.
    int play_sounds = 1;
    double gold_pitch = 1;
    int start_flash_ticks = 3;
    int numbers_count = 0; // floating battle texts alive, gold numbers aside
    int beam_frame = 0;    // the beams' shared frame, 0 or 1, flipped every 3 steps by the tap controller

    // --- ships and wingmate -----------------------------------------------------------------------
    rt::InstanceId local_ship = 0;
    std::array<rt::InstanceId, 3> network_ship{}; // by class slot: alpha, beta, delta (the AI fighter)
    // The current human wingmate's class ("" for none, and while the AI fighter flies).
    std::string wingmate_class;
    rt::InstanceId wingmate_profile = 0;
    int was_auto = 0;
    double my_x = 0;
    double wing_x = 0;
    rt::SpriteId prestige_ship_sprite = -1;
    rt::SpriteId prestige_ship_new_sprite = -1;

    // --- currency, inventories, upgrades and hangar -----------------------------------------------
    double gold = 0; // kept outside the stat store; "c_g" writes it
    std::string gold_string = "0";
    // Distinct item ids in ascending order, the count of each, and the number of entries (-1 until
    // the first list arrives).
    std::vector<int> drone_inventory_items, drone_inventory_quantities;
    int drone_inventory_length = -1;
    std::vector<int> fighter_inventory_items, fighter_inventory_quantities;
    int fighter_inventory_length = -1;
    std::vector<int> clothes_inventory_items, clothes_inventory_quantities;
    int clothes_inventory_length = -1;
    // One "0" or "1" per arms or missile row: the weapon has been shown on its screen.
    std::string unlocked_arms;
    std::string unlocked_missiles;
    NodeStatus prestige_menu_status;
    NodeStatus premium_menu_status;
    int active_fighter_slot = -1;
    std::array<std::string, 8> fighter_fuel_strings{}, fighter_amount_strings{}, fighter_checkpoint_strings{},
        fighter_arms_strings{}, fighter_missile_strings{}, fighter_drone_strings{}, fighter_fighter_strings{},
        fighter_gold_strings{}, fighter_prestige_strings{};
    std::array<std::string, 8> fighter_mission_strings{"0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<double, 8> fighter_mission_time{};
    double fighter_mission_timer = 0;

    // --- map, store and interface -----------------------------------------------------------------
    // The SPACE map's running games, game tag to marker; absent until the first list after a reset.
    std::optional<std::map<std::string, rt::InstanceId>> map_data;
    std::string join_game_tag;
    std::string join_game_level;
    std::vector<std::string> costs; // shown price text by price slot
    std::string purch_data;
    std::string purch_product_id;
    std::string purch_order; // Android: the latest purchase's order id
    PurchaseLedger ledger;   // every completed purchase and the reports still owed for them
    int ad_count = -1;
    // The actions an alert may run when tapped, by name: the alert bar's own and its neighbours'. The
    // server names one for the alerts it adds, so these are kept apart from the server's commands.
    rt::ScriptTable alert_actions;
    // The store's offers by their openers' names, for the parts of the game that may not name the store.
    rt::ScriptTable offer_openers;
    // The alert bar's baked frame. A room change removes the bar without its destroy handler, so the next
    // bar frees the one it finds here before it bakes its own: one frame lives at a time.
    rt::SpriteId alert_bar_frame = rt::kNone;
    std::vector<int> help_prefs_array; // help tips already acknowledged (1)
    int help_pref_generous = 0;        // index of the generous-mode tip's flag

    // --- stat stores and balance values -----------------------------------------------------------
    StatStore balanceStats_ds;
    StatStore ourPlayerStats_ds;
    std::array<StatStore, 3> playerStats_ds_array; // alpha, beta, delta

    // --- data tables, read-only once loaded --------------------------------------------------------
    base::Table arms_data, missile_data, drone_data, fighter_data, drone_cost_data, fighter_cost_data;
    base::Table prestige_menu_data, premium_menu_data, equipment_data;
    base::Table iap_data_gems, iap_data_items, iap_data_boosts, purchase_data;
    base::Table autopilot_info_data, game_data_eq, game_data_module, color_wheel, currency_description;
    base::Table achievement_data;
    std::vector<std::array<int, 4>> eq_colors; // the four colours of each older equipment item
    std::vector<int> achievement_status;
    int new_achievement = 0;

    // --- the six store product records (nothing reads them back) ------------------------------------
    std::array<std::string, 6> _product_id{}, _product_title{}, _product_description{}, _product_price{};
    std::array<int, 6> _product_sprite{}, _product_owned{}, _product_ok{};

    // --- older economy and inventory: kept for the older server commands ----------------------------
    double energy = 0;
    double max_energy = 0;
    rt::InstanceId energy_button = 0;
    std::vector<std::string> prestige_rewards;
    rt::InstanceId miniboss = 0; // nothing stores an instance here
    std::string miniboss_count;  // the server's mini-boss count, as sent; nothing reads it
    double inc_exponent = 1.248;
    double purchase_increment = 1;
    int upgrades_count = 9;
    double slow_lerp = 0;
    double vulcan_damage = 0, beam_damage = 0, homing_damage = 0, turret_damage = 0;
    double damage_min = 0, dark_energy = 0, target_matrix = 0;
    int current_slot = 0;
    int inventory_slots = 10;
    // The older inventory's slots are `older_inventory` below.
    std::array<rt::InstanceId, 3> player_gui_array{};
    double pending_gold = 0;

    // Inventories and older economy
    // The older inventory by slot number. The server names the slots itself, so they are kept by number
    // rather than in a fixed array: a wild slot number costs one entry, never a gap up to it. Ten slots
    // exist from the start ("Blats 0" to "Blats 9"); the older inventory commands make the others.
    struct OlderInventorySlot {
        double inventory_image = 0;
        std::string inventory_name;
        std::string inventory_rarity = "0"; // as the server or the older equipment table wrote it
        double inventory_item_type = 0;
        int inventory_category = 0;
        double inventory_id = 0;
        double inventory_base = 0;
        double inventory_cost = 0;
        std::string inventory_base_string;
        double inventory_exponent = 0;
        double inventory_quantity = 0;
        int inventory_obsolete = 0;
        double inventory_style = 0;
    };
    std::unordered_map<int, OlderInventorySlot> older_inventory = [] {
        std::unordered_map<int, OlderInventorySlot> slots;
        for (int i = 0; i < 10; ++i) {
            OlderInventorySlot& s = slots[i];
            s.inventory_image = i;
            s.inventory_name = "Blats " + std::to_string(i);
            s.inventory_id = -1;
            s.inventory_item_type = -1;
            s.inventory_exponent = 1.18 - i;
        }
        return slots;
    }();
    std::vector<int> upgradeList; // older upgrade flags by position
    // The older weapon multipliers, rebuilt by updateArmsBonuses.
    double beamMult = 1, vulcanMult = 1, homingMult = 1, turretMult = 1;
};
