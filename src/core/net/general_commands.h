// Server commands of general use: open any object by its type name, and claim a reward.
//
// The server can open a screen with a title, the leave-game fly-off or a lone enemy by naming its type.
// What it may not make this way are the objects that exist once for the whole run or own the player's
// identity; those are refused with a debug line.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

// Server command: object type name, title. Creates an instance of any declared type at (0, 576), where
// menu screens start their slide, and gives a screen its title. Refused with a debug line: the three
// controllers that live for the whole run (resolution, network, monetization), the title and consent
// screens' controllers, and the older identity flows (login, get-user, auto-onboard, the iOS networking
// test). A name that is no declared type is traced and ignored.
void bhv_openMenu(rt::Context& c, const rt::ScriptArgs& a);

// Server command: no arguments. Asks the server for the reward with "sm_claimReward".
void bhv_getReward(rt::Context& c, const rt::ScriptArgs& a);
