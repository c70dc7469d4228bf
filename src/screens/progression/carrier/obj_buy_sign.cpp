/*
 * Polls the inventory on a repeating timer and draws from the result, so drawing itself never
 * queries the player's stats. The room sets `ship_number`, which selects both the ownership check
 * and the prices.
 */
#include "screens/progression/carrier/obj_buy_sign.h"

#include "core/rules/number_format.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/carrier_rules.h"

void obj_buy_sign::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(carrier::kBuySignSprite);
    set_timer(kCheckTimer, kFirstCheckSteps);
}

// `owned` is only ever set, never cleared, so a later inventory without the ship can't bring the
// prices back.
void obj_buy_sign::on_timer(rt::Context& c, int timer) {
    if (timer != kCheckTimer) return;
    if (carrier::ship_owned(getPlayerStat(c, "pr_inv", "self"), ship_number)) owned = 1;
    set_timer(kCheckTimer, kCheckSteps);
}

void obj_buy_sign::on_draw(rt::Context& c) {
    const double top = draw_board(c);
    const rt::SpriteInfo* board = c.assets.sprite_info(sprite_index);
    // Without a picture the width is 0 and the caption centres on x itself.
    const double w = board ? board->width : 0;
    if (owned != 0) {
        draw_caption(c, x + w / 2, top + 38, "Owned");
        return;
    }
    const carrier::PrestigeShip* s = carrier::prestige_ship(ship_number);
    // A ship in the table with no prompt phase also gets a bare board.
    if (!s || s->prompt_phase == 0) return;
    draw_amounts(
        c, x + 30, top + 10,
        {getNumberString(s->scrap_cost), getNumberString(s->crystal_cost), getNumberString(s->core_cost)});
}
