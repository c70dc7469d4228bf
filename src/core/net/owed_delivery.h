// Handing the server the purchase reports it is owed.
//
// The store's controller only records what is owed (`core/state/purchase_ledger.h`); these go out through
// the network controller once it has been signed in on its connection and is not suspended, oldest first
// and ahead of the step's other messages. A report handed to the socket or a phone extension is
// delivered; over the tunnel it is delivered once the request that carried it is answered with status
// 200, and a failed or unanswered request leaves it owed for the next one. Bytes lost inside a socket that
// breaks right after the send cannot be seen from here.
#pragma once

#include "runtime/context.h"

class obj_network_controller;

// Sends (or stages for the tunnel's next request) every owed report not already on its way.
void deliver_owed_reports(rt::Context& c, obj_network_controller& n);
// The tunnel request `request` now carries the staged reports.
void owed_reports_carried(rt::Context& c, int request);
// The tunnel request was answered: with status 200 its reports are delivered, otherwise owed again.
void owed_reports_answered(rt::Context& c, int request, bool delivered);
// The connection ended: whatever rode its requests is owed again.
void owed_reports_released(rt::Context& c);
