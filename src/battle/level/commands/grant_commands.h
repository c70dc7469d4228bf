// The server's grants and the cross-attack help.
//
// `bhv_goldBounty` (amount), `bhv_grantPowerups` (code) and `bhv_grantGems` (amount) each start a grant
// animation at the view's centre (see `effects/grant_givers.h`). The gold is added when its animation
// ends; each letter of a powerup code ("a" arms, "m" missile, "d" drone, "f" fighter; the first four
// letters only, any other letter granting nothing) raises its count by one and its extra then. The gem
// grant closes an open menu screen first, shows at most 100 gems (junk or a negative amount none) and
// credits nothing, and ends a pending store purchase. `bhv_CAHelp` opens the box that explains cross
// attacks. None of them sends a message.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void bhv_goldBounty(rt::Context& c, const rt::ScriptArgs& a);
void bhv_grantPowerups(rt::Context& c, const rt::ScriptArgs& a);
void bhv_grantGems(rt::Context& c, const rt::ScriptArgs& a);
void bhv_CAHelp(rt::Context& c, const rt::ScriptArgs& a);
