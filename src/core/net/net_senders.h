// Sending to the game server.
//
// Every part of the game queues its messages with gNetworkInput; the network controller sends the queue
// once a step, after the server's commands, each message closed by the player class and "#". Lane moves
// and taps skip the queue and go out at once.
#pragma once

#include <string>
#include <string_view>

#include "runtime/context.h"

// Queues a message (dropped when there is no network controller). A "sm_incStat,<key>,<amount>" message
// also adds the amount to the player's own stat at once.
void gNetworkInput(rt::Context& c, std::string_view message);
// Sends "mv,<lane>,<class>#" at once (1 left, 2 centre, 3 right).
void gMoveNetworkInput(rt::Context& c, int lane);
// Sends "mve,<lane>,<class>#" at once (the X-type's second form).
void gEformMoveNetworkInput(rt::Context& c, int lane);
// Sends one tap at once: one byte on the desktop socket, nothing over the tunnel.
void gTapNetworkInput(rt::Context& c, int critical_level);

// The scientific form the server expects for gold: coefficient, "e+", exponent ("1.50e+4"). Over the
// tunnel the form encoding turns the "+" into "%2B". 0 (and NaN or infinity) gives "0e+0"; a negative
// number keeps its sign on the coefficient.
[[nodiscard]] std::string scr_forceSciNot(double x);
