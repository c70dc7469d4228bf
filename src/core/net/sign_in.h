// The sign-in commands: the server accepts the connection, learns the identity and version, assigns the
// player class, gives the player's name, hands out the stats in numbered chunks, or rejects the sign-in
// with a reason the title screen then shows.
#pragma once

#include "runtime/context.h"

void bhv_clientConnected(rt::Context& c, const rt::ScriptArgs& a);
void bhv_SetClass(rt::Context& c, const rt::ScriptArgs& a);
void bhv_setUserName(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getStatChunk(rt::Context& c, const rt::ScriptArgs& a);
void bhv_setDisplayName(rt::Context& c, const rt::ScriptArgs& a);
void bhv_SignInRejected(rt::Context& c, const rt::ScriptArgs& a);

void register_sign_in(rt::Context& c);
