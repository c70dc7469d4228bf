/*
 * Passes the first argument of each barrage command, the text naming the ship, to the missile
 * launch code.
 */
#include "battle/ships/commands/missile_commands.h"

#include "battle/ships/munitions/missile_launch.h"

void bhv_mCrt(rt::Context& c, const rt::ScriptArgs& a) {
    start_barrage(c, a[0]);
}

void bhv_mBarrage(rt::Context& c, const rt::ScriptArgs& a) {
    start_timed_barrage(c, a[0]);
}
