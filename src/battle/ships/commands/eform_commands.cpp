/*
 * Follows a relayed command from the class name to its ship, from the ship to its second form, and
 * then hands the matching lane move to the shared relay code. A failed lookup on the way ends the
 * command without effect.
 */
#include "battle/ships/commands/eform_commands.h"

#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/common/utilities.h"
#include "core/net/relayed_moves.h"
#include "core/state/globals.h"

namespace {

struct FormMove {
    const char* lane;
    int number;
    const char* line;
};
constexpr FormMove kFormMoves[] = {
    {"1", 1, "moving to left"}, {"3", 3, "moving to RIGHT"}, {"2", 2, "moving to CENTER"}};

} // namespace

void mve(rt::Context& c, const rt::ScriptArgs& a) {
    if (c.g->in_transition != 0) return;
    const auto* ship = c.world.find_as<obj_ship_base>(ship_of_rule_a(c, a[1], false));
    if (!ship || ship->my_eform <= 0) return;
    // The ship stores only an id, so the form may be gone even when the id is positive.
    rt::Instance* form = c.world.find(ship->my_eform);
    if (!form) return;
    for (const FormMove& move : kFormMoves) {
        // An unlisted lane matches no row, so nothing is traced or moved.
        if (a[0] != move.lane) continue;
        trace(c, move.line);
        relayed_lane_move(c, *form, move.number, true);
        return;
    }
}
