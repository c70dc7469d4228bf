#include "battle/level/declarations.h"

void declare_level_types(rt::TypeRegistry& types) {
    // Level room furniture: the music player and the controls object that every level room makes.
    types.declare("obj_music_controller");
    types.declare("obj_controls_controller");

    // Enemy family: plain variants, powerup enemies, boss modules and mini-boss turrets.
    types.declare("obj_enemy_base");
    for (const char* variant : {"obj_enemy_a", "obj_enemy_b", "obj_enemy_c", "obj_enemy_d", "obj_enemy_e",
                                "obj_enemy_f", "obj_enemy_g", "obj_enemy_h", "obj_enemy_i", "obj_enemy_j"})
        types.declare(variant, "obj_enemy_base");
    types.declare("obj_new_enemy", "obj_enemy_base");
    types.declare("obj_powerup_base", "obj_enemy_base");
    types.declare("obj_gun_powerup", "obj_powerup_base");
    types.declare("obj_missile_powerup", "obj_powerup_base");
    types.declare("obj_drone_powerup", "obj_powerup_base");
    types.declare("obj_fighter_powerup", "obj_powerup_base");
    types.declare("obj_gold_powerup", "obj_powerup_base");
    types.declare("obj_boss_module", "obj_enemy_base");
    types.declare("obj_miniboss_turret", "obj_enemy_base", 1);

    // What every enemy carries along: its shadow and its cross-attack overlay.
    types.declare("obj_enemy_shadow", {}, 1);
    types.declare("obj_cross_attack", {}, -4);

    // Boss family: the boss with its module wall and the mini boss; its presence is a boss fight.
    types.declare("obj_kd_boss", {}, 8);
    types.declare("obj_mini_boss", "obj_kd_boss", 8);

    // What a boss fight leaves and fires: wrecks, shots, the shadow and the rescue pod.
    types.declare("obj_dead_boss_module", {}, 7);
    types.declare("obj_dead_miniboss_turret", {}, 7);
    types.declare("obj_boss_shot_new", {}, -4);
    types.declare("obj_boss_shadow", {}, 9);
    types.declare("obj_rescue_module");

    // Checkpoint screen, leave-game fly-off and the full-view fades. The fly-off and the fade-in cover
    // the whole battle, screens and HUD included, but not the notices and dialogs at -100 and nearer.
    types.declare("obj_checkpoint_transition");
    types.declare("obj_leave_game", {}, -90);
    types.declare("obj_fade_in", {}, -90);
    types.declare("obj_white_fade", {}, 1);

    // Tutorial story: the story player, the battle station and its gamma blast, and the charge particles.
    types.declare("obj_story_player", {}, -30);
    types.declare("obj_battle_station");
    types.declare("obj_ds_charge_particle");
    types.declare("obj_ds_gamma_blast", {}, -40);
    types.declare("obj_core_charge_particle", {}, 90);
    types.declare("obj_boss_charge_particle", {}, -40);

    // Explosions made on kills and losses.
    types.declare("obj_px_explosion");
    types.declare("obj_master_explosion");

    // Scenery doodads: pieces that scroll down past the lanes and wrap to the top again.
    types.declare("obj_doodad_base", {}, 50);
    for (const char* piece :
         {"obj_doodad_no_flip_no_x", "obj_doodad_base_no_x", "obj_desert_plateau_r", "obj_desert_plateau_l",
          "obj_vulcan_mid", "obj_b_board_right", "obj_cloud", "obj_med_pond", "obj_house_small",
          "obj_house_destroyed", "obj_base_side_fixed", "obj_ocean_doodad_top"})
        types.declare(piece, "obj_doodad_base");
    types.declare("obj_cloud_station", "obj_doodad_base", 60);
    types.declare("obj_bg_dark_planets", "obj_doodad_base", 99);
    types.declare("obj_base_ext_left_doodad", "obj_doodad_base", 51);
    types.declare("obj_base_ext_right_doodad", "obj_doodad_base", 51);
    types.declare("obj_base_side_slider", "obj_doodad_base", 49);

    // The ocean cap's bottom piece, which follows its top piece behind all other scenery.
    types.declare("obj_ocean_doodad_bottom", {}, 250);

    // Camera scroller and the background effect controllers of four level rooms.
    types.declare("obj_new_scroller_controller");
    types.declare("obj_background_fx_control_water");
    types.declare("obj_background_fx_control_core", {}, 101);
    types.declare("obj_background_fx_control_approach", {}, 98);
    types.declare("obj_background_fx_control_TheCore", {}, 101);

    // HUD displays: the display family that transitions clear at once, and the other level readouts.
    types.declare("obj_display_base");
    types.declare("obj_hud", "obj_display_base", -5);
    types.declare("obj_resource_display", "obj_display_base", -40);
    types.declare("obj_powerup_display", "obj_display_base", -40);
    types.declare("obj_player_profile", "obj_display_base", -10);
    types.declare("obj_progress_display", "obj_display_base", -6);
    types.declare("obj_prestige_resource_display");
    types.declare("obj_debug_display", {}, -100);

    // Alert bar and its alerts.
    types.declare("obj_alert_display", {}, -6);
    types.declare("obj_alert");

    // Notices and tickers.
    types.declare("obj_player_joined_alert", {}, -100);
    types.declare("obj_quick_alert", {}, -300);
    types.declare("obj_text_ticker");
    types.declare("obj_prestige_ticker", "obj_text_ticker");

    // Grant animations of server-granted powerups, gold and gems.
    types.declare("obj_powerup_giver");
    types.declare("obj_gold_giver");
    types.declare("obj_gem_giver");
}

void declare_level_rooms(rt::RoomRegistry& rooms) {
    // Level rooms, one per level band; the space room also hosts the tutorial.
    for (const char* room :
         {"lvl_desert_planet", "lvl_ice_planet", "lvl_jungle_planet", "lvl_alien_planet", "lvl_cinder_planet",
          "lvl_urtara_planet", "lvl_atmos_planet", "lvl_ocean_planet", "lvl_base_approach",
          "lvl_base_exterior", "lvl_base_interior", "lvl_base_core", "lvl_space"})
        rooms.declare(room);
}
