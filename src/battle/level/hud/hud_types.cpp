/*
 * Enters the HUD's classes in the context's type registry in one call: the display base, the
 * displays, two notices and two tickers. The alert bar and its alerts are not among the types
 * defined here.
 */
#include "battle/level/hud/hud_types.h"

#include "battle/level/hud/notices.h"
#include "battle/level/hud/obj_debug_display.h"
#include "battle/level/hud/obj_hud.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/level/hud/obj_powerup_display.h"
#include "battle/level/hud/obj_prestige_resource_display.h"
#include "battle/level/hud/obj_progress_display.h"
#include "battle/level/hud/obj_resource_display.h"
#include "battle/level/hud/tickers.h"

// A further HUD class needs its header included above and its own line here.
void define_hud_types(rt::Context& c) {
    c.types.define<obj_display_base>();
    c.types.define<obj_hud>();
    c.types.define<obj_resource_display>();
    c.types.define<obj_powerup_display>();
    c.types.define<obj_progress_display>();
    c.types.define<obj_player_profile>();
    c.types.define<obj_prestige_resource_display>();
    c.types.define<obj_debug_display>();
    c.types.define<obj_player_joined_alert>();
    c.types.define<obj_quick_alert>();
    c.types.define<obj_text_ticker>();
    c.types.define<obj_prestige_ticker>();
}
