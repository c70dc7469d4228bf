// Starting the advertising service for rewarded video.
//
// Only the phones have it: Android and iOS start it with their own game identifier (the settings
// `ads_game_id_android` and `ads_game_id_ios`) once the player has given consent, either at start-up
// (consent from an earlier run) or when "Play" is chosen on the consent screen. The desktop starts
// nothing.
#pragma once

#include "runtime/context.h"

// Starts the service on Android and iOS; does nothing on the desktop. Returns whether it started it.
bool start_ad_service(rt::Context& c);
