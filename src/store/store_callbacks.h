// What the monetization controller does with the store's callbacks and Android's billing details.
//
// Every completed purchase goes into the purchase ledger; timer 1 asks the store to consume each one
// once; each consume callback owes the server that purchase's own "sm_cIAP" report, and Android's
// billing details owe one "sm_pIAP" for the latest purchase. Owed reports reach the server through the
// network controller once it is signed in, whatever happens to the connection meanwhile.
#pragma once

#include "runtime/async.h"
#include "runtime/context.h"

class obj_monetization_controller;

// A store callback (its map's "kind" and "product", see rt::Store).
void on_store_callback(rt::Context& c, obj_monetization_controller& m, const rt::AsyncEvent& e);
// Android's billing details for the latest purchase.
void on_billing_details(rt::Context& c);
// Timer 1: asks the store to consume every recorded purchase not yet asked, oldest first.
void consume_recorded_purchases(rt::Context& c);
