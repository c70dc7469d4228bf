#include "screens/progression/register.h"

#include "screens/progression/declarations.h"
#include "screens/progression/social/obj_discord_dialog.h"
#include "screens/progression/social/obj_social_menu.h"
#include "screens/progression/social/social_alert_actions.h"

void register_progression(rt::Context& c) {
    declare_progression_types(c.types);
    declare_progression_rooms(c.rooms);
    c.types.define<obj_discord_dialog>();
    register_social_alerts(c);
    register_space(c);
}
