// The social and progression offers of the alert bar: the server's join, fighter and chat offers and
// the failed joins, and the actions their alerts run when tapped (joining a game, calling a fighter,
// rating the partner, the chat invitation, the prestige chooser and the character screen).
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

// Server commands.
void bhv_autoJoin(rt::Context& c, const rt::ScriptArgs& a);   // tag, level, help flag
void bhv_sFJB(rt::Context& c, const rt::ScriptArgs& a);       // fighter type, level, help flag, owner
void bhv_JFailed(rt::Context& c, const rt::ScriptArgs& a);    // kind, fighter flag
void bhv_discord(rt::Context& c, const rt::ScriptArgs& a);    // no arguments
void bhv_getDiscord(rt::Context& c, const rt::ScriptArgs& a); // no arguments

// Alert actions.
void scr_joinAuto(rt::Context& c, const rt::ScriptArgs& a);
void scr_joinFighter(rt::Context& c, const rt::ScriptArgs& a);
void scr_rateAuto(rt::Context& c, const rt::ScriptArgs& a);
void scr_joinDiscord(rt::Context& c, const rt::ScriptArgs& a);
void scr_prestigeStart(rt::Context& c, const rt::ScriptArgs& a);
void scr_characterMenu(rt::Context& c, const rt::ScriptArgs& a);

// The rating wait of `rw_wms` in hours, as the rate offer states it.
[[nodiscard]] std::string rating_wait_hours(double rw_wms);

// Registers the commands and the alert actions.
void register_social_alerts(rt::Context& c);
