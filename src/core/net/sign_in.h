// The sign-in commands: the server accepts the connection, learns the identity and version, assigns the
// player class, gives the player's name, hands out the stats in numbered chunks, or rejects the sign-in
// with a reason the title screen then shows.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/context.h"

// At most this much of a reason is kept: the title lays it out and draws it for the rest of the run.
inline constexpr std::size_t kMaxReasonBytes = 1024;

// Shows a text on the title in the place of the logo (`reason`), cut to its first kMaxReasonBytes
// bytes, never inside a character.
void show_reason(rt::Context& c, std::string_view text);
// Removes the title's text when it is one of the identity problems (`identity_problem_text`): a
// rejection stays, an identity problem is over once there is an identity.
void forget_identity_problem(rt::Context& c);

// Server command: no arguments. Answers with the identity and the version ("sm_setMobileId"); with no
// identity the connection does not sign in (`obj_network_controller::may_sign_in`).

void bhv_clientConnected(rt::Context& c, const rt::ScriptArgs& a);
void bhv_SetClass(rt::Context& c, const rt::ScriptArgs& a);
void bhv_setUserName(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getStatChunk(rt::Context& c, const rt::ScriptArgs& a);
void bhv_setDisplayName(rt::Context& c, const rt::ScriptArgs& a);
void bhv_SignInRejected(rt::Context& c, const rt::ScriptArgs& a);
