/*
 * Checks the tables that the rest of the game looks up by name: object types with their parents
 * and default depths, rooms, and server command names. Most type tests fill one registry with all
 * the declarations, finalize it, and then ask it about families or depths. The ownership test
 * instead gives each subsystem a registry of its own, so that it can see who declared what. The
 * room and command tests read their own lists and need no type registry. A renamed, moved or
 * dropped entry fails here by name, before any code that looks it up runs.
 */
#include "battle/level/declarations.h"
#include "battle/ships/declarations.h"
#include "core/declarations.h"
#include "core/net/server_commands.h"
#include "screens/loadout/declarations.h"
#include "screens/progression/declarations.h"
#include "store/declarations.h"
#include "support/declared_types.h"
#include "ui/declarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// finalize returns its complaints as texts. The message with front() is evaluated only when the
// expectation fails, and then the list has at least one entry.
TEST(Declarations, EveryParentResolvesWithoutCycles) {
    rt::TypeRegistry types = test::declared_types();
    const std::vector<std::string> problems = types.finalize();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Declarations, EachTypeHasOneOwner) {
    using Declare = void (*)(rt::TypeRegistry&);
    // A new subsystem has to be added here as well as to the shared declared_types, or the totals
    // compared at the end differ.
    const Declare subsystems[] = {declare_core_types,  declare_ui_types,      declare_ships_types,
                                  declare_level_types, declare_loadout_types, declare_progression_types,
                                  declare_store_types};
    std::set<std::string> owned;
    std::size_t declared = 0;
    for (Declare declare : subsystems) {
        // A fresh registry holds the types of one subsystem alone. It is never finalized, since a
        // parent may be declared by another subsystem and could not be resolved here.
        rt::TypeRegistry own;
        declare(own);
        // Slot 0 is not a declared type, so the walk starts at 1. The same slot is taken off again
        // in the size() - 1 below.
        for (std::size_t id = 1; id < own.size(); ++id) {
            ++declared;
            EXPECT_TRUE(owned.insert(own.info(static_cast<rt::TypeId>(id)).name).second)
                << own.info(static_cast<rt::TypeId>(id)).name << " is declared by two subsystems";
        }
    }
    // With no name declared twice, the shared registry must hold exactly as many types as the
    // separate ones together. A difference means that one of the two lists of subsystems lacks an
    // entry.
    EXPECT_EQ(test::declared_types().size() - 1, declared);
}

TEST(Declarations, TheFamiliesTheGameReliesOn) {
    rt::TypeRegistry types = test::declared_types();
    ASSERT_TRUE(types.finalize().empty());
    struct Case {
        const char* type;
        const char* family;
        bool member;
    };
    // Membership counts through the whole chain of parents, so obj_shot is found both in
    // obj_shot_base and in obj_munition_base. The rows with false matter as much: a scan over
    // obj_enemy_base must not meet obj_kd_boss, and one over obj_ship_base must not meet a drone,
    // although both drones and ships are in player_base.
    const Case cases[] = {
        // Every ship, the second form, the AI fighter and the evangel bits are ships; drones are not.
        {"obj_ship_a1", "obj_ship_base", true},
        {"obj_devastator", "obj_ship_base", true},
        {"obj_xtype", "obj_ship_base", true},
        {"obj_evangel", "obj_ship_base", true},
        {"obj_xtype_eform", "obj_ship_base", true},
        {"obj_fighter", "obj_ship_base", true},
        {"obj_evangel_bit", "obj_ship_base", true},
        {"obj_drone", "obj_ship_base", false},
        {"obj_ship_base", "player_base", true},
        {"obj_drone", "player_base", true},
        {"obj_evangel_bit", "player_base", true},
        // The mini boss is fought as a boss.
        {"obj_mini_boss", "obj_kd_boss", true},
        {"obj_kd_boss", "obj_enemy_base", false},
        // Buttons.
        {"obj_kd_button_toggle", "obj_kd_button", true},
        {"obj_kd_image_button", "obj_kd_button", true},
        {"obj_kd_scrolling_button", "obj_kd_button", true},
        {"obj_kd_label", "obj_kd_button", false},
        // Munitions: bullets and missiles end at their first contact, beams are munitions too.
        {"obj_shot", "obj_shot_base", true},
        {"obj_missile", "obj_shot_base", true},
        {"obj_shot", "obj_munition_base", true},
        {"obj_missile", "obj_munition_base", true},
        {"obj_beam", "obj_munition_base", true},
        {"obj_test_missile", "obj_munition_base", true},
        // Drops.
        {"obj_gold_new", "obj_loot_base", true},
        {"obj_prestige_drop", "obj_loot_base", true},
        {"obj_gun_drop", "obj_loot_base", true},
        {"obj_missile_drop", "obj_loot_base", true},
        {"obj_drone_drop", "obj_loot_base", true},
        {"obj_fighter_drop", "obj_loot_base", true},
        {"obj_gold_drop", "obj_loot_base", true},
        // The enemy family that the watchdog and the lane tests scan.
        {"obj_enemy_j", "obj_enemy_base", true},
        {"obj_gold_powerup", "obj_powerup_base", true},
        {"obj_gold_powerup", "obj_enemy_base", true},
        {"obj_boss_module", "obj_enemy_base", true},
        {"obj_miniboss_turret", "obj_enemy_base", true},
        // Screens: one at a time through the screen base, menus closed as a family.
        {"obj_arms_menu", "obj_branching_menu", true},
        {"obj_store_menu", "obj_menu", true},
        {"obj_nucharacter_menu", "obj_gui_basis", true},
        {"obj_checkpoint_transition", "obj_gui_basis", false},
        // Dialogs: opening one closes the open one.
        {"obj_purchase_dialog", "obj_modal_dialog", true},
        {"obj_lootbox_open", "obj_modal_dialog", true},
        {"obj_help_dialog", "obj_modal_dialog", true},
        // Guns removed as a family by the transitions.
        {"obj_arms_premium", "obj_arms_universal", true},
        {"obj_fighter_arms", "obj_arms_universal", true},
        {"obj_fighter_package", "obj_arms_pkg_a1", true},
    };
    for (const Case& c : cases) {
        const rt::TypeId type = types.find(c.type);
        const rt::TypeId family = types.find(c.family);
        // A misspelt name must stop the test here. Otherwise a row that expects false could pass
        // merely because its type doesn't exist.
        ASSERT_TRUE(types.valid(type)) << c.type;
        ASSERT_TRUE(types.valid(family)) << c.family;
        EXPECT_EQ(types.is_a(type, family), c.member) << c.type << " in " << c.family;
    }
}

TEST(Declarations, DefaultDepthsOrderTheLayers) {
    rt::TypeRegistry types = test::declared_types();
    ASSERT_TRUE(types.finalize().empty());
    struct Case {
        const char* type;
        int depth;
    };
    // These are the values an instance gets by default, so changing one moves the whole layer
    // against the others. obj_gui_basis and obj_menu share -45 on purpose of this table: neither
    // may drift from the other.
    const Case cases[] = {
        {"obj_ui_ruler", -1000}, {"obj_tree_item", -500},  {"obj_menu_controller", -200},
        {"obj_gui_basis", -45},  {"obj_munition_base", 6}, {"obj_doodad_base", 50},
        {"obj_kd_boss", 8},      {"obj_menu", -45},
    };
    for (const Case& c : cases)
        EXPECT_EQ(types.info(types.find(c.type)).default_depth, c.depth) << c.type;
}

TEST(Declarations, RoomsTheGameEnters) {
    rt::RoomRegistry rooms;
    declare_core_rooms(rooms);
    declare_level_rooms(rooms);
    declare_progression_rooms(rooms);
    for (const char* name :
         {"room_boot",         "gdpr_room",        "room_start",        "room_connect",
          "no_internet",       "new_network_test", "lvl_desert_planet", "lvl_ice_planet",
          "lvl_jungle_planet", "lvl_alien_planet", "lvl_cinder_planet", "lvl_urtara_planet",
          "lvl_atmos_planet",  "lvl_ocean_planet", "lvl_base_approach", "lvl_base_exterior",
          "lvl_base_interior", "lvl_base_core",    "lvl_space",         "lvl_carrier"})
        EXPECT_NE(rooms.find(name), nullptr) << name;
    // The lookups above show that the twenty listed rooms exist; the total shows that there is no
    // other. A new room needs its name in the list and a higher count here.
    EXPECT_EQ(rooms.all().size(), 20U);
}

TEST(ServerCommandNames, UniqueGroupedAndSorted) {
    const auto names = all_server_command_names();
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(names.empty());
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ServerCommandName& n = names[i];
        // The order checks compare neighbours only, so a name repeated in two different subsystems
        // would slip past them. The set catches it.
        EXPECT_TRUE(seen.insert(n.name).second) << "twice: " << n.name;
        EXPECT_GE(n.subsystem, 1) << n.name;
        EXPECT_LE(n.subsystem, 7) << n.name;
        // The dispatcher cuts commands at "#" and ",": a name holding either could never arrive.
        EXPECT_FALSE(n.name.empty());
        EXPECT_EQ(n.name.find_first_of(",# "), std::string_view::npos) << n.name;
        if (i == 0) continue;
        const ServerCommandName& prev = names[i - 1];
        // Subsystem numbers may stay equal or rise but never fall: 1, 1, 3 passes, while 1, 3, 1
        // splits a group.
        EXPECT_LE(prev.subsystem, n.subsystem) << n.name << " is outside its group";
        if (prev.subsystem == n.subsystem) {
            // Names compare by character code, so "b_EC" stands before "bhv_BMD" because "_" is
            // lower than "h", and "bhv_BMD" before "bhv_clearEnemies" because capitals are lower
            // than small letters.
            EXPECT_LT(prev.name, n.name) << n.name << " is out of order";
        }
    }
}

TEST(ServerCommandNames, CommandsNamedOtherwiseAreThere) {
    const auto names = all_server_command_names();
    auto subsystem_of = [&](std::string_view name) {
        for (const ServerCommandName& n : names)
            if (n.name == name) return n.subsystem;
        // Real subsystems are numbered from 1 to 7, which leaves 0 free to mean that the name is
        // not listed. The last two expectations rely on this.
        return 0;
    };
    // The relayed and drone commands and the alert command do not follow the usual prefix, and the older
    // dispatcher and formulas are still named by the server.
    EXPECT_EQ(subsystem_of("b_EC"), 4);
    EXPECT_EQ(subsystem_of("bhv_BMD"), 4);
    EXPECT_EQ(subsystem_of("bhv_clearEnemies"), 4);
    EXPECT_EQ(subsystem_of("scr_addAlert"), 4);
    EXPECT_EQ(subsystem_of("mve"), 3);
    EXPECT_EQ(subsystem_of("s_dC"), 3);
    EXPECT_EQ(subsystem_of("s_df"), 3);
    EXPECT_EQ(subsystem_of("sio"), 1);
    EXPECT_EQ(subsystem_of("getRankNW"), 1);
    EXPECT_EQ(subsystem_of("bhv_sps"), 1);
    // Client messages and the dispatcher's own short forms are not server commands.
    EXPECT_EQ(subsystem_of("sm_LC"), 0);
    EXPECT_EQ(subsystem_of("Ka"), 0);
}

} // namespace
