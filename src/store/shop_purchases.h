// How the SHOP buys: a store purchase on the phones, the test purchase on the desktop.
//
// The test purchase stands for a store receipt with three placeholders agreed with the development
// server (the settings `test_purchase_token`, `test_purchase_signature` and `test_purchase_order`). It
// goes only to a development or local server: on the retail server the press does nothing but write a
// debug line, as a purchase does where no store is. A placeholder holding "," or "#" would break the
// message apart, so it disables the test purchase, with a debug line.
#pragma once

#include <string_view>

#include "runtime/context.h"

// Sets the controller's product and runs its buy operation; the controller decides whether it starts.
void start_store_purchase(rt::Context& c, std::string_view product);
// The desktop's test purchase: every menu screen closes and the purchase is queued.
void send_test_purchase(rt::Context& c, std::string_view product);
