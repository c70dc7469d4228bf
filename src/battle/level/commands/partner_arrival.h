// A partner's arrival and a partner's loss in a boss fight: the commands about other players' ships that
// need the level's own types (the boss, the enemies, the badge, the notice, the alert bar).
//
// `bhv_PlayerStatus` (status, class, rate flag): a human player joined ("joined") or is announced as the
// one this client now plays with (any other status). After its three debug lines it acts only for
// "alpha", "beta" or "delta": a class that names no slot would leave `wingmate_class` holding a text the
// next room could not place. It removes every AI fighter, remakes the wingmate's badge, sends a host's
// field ("bhv_clearEnemies,<field>", "o" for each formation cell an enemy covers, only for "joined" and
// outside a boss fight) so the newcomer clears the cells this field has lost, shows the notice, and makes
// the partner's ship; a ship still flying in that slot is destroyed first (with its drones), so no ship
// flies on without a slot. Every arrival writes 1000 under "delta"'s `s_dmg`; the flag "1" adds the
// rating alert.
//
// `bhv_wingmateDestroyed` (class): only in a boss fight. The named ship explodes and goes down (with a
// rescue pod for the prison, except under the mini boss); then, whether or not a ship was found, the
// fight is lost when no ship of the family still flies.
#pragma once

#include <array>
#include <string>

#include "battle/level/flow/formation_rules.h"
#include "runtime/context.h"
#include "runtime/scripts.h"

void bhv_PlayerStatus(rt::Context& c, const rt::ScriptArgs& a);
void bhv_wingmateDestroyed(rt::Context& c, const rt::ScriptArgs& a);

// The host's field text: for each lane (left, centre, right) and each row r, "o" when a member of the
// enemy family covers (lane x, 160 + 90 r), else "x".
[[nodiscard]] std::string enemy_field_text(rt::Context& c);
