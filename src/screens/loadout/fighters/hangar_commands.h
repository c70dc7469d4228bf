// The server's hangar commands: the slot records of the eight fighter slots, one slot's record, the
// cargo records of slots 0 to 4, a fighter's cargo handed over, the out-of-fuel notice and a harvest's
// result.
//
// Missing records read as empty slots and missing fields as "0"; extra ones are ignored. A slot the
// server names is touched only when it is a whole number from 0 to 7; anything else touches no slot and
// leaves a debug line, though a cargo or a result is still credited. Credits go to the local stores at
// once (owner "setup") and are shown as icons flying to the HUD.
#pragma once

#include <string>
#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"

namespace hangar {
// The resource names of the harvest codes "1" to "6", with a leading blank; empty for any other code.
[[nodiscard]] std::string_view resource_name(std::string_view code);
} // namespace hangar

void bhv_fData(rt::Context& c, const rt::ScriptArgs& a);
void bhv_fDataOne(rt::Context& c, const rt::ScriptArgs& a);
void bhv_fChps(rt::Context& c, const rt::ScriptArgs& a);
void bhv_fl(rt::Context& c, const rt::ScriptArgs& a);
void bhv_fnf(rt::Context& c, const rt::ScriptArgs& a);
void bhv_fRes(rt::Context& c, const rt::ScriptArgs& a);
