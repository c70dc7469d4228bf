// The server's answers to a purchase and the ads-free preview: the receipt with its thank-you dialog,
// the iOS receipt's confirmation and failure, and the start of the free Remove Ads preview.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

// The picture sheets of the receipt: 64 wide, and 128 wide for the packs that show two things.
inline constexpr const char* kReceiptSheet = "spr_receipt";
inline constexpr const char* kWideReceiptSheet = "spr_receipt_wide";

void bhv_purchReceipt(rt::Context& c, const rt::ScriptArgs& a); // row of the items table
void bhv_confirmIAP(rt::Context& c, const rt::ScriptArgs& a);   // the receipt piece
void bhv_iapFail(rt::Context& c, const rt::ScriptArgs& a);      // no arguments
void bhv_doAdsPreview(rt::Context& c, const rt::ScriptArgs& a); // no arguments

void register_purchase_results(rt::Context& c);
