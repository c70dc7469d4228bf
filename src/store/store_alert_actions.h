// The store's offers on the alert bar: the server's ad and more-powerups offers, and the actions their
// alerts run when tapped (watching an ad, more powerups, the starter pack, the ace pack in the SHOP).
//
// The ad offers open the offer dialog for the monetization controller, whose "open_ad" and
// "open_powerups_ad" actions show the ad; an ad-free owner, or one with ad-preview credit, skips the ad
// and asks the server for the reward at once.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void bhv_createAdButton(rt::Context& c, const rt::ScriptArgs& a); // ad count, return-to-boss flag
void bhv_getMorePU(rt::Context& c, const rt::ScriptArgs& a);      // no arguments

void scr_watchAd(rt::Context& c, const rt::ScriptArgs& a);
void scr_getMore(rt::Context& c, const rt::ScriptArgs& a);
void scr_buyAcePack(rt::Context& c, const rt::ScriptArgs& a);
void scr_starterPack(rt::Context& c, const rt::ScriptArgs& a);

// Registers the commands and the alert actions.
void register_store_alerts(rt::Context& c);
