/*
 * Keeps the amounts as finished text, so that drawing looks up no stats. on_create fills them
 * before the timer first fires, and each firing reads them again and rearms the timer.
 */
#include "screens/progression/carrier/obj_resource_sign.h"

#include "core/rules/number_format.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"

void obj_resource_sign::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(carrier::kResourceSignSprite);
    read(c);
    set_timer(kReadTimer, kReadSteps);
}

void obj_resource_sign::read(rt::Context& c) {
    // The order here is the order in which draw_amounts gets them: c_scr, c_cry, c_crs.
    amounts = {getNumberString(getPlayerStat(c, "c_scr", "self")),
               getNumberString(getPlayerStat(c, "c_cry", "self")),
               getNumberString(getPlayerStat(c, "c_crs", "self"))};
}

void obj_resource_sign::on_timer(rt::Context& c, int timer) {
    if (timer != kReadTimer) return;
    read(c);
    set_timer(kReadTimer, kReadSteps);
}

void obj_resource_sign::on_draw(rt::Context& c) {
    const double top = draw_board(c);
    draw_caption(c, x + 100, top + 14, "Yours");
    draw_amounts(c, x + 200, top + 8, amounts);
}
