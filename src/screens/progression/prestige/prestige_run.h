// The confirmed prestige: what "Prestige" (or "Prestige to 1") on the confirmation does, in order.
//
// 1. one "sm_prpt," + letter + card for every picked node, in ascending index; 2. the looks: the ship's
// picture now, and the look after the prestige (the tier of the highest picked ship node, replaced by the
// own ship class 1 to 4); 3. "sm_cNPUg,normal" or ",zero"; 4. no wingmate; 5. the field cleared without a
// word to the server (enemies as the wave's own clean-up, bosses as the grind ends them, the loot gone),
// every dialog closed and the screen closed with its closing steps; 6. the level display torn down (the
// HUD family, the alert bar, every button, the evangel bits and a checkpoint screen still standing, whose
// automatic launch must not follow the prestige request); 7. no gold; 8. the fly-off. The two messages
// leave in that step's flush; nothing waits for an answer.
#pragma once

#include "runtime/context.h"

class obj_prestige_menu;

void run_confirmed_prestige(rt::Context& c, obj_prestige_menu& screen, bool to_one);

// The look the ship has after the prestige, by the picks now and the own ship class; -1 for none.
[[nodiscard]] rt::SpriteId look_after_prestige(rt::Context& c);
