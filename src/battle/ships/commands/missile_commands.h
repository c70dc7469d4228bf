// The barrage commands: a launcher's barrage (`bhv_mCrt`, by the caster "self" or a class) and the
// server's timed barrage (`bhv_mBarrage`, by "setup" for the local ship or a class). Both are ignored
// during a transition and for a text that names no ship.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void bhv_mCrt(rt::Context& c, const rt::ScriptArgs& a);
void bhv_mBarrage(rt::Context& c, const rt::ScriptArgs& a);
