/*
 * Registers what a level needs with the runtime: object types, rooms and the scripts that can be
 * called by name. Types and rooms are declared first, the classes are then defined one by one or
 * through a helper for a whole group, and the script table is added at the end. The function keeps
 * no state of its own; its results go into the type, room and script tables of the context. A new
 * level class or command has to be entered here or in one of the group helpers.
 */
#include "battle/level/register.h"

#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/boss/obj_mini_boss.h"
#include "battle/level/boss/obj_miniboss_turret.h"
#include "battle/level/commands/boss_commands.h"
#include "battle/level/commands/checkpoint_commands.h"
#include "battle/level/commands/grant_commands.h"
#include "battle/level/commands/level_formulas.h"
#include "battle/level/commands/partner_arrival.h"
#include "battle/level/commands/wave_commands.h"
#include "battle/level/declarations.h"
#include "battle/level/effects/effect_types.h"
#include "battle/level/effects/grant_givers.h"
#include "battle/level/effects/obj_cross_attack.h"
#include "battle/level/effects/obj_fade_in.h"
#include "battle/level/effects/obj_leave_game.h"
#include "battle/level/effects/obj_white_fade.h"
#include "battle/level/enemies/obj_enemies.h"
#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/level/enemies/obj_enemy_shadow.h"
#include "battle/level/flow/level_rooms.h"
#include "battle/level/flow/level_start.h"
#include "battle/level/flow/obj_checkpoint_transition.h"
#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/hud/hud_types.h"
#include "battle/level/hud/obj_alert.h"
#include "battle/level/hud/obj_alert_display.h"
#include "battle/level/scenery/scenery_types.h"
#include "battle/level/story/story_types.h"
#include "runtime/scripts.h"

void register_level(rt::Context& c) {
    // The declarations come before the definitions, and the rooms are declared before they are set
    // up, so a later step can refer to what an earlier one has entered. Keep this order when
    // adding a step.
    declare_level_types(c.types);
    declare_level_rooms(c.rooms);
    setup_level_rooms(c.rooms);

    // `define` takes the class itself as its template argument, so a type listed here needs its
    // header included above. The two base types stand ahead of the enemies and powerups named
    // after them.
    c.types.define<obj_enemy_base>();
    c.types.define<obj_enemy_a>();
    c.types.define<obj_enemy_b>();
    c.types.define<obj_enemy_c>();
    c.types.define<obj_enemy_d>();
    c.types.define<obj_enemy_e>();
    c.types.define<obj_enemy_f>();
    c.types.define<obj_enemy_g>();
    c.types.define<obj_enemy_h>();
    c.types.define<obj_enemy_i>();
    c.types.define<obj_enemy_j>();
    c.types.define<obj_new_enemy>();
    c.types.define<obj_powerup_base>();
    c.types.define<obj_gun_powerup>();
    c.types.define<obj_missile_powerup>();
    c.types.define<obj_drone_powerup>();
    c.types.define<obj_fighter_powerup>();
    c.types.define<obj_gold_powerup>();
    c.types.define<obj_cross_attack>();
    c.types.define<obj_enemy_shadow>();
    c.types.define<obj_kd_boss>();
    c.types.define<obj_mini_boss>();
    c.types.define<obj_miniboss_turret>();
    c.types.define<obj_dead_miniboss_turret>();
    c.types.define<obj_boss_module>();
    c.types.define<obj_dead_boss_module>();
    c.types.define<obj_boss_shot_new>();
    c.types.define<obj_rescue_module>();
    c.types.define<obj_boss_shadow>();
    // The effect and scenery helpers take the whole context and cover their own groups. The fades,
    // the leave-game effect and the grant givers are defined one by one below, so look in both
    // places before adding an effect.
    define_effect_types(c);
    define_scenery_types(c);
    c.types.define<obj_leave_game>();
    c.types.define<obj_fade_in>();
    c.types.define<obj_white_fade>();
    c.types.define<obj_powerup_giver>();
    c.types.define<obj_gold_giver>();
    c.types.define<obj_gem_giver>();
    c.types.define<obj_music_controller>();
    c.types.define<obj_checkpoint_transition>();
    // The alert bar's two types are defined here, next to the HUD helper, and its actions are
    // registered after them.
    define_hud_types(c);
    c.types.define<obj_alert_display>();
    c.types.define<obj_alert>();
    register_alert_bar_actions(c);
    define_story_types(c);

    // Each entry is made from the function's own identifier, so renaming a function here also
    // touches whatever name its callers use. The groups are for reading; the whole table is passed
    // on in one call.
    const rt::ScriptEntry commands[] = {
        // The level start.
        TB_SCRIPT(bhv_startGame),
        TB_SCRIPT(bhv_startNewLevel),

        // Waves and the partners' relayed kills.
        TB_SCRIPT(bhv_sEW),
        TB_SCRIPT(bhv_spawn_enemy_array),
        TB_SCRIPT(bhv_clearEnemies),
        TB_SCRIPT(b_EC),
        TB_SCRIPT(bhv_spawnMonster),
        TB_SCRIPT(scr_randomEnemyDirection),

        // The checkpoint screen after a boss.
        TB_SCRIPT(bhv_mStart),
        TB_SCRIPT(bhv_sCT),
        // The boss and the partners' module kills.
        TB_SCRIPT(bhv_spawn_boss),
        TB_SCRIPT(bhv_BMD),
        TB_SCRIPT(bhv_spawn_miniboss),
        TB_SCRIPT(bhv_setMinibossCount),
        TB_SCRIPT(bhv_miniBossKilled),

        // A partner's arrival, and a partner's loss in a boss fight.
        TB_SCRIPT(bhv_PlayerStatus),
        TB_SCRIPT(bhv_wingmateDestroyed),

        // The level's formulas.
        TB_SCRIPT(incGetHP),
        TB_SCRIPT(incGetGold),
        TB_SCRIPT(bhv_getMapFromLevel),
        TB_SCRIPT(bhv_getPlanetSpriteFromLevel),
        TB_SCRIPT(bhv_getPlanetSpriteNew),

        // The alert bar.
        TB_SCRIPT(scr_addAlert),

        // The server's grants and the cross-attack help.
        TB_SCRIPT(bhv_goldBounty),
        TB_SCRIPT(bhv_grantPowerups),
        TB_SCRIPT(bhv_grantGems),
        TB_SCRIPT(bhv_CAHelp),
    };
    // The table is a local array that ends with this function, so nothing may keep a pointer to it
    // after the call.
    c.scripts.add(commands);
}
